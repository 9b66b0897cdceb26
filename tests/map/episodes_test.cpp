/*
 * Checks the level-to-episode lookup and the episode-to-range lookup against each other, through
 * both MapManager and the free functions. Numbers outside the range fall to the nearest end, so
 * level -3 gives episode 1 and episode 15 gives the range of episode 14.
 */
#include "map/episodes.h"

#include "map/map_manager.h"

#include <gtest/gtest.h>

namespace map {
namespace {

TEST(Episodes, EachLevelBelongsToItsEpisodeAndNothingFallsOutside) {
    // Mostly pairs on either side of a boundary, such as 200 in episode 10 and 201 in 11.
    const struct {
        int level;
        int episode;
    } cases[] = {{-3, 1},   {0, 1},    {1, 1},    {20, 1},   {21, 2},   {200, 10},
                 {201, 11}, {240, 11}, {241, 12}, {320, 12}, {321, 13}, {400, 13},
                 {401, 14}, {450, 14}, {451, 14}, {9999, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(MapManager::GetMapIdForLevel(c.level), c.episode);
    }
}

TEST(Episodes, EpisodesCoverEveryLevelOnceInOrder) {
    const struct {
        int episode;
        LevelRange levels;
    } cases[] = {{0, {1, 20}},     {1, {1, 20}},     {2, {21, 40}},
                 {10, {181, 200}}, {11, {201, 240}}, {12, {241, 320}},
                 {13, {321, 400}}, {14, {401, 450}}, {15, {401, 450}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.episode);
        EXPECT_EQ(MapManager::GetLevelsForEpisode(c.episode), c.levels);
    }
    // The level the coming episode must start on: episode 1 ends at 20, so 21 follows. A gap or an
    // overlap breaks the chain.
    int next = 1;
    for (int episode = 1; episode <= kEpisodeCount; ++episode) {
        const LevelRange levels = GetLevelsForEpisode(episode);
        EXPECT_EQ(levels.first, next) << "episode " << episode;
        for (int level = levels.first; level <= levels.last; ++level)
            ASSERT_EQ(GetMapIdForLevel(level), episode) << "level " << level;
        next = levels.last + 1;
    }
    EXPECT_EQ(next, MapManager::TOTAL_LEVEL_COUNT + 1);
}

TEST(Episodes, TheExcludedLevelsAreTheOnesTheBoardKeepsTheFilesMovesFor) {
    // Equal addresses mean one shared list, so the two names cannot drift apart.
    EXPECT_EQ(&MapManager::CL_EXCLUDED_LEVELS, &persistence::CL_EXCLUDED_LEVELS);
    EXPECT_TRUE(persistence::IsExcludedLevel(249));
    EXPECT_TRUE(persistence::IsExcludedLevel(340));
    EXPECT_FALSE(persistence::IsExcludedLevel(250));
}

}  // namespace
}  // namespace map
