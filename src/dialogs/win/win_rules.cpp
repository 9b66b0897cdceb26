/*
 * Holds the win dialog's rules apart from its visuals: how many stars a score earns, what a win
 * stores, and where the player goes next. RecordWin does the storing and returns a WinRecord. The
 * functions after it are plain decisions on values such as those in that record, and they change
 * nothing.
 */
#include "dialogs/win/win_rules.h"

#include "ads/attribution.h"
#include "board/builder/level_builder.h"
#include "engine/util/log.h"
#include "persistence/db/database_manager.h"
#include "persistence/db/scoped_transaction.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "shell/scenes/velmora_scene_manager.h"
#include "shell/util/int_extensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace dialogs {

// Takes the last threshold reached, which is why they must ascend. With 100, 200 and 300, a score
// of 250 gives 2 and a score of 50 gives 0, raised to 1. An empty list also gives 1.
int StarsForScore(int score, std::span<const int> thresholds) {
    int reached = 0;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (score >= thresholds[i]) reached = static_cast<int>(i) + 1;
    }
    return std::max(reached, 1);
}

// Compares the new result with the stored one, so it must run once per win: after the save, the
// old score and stars are no longer there to compare with.
WinRecord RecordWin(int levelNo, int score, std::span<const int> thresholds,
                    int movesLeftBeforeWin) {
    using persistence::InventoryItemType;
    persistence::LevelHelper& levels = persistence::LevelHelper::Instance();
    WinRecord record;
    record.stars = StarsForScore(score, thresholds);
    // Both read before the save.
    const persistence::LevelEntity stored = levels.GetLevelEntity(levelNo);
    const int highestBefore = levels.GetHighestLevelUserWon();

    // A stored score of 0 stands for a level not won yet.
    record.firstWin = stored.Score == 0;
    if (record.firstWin) {
        // Filling in a level below the highest one won is a first win, but does not move the
        // player on.
        if (levelNo >= highestBefore) {
            record.movedToNextLevel = true;
            board::LevelBuilder::SetMovedToNextLevel(true);
        }
        ads::Attribution::Instance().onEventStageLV(levelNo);
        persistence::AchievementUtils::RecordAchieveFinish(
            persistence::AchievementType::Type_Stage_Pass, 1);
    }
    {
        // The result and the life the win gave back are kept together or not at all; a failed
        // disk keeps both in memory until a save can store them.
        persistence::ScopedTransaction transaction(persistence::DatabaseManager::Instance());
        // Inside this block the name hides the entity read above; further down, stored.Stars means
        // the entity again. If the level cannot be saved, && skips the life, and without a commit
        // neither is kept.
        const bool stored =
            levels.SaveOrUpdateLevel(levelNo, score, record.stars, movesLeftBeforeWin) &&
            persistence::LifeStatusHelper::Instance().StoreLifeOfWonLevel();
        if (stored) {
            (void)transaction.Commit();
        } else {
            engine::LogError("win: level ", levelNo, "'s result could not be stored");
        }
    }
    // Read again after the save, so that it includes this win.
    record.highestLevelWon = levels.GetHighestLevelUserWon();

    // Going from 1 stored star to 3 gains 2; an equal or worse result gains nothing for the chest.
    const int gained = record.stars - stored.Stars;
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    persistence::ChestHelper& chests = persistence::ChestHelper::Instance();
    // The limit is tested before adding, and the gain is passed on whole: a chest one star short
    // is still given both of 2 gained stars.
    if (gained > 0 && chests.StarChestAvailable() &&
        inventory.GetItemAmount(InventoryItemType::Stars) <
            persistence::ChestHelper::StarChestCollectCount) {
        (void)inventory.AddItemAmount(InventoryItemType::Stars, gained);
        chests.StarCollectCount = gained;
        record.chestStars = gained;
    }
    return record;
}

// Expects the highest level after the save. Level 1 with a highest of 1 goes on to level 2; level
// 1 replayed with a highest of 5 does not.
bool GoesStraightToLevelTwo(int levelNo, int highestLevelWon) {
    return levelNo == 1 && highestLevelWon == 1;
}

shell::Scenes SceneAfterWin(int levelNo, int highestLevelWon) {
    return GoesStraightToLevelTwo(levelNo, highestLevelWon) ? shell::Scenes::GamePlay
                                                            : shell::VelmoraSceneManager::MapRoad();
}

// A highest level of 4 gives false; 5 gives true if the win moved the player on.
bool WantsInterstitialAfterWin(int highestLevelWon, bool movedToNextLevel) {
    return highestLevelWon > 4 && movedToNextLevel;
}

// The colour tag wraps the number alone, so the term keeps the line's own colour.
std::string ScoreMarkup(std::string_view scoreTerm, int score) {
    return fmt::format("{}: <color={}>{}</color>", scoreTerm, kScoreColorTag,
                       shell::IntExtensions::FormatInt(score));
}

}  // namespace dialogs
