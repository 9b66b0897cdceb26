#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/util/log.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/player_state.h"
#include "persistence/tables/inventory_dao.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace persistence {
namespace {

using test::TempPlayerData;

// Runs in the child: starts up like the game, says so, then keeps the data folder until told.
[[noreturn]] void RunFirstGame(int readyFd, int quitFd) {
    ApplyPendingGrantsAndInitialValues();
    engine::Preferences::Instance().SetInt("AchievementFinishCount", 1);
    if (!engine::Preferences::Instance().Save()) ::_exit(3);
    const char ready = DatabaseManager::Instance().Database().CanExecute() ? 'y' : 'n';
    if (::write(readyFd, &ready, 1) != 1) ::_exit(1);
    char quit = 0;
    (void)::read(quitFd, &quit, 1);  // returns once the parent closes its end
    ::_exit(0);
}

TEST(DatabaseManager, ASecondGameProcessOnTheSameDataFolderWritesNeitherFile) {
    TempPlayerData data;  // no connection or lock may cross the fork
    int ready[2];
    int quit[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(quit), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        ::close(quit[1]);
        RunFirstGame(ready[1], quit[0]);
    }
    ::close(ready[1]);
    ::close(quit[0]);
    char childReady = 0;
    ASSERT_EQ(::read(ready[0], &childReady, 1), 1);
    EXPECT_EQ(childReady, 'y');

    {
        engine::LogCapture capture;
        ApplyPendingGrantsAndInitialValues();
        EXPECT_FALSE(DatabaseManager::Instance().Database().CanExecute());
        EXPECT_FALSE(InventoryHelper::Instance().SpendItemIfPossible(InventoryItemType::Coins, 0));
        // Nor does it write the preferences: the last one to save would win.
        engine::Preferences::Instance().SetInt("AchievementFinishCount", 2);
        EXPECT_FALSE(engine::Preferences::Instance().Save());
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "another game process"));
        EXPECT_EQ(engine::DataFolder::DueNotice(),
                  engine::DataFolder::Notice::HeldByAnotherProcess);
    }

    ::close(quit[1]);
    ::close(ready[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // The first game is gone: its rows are there once each, and this process may write again.
    data.Restart();
    EXPECT_EQ(engine::Preferences::Instance().GetInt("AchievementFinishCount"), 1);
    EXPECT_EQ(InventoryDao::Instance().CountAll(), 2);
    EXPECT_EQ(InventoryHelper::Instance().CachedCoin(), 300);
    EXPECT_TRUE(InventoryHelper::Instance().SpendItemIfPossible(InventoryItemType::Coins, 10));
    data.Restart();
    EXPECT_EQ(InventoryHelper::Instance().CachedCoin(), 290);
}

}  // namespace
}  // namespace persistence
