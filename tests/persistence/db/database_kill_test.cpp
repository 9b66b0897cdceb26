/*
 * Kills a child process with SIGKILL while it writes to the database, then checks from the parent
 * that each value the child reported is still stored. The child sends a number through a pipe only
 * after its writes have returned, so the last number received is a lower bound for what the file
 * must hold.
 */
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/player_state.h"
#include "persistence/tables/simple_db_property_dao.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace persistence {
namespace {

using test::TempPlayerData;

constexpr int kReportsBeforeKill = 100;

// Runs in the child: writes until killed, reporting each value once its writes have returned.
[[noreturn]] void WriteBurst(int reportFd) {
    for (int i = 0;; ++i) {
        SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey(fmt::format("burst{}", i),
                                                                 fmt::format("{}", i));
        InventoryHelper::Instance().SetItemAmount(InventoryItemType::Coins, i, true);
        // Reporting has to come last: a number sent before its writes returned would promise a
        // value that the kill could still prevent.
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(1);
        // Ends the child if the kill never comes; the parent then sees a normal exit and fails.
        if (i > 1'000'000) ::_exit(2);
    }
}

TEST(DatabaseManager, AKillInTheMiddleOfABurstOfWritesKeepsEveryCommittedValue) {
    TempPlayerData data;
    ApplyPendingGrantsAndInitialValues();
    data.Restart();  // no open connection may cross the fork

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        WriteBurst(pipeFds[1]);
    }
    ::close(pipeFds[1]);

    int reported = -1;
    int value = 0;
    int reads = 0;
    // Reading goes on after the kill to collect reports still in the pipe, and stops at end of
    // file once the child is gone.
    while (::read(pipeFds[0], &value, sizeof value) == sizeof value) {
        reported = value;
        if (++reads == kReportsBeforeKill) ::kill(child, SIGKILL);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with status " << status;
    // Reports start at 0, so 100 of them end at 99 or later.
    ASSERT_GE(reported, kReportsBeforeKill - 1);

    const auto check = DatabaseManager::Instance().ExecuteQuery("PRAGMA integrity_check");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->Rows.at(0).Text("integrity_check"), "ok");
    auto& store = SimpleDbPropertyDao::Instance();
    for (int i = 0; i <= reported; ++i) {
        ASSERT_EQ(store.FindValueByKey(fmt::format("burst{}", i)), fmt::format("{}", i));
    }
    // The kill may land after the next value's writes but before its report.
    const int coins = InventoryHelper::Instance().GetItemAmount(InventoryItemType::Coins);
    EXPECT_TRUE(coins == reported || coins == reported + 1) << coins << " vs " << reported;
}

}  // namespace
}  // namespace persistence
