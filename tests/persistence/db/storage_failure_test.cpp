/*
 * Plays through storage that fails, in four ways: a read-only folder, a disk that is full for a
 * while, one that stays full until quitting, and a table with unexpected columns. Most tests build
 * a known player with MakeProgress, cause the failure, win a level through StoreWin and compare
 * what the helpers report with what is left after a Restart. During the failure the helpers must
 * go on answering from memory; after the Restart only the file counts. The log is captured as
 * well, because the player's loss or the switch to memory has to be reported without repeating the
 * error for each statement.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/util/log.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/db/database_manager.h"
#include "persistence/db/scoped_transaction.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/player_state.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace persistence {
namespace {

using engine::DataFolder;
using test::TempPlayerData;
using Type = InventoryItemType;

// Every file of the folder, with its size and a hash of its bytes.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& dir) {
    // File names are the keys, so comparing two of these maps also reveals added or removed files,
    // and the directory's listing order does not matter. A file that cannot be read counts as "?".
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string bytes = engine::ReadFile(entry.path()).value_or("?");
        contents[entry.path().filename().string()] =
            std::to_string(bytes.size()) + " bytes, hash " +
            std::to_string(std::hash<std::string>{}(bytes));
    }
    return contents;
}

// A player who has won levels 1 and 2 and holds 123 coins, with the run over.
void MakeProgress(TempPlayerData& data) {
    ApplyPendingGrantsAndInitialValues();
    ASSERT_TRUE(LevelHelper::Instance().SaveOrUpdateLevel(1, 500, 2, 0));
    ASSERT_TRUE(LevelHelper::Instance().SaveOrUpdateLevel(2, 400, 1, 0));
    ASSERT_TRUE(InventoryHelper::Instance().SetItemAmount(Type::Coins, 123, true));
    engine::Preferences::Instance().SetInt("AchievementFinishCount", 4);
    ASSERT_TRUE(engine::Preferences::Instance().Save());
    // Ends the run so that the caller starts with nothing cached and with the progress in the
    // files.
    data.Restart();
}

// The result of a won level and the life it gave back, as the win dialog stores them.
bool StoreWin(int levelNo) {
    // The life is given back first, then stored in the same transaction as the level, so the file
    // gets both or neither. Commit is reached only if both stores returned true.
    LifeStatusHelper::Instance().GiveBackLifeOfWonLevel();
    ScopedTransaction transaction(DatabaseManager::Instance());
    return LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 300, 1, 0) &&
           LifeStatusHelper::Instance().StoreLifeOfWonLevel() && transaction.Commit();
}

TEST(StorageFailure, AReadOnlyFolderIsReadAndPlayedAndNothingIsWritten) {
    TempPlayerData data;
    MakeProgress(data);
    const auto before = FolderContents(data.DataDir());
    // Only the probe's answer changes; the folder itself can still be written, so a write that
    // slipped through would show up in the final comparison.
    DataFolder::SetWritableProbe([](const std::filesystem::path&) { return false; });
    {
        engine::LogCapture log;
        ApplyPendingGrantsAndInitialValues();
        EXPECT_EQ(LevelHelper::Instance().GetHighestLevelUserWon(), 2);
        EXPECT_EQ(InventoryHelper::Instance().CachedCoin(), 123);
        EXPECT_EQ(engine::Preferences::Instance().GetInt("AchievementFinishCount"), 4);
        // Played: a life spent, a level won, coins spent, all in memory.
        EXPECT_TRUE(LifeStatusHelper::Instance().UseLife());
        EXPECT_TRUE(StoreWin(3));
        EXPECT_TRUE(InventoryHelper::Instance().SpendItemIfPossible(Type::Coins, 23));
        EXPECT_EQ(LevelHelper::Instance().GetHighestLevelUserWon(), 3);
        EXPECT_EQ(InventoryHelper::Instance().CachedCoin(), 100);
        // UseLife took one of 5 lives and the win gave it back.
        EXPECT_EQ(LifeStatusHelper::Instance().GetNumberOfLives(), 5);
        engine::Preferences::Instance().SetInt("AchievementFinishCount", 5);
        EXPECT_FALSE(engine::Preferences::Instance().Save());
        SavePlayerStateForPause();
        ClosePlayerStateForQuit();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be written"));
        EXPECT_EQ(DataFolder::DueNotice(), DataFolder::Notice::ReadOnly);
    }
    data.Restart();
    EXPECT_EQ(FolderContents(data.DataDir()), before);
}

// A file-size limit of 0 makes every write that would grow a file fail, as a full disk does.
class FileSizeLimit final {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it makes the
    // write fail with an error that the code under test can handle.
    FileSizeLimit() {
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_previous);
    }
    // The limit is lifted before the signal handler returns, so no write can meet the limit while
    // the signal is deadly again.
    ~FileSizeLimit() {
        Lift();
        std::signal(SIGXFSZ, _previousHandler);
    }
    // A copy would restore the limit and the handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    void Impose() {
        rlimit none = _previous;
        // Only the soft limit drops to 0. The hard limit stays, which lets Lift raise the soft one
        // again without special rights.
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    void Lift() { ::setrlimit(RLIMIT_FSIZE, &_previous); }

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = SIG_DFL;
};

TEST(StorageFailure, AWinOnAFullDiskIsKeptTogetherWithItsLifeAndStoredAtTheNextSave) {
    TempPlayerData data;
    MakeProgress(data);
    ApplyPendingGrantsAndInitialValues();
    ASSERT_TRUE(LifeStatusHelper::Instance().UseLife());  // stored: the disk still had room
    FileSizeLimit limit;
    limit.Impose();
    {
        engine::LogCapture log;
        // The win still reports success: the failed write moves the run to memory, where the level
        // and its life are both kept.
        EXPECT_TRUE(StoreWin(3));
        EXPECT_TRUE(DatabaseManager::Instance().Database().IsInMemory());
        EXPECT_EQ(LevelHelper::Instance().GetHighestLevelUserWon(), 3);
        EXPECT_EQ(LifeStatusHelper::Instance().GetNumberOfLives(), 5);
        EXPECT_EQ(DataFolder::DueNotice(), DataFolder::Notice::WriteFailed);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        // The pause's save finds the disk still full: kept, and said so.
        SavePlayerStateForPause();
        EXPECT_TRUE(DatabaseManager::Instance().Database().IsInMemory());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "still cannot be stored"));
    }
    limit.Lift();
    // The next save stores everything kept, and the run goes back to the file.
    EXPECT_TRUE(InventoryHelper::Instance().AddItemAmount(Type::Coins, 15) == 138);
    // This transaction has no statements of its own; after its commit the run must be back on the
    // file.
    ScopedTransaction save(DatabaseManager::Instance());
    ASSERT_TRUE(save.Commit());
    EXPECT_FALSE(DatabaseManager::Instance().Database().IsInMemory());

    data.Restart();
    EXPECT_EQ(LevelHelper::Instance().GetHighestLevelUserWon(), 3);
    EXPECT_EQ(LevelHelper::Instance().GetLevelEntity(3).Score, 300);
    EXPECT_EQ(LifeStatusHelper::Instance().GetNumberOfLives(), 5);
    EXPECT_EQ(InventoryHelper::Instance().CachedCoin(), 138);
}

TEST(StorageFailure, ADiskFullUntilTheEndLosesTheWinAndItsLifeTogetherAndSaysSo) {
    TempPlayerData data;
    MakeProgress(data);
    ApplyPendingGrantsAndInitialValues();
    ASSERT_TRUE(LifeStatusHelper::Instance().UseLife());
    {
        // The limit belongs to this inner block, so it is gone before Restart opens the file
        // again.
        FileSizeLimit limit;
        limit.Impose();
        engine::LogCapture log;
        EXPECT_TRUE(StoreWin(3));
        ClosePlayerStateForQuit();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be stored"));
    }
    data.Restart();
    // The file holds what it held before the disk filled: neither the win nor its life.
    EXPECT_EQ(LevelHelper::Instance().GetHighestLevelUserWon(), 2);
    // 5 lives less the one spent while the disk still had room; the life given back was lost with
    // the win.
    EXPECT_EQ(LifeStatusHelper::Instance().GetNumberOfLives(), 4);
}

TEST(StorageFailure, ADatabaseWithOtherColumnsIsSetAsideAndReplaced) {
    TempPlayerData data;
    // Swaps a table the game needs for one with the same name but other columns. The file remains
    // a valid database, so only a check of the columns can notice.
    DatabaseManager::Instance().ExecuteUpdate("drop table Cache");
    DatabaseManager::Instance().ExecuteUpdate("create table Cache (id integer, coins text)");
    DatabaseManager::Instance().ExecuteUpdate("insert into Cache values (1, 'lots')");
    data.Restart();
    // Read after the Restart, when the connection is closed, so that these are the exact bytes the
    // set-aside copy must have.
    const auto foreign = engine::ReadFile(data.DatabasePath());
    {
        engine::LogCapture log;
        ApplyPendingGrantsAndInitialValues();
        EXPECT_EQ(InventoryHelper::Instance().CachedCoin(), 300);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "table Cache has the columns (id, coins)"));
    }
    EXPECT_EQ(engine::ReadFile(data.DatabasePath().string() + ".corrupt-20200101-000000"), foreign);
    // The replacement has to last: the next run reads the starting 300 coins from it.
    data.Restart();
    EXPECT_EQ(InventoryHelper::Instance().CachedCoin(), 300);
}

}  // namespace
}  // namespace persistence
