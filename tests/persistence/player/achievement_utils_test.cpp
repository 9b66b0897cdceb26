/*
 * Exercises achievement tracks, each of which keeps a progress count and an index of claimed tiers
 * in the preferences. The index picks the current target and reward, and progress is compared with
 * that target to decide whether a claim is ready. Claiming moves the index and leaves the progress
 * alone, so one large count can cover several tiers in turn.
 */
#include "persistence/player/achievement_utils.h"

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "fixtures/persistence/temp_player_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace persistence {
namespace {

using test::TempPlayerData;
using Type = AchievementType;

TEST(AchievementUtils, ClaimingMovesOneTierAndRaisesTheReward) {
    TempPlayerData data;
    // Progress 35 is past the first target of 30, so the tier is ready. After the claim the target
    // is 100, and the same 35 no longer reaches it.
    AchievementUtils::RecordAchieveFinish(Type::Type_Earn_Coin, 35);
    EXPECT_TRUE(AchievementUtils::isAchieveReadyClaim(Type::Type_Earn_Coin));
    EXPECT_EQ(AchievementUtils::GetCurrentAchieveTarget(Type::Type_Earn_Coin), 30);
    EXPECT_EQ(AchievementUtils::GetAchieveRewardCoinSum(Type::Type_Earn_Coin), 20);

    AchievementUtils::ClaimAchieveTarget(Type::Type_Earn_Coin);
    EXPECT_EQ(AchievementUtils::GetCurrentAchieveTarget(Type::Type_Earn_Coin), 100);
    EXPECT_EQ(AchievementUtils::GetAchieveRewardCoinSum(Type::Type_Earn_Coin), 30);
    EXPECT_FALSE(AchievementUtils::isAchieveReadyClaim(Type::Type_Earn_Coin));

    // Progress runs past the targets; one claim still moves one tier.
    AchievementUtils::RecordAchieveFinish(Type::Type_Earn_Coin, 1000);
    // Progress is now 35 + 1000 = 1035. The claim moves the target from 100 to 150, which 1035
    // also covers, so the next tier is ready at once.
    AchievementUtils::ClaimAchieveTarget(Type::Type_Earn_Coin);
    EXPECT_EQ(AchievementUtils::GetCurAchieveFinish(Type::Type_Earn_Coin), 1035);
    EXPECT_EQ(AchievementUtils::GetCurrentAchieveTarget(Type::Type_Earn_Coin), 150);
    EXPECT_TRUE(AchievementUtils::isAchieveReadyClaim(Type::Type_Earn_Coin));
}

TEST(AchievementUtils, KeysCarryTheTrackNameAndAreSaved) {
    TempPlayerData data;
    AchievementUtils::RecordAchieveFinish(Type::Type_Earn_Coin, 5);
    // The claim goes through with no progress recorded; readiness is a separate question that
    // callers ask through isAchieveReadyClaim.
    AchievementUtils::ClaimAchieveTarget(Type::Type_Use_Prop);
    // Drops the preferences held in memory, so the values read below must have been saved.
    engine::Preferences::Reset();
    auto& preferences = engine::Preferences::Instance();
    // The key is a fixed prefix plus the track's type name, so renaming a track would cut players
    // off from their saved progress.
    EXPECT_EQ(preferences.GetInt("AchievementFinishCount_Type_Earn_Coin"), 5);
    EXPECT_EQ(preferences.GetInt("AchievementRewardIndex_Type_Use_Prop"), 1);
}

TEST(AchievementUtils, CountsStopAtTheLargestInt) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    // The preferences file has to be in place before the first AchievementUtils call reads it.
    TempPlayerData data;
    // As an edited or very old preferences file might hold them.
    ASSERT_TRUE(
        engine::WriteFileAtomically(data.DataDir() / engine::Preferences::kFileName,
                                    R"({"AchievementFinishCount_Type_Earn_Coin": 99999999999,
            "AchievementRewardIndex_Type_Undefine": 2147483647})"));
    // 99999999999 does not fit an int and reads as the largest one. Adding 500 must then leave it
    // there, since a plain sum would overflow.
    EXPECT_EQ(AchievementUtils::GetCurAchieveFinish(Type::Type_Earn_Coin), kIntMax);
    AchievementUtils::RecordAchieveFinish(Type::Type_Earn_Coin, 500);
    EXPECT_EQ(AchievementUtils::GetCurAchieveFinish(Type::Type_Earn_Coin), kIntMax);

    // Rewards grow with the claimed tiers, so an index this large would overflow without a cap.
    // The index is also far past the track's 14 tiers, so nothing is left to claim.
    EXPECT_EQ(AchievementUtils::GetAchieveRewardCoinSum(Type::Type_Undefine), kIntMax);
    AchievementUtils::ClaimAchieveTarget(Type::Type_Undefine);
    EXPECT_EQ(AchievementUtils::GetClaimedTiers(Type::Type_Undefine), kIntMax);
    EXPECT_FALSE(AchievementUtils::isAchieveReadyClaim(Type::Type_Undefine));
}

TEST(AchievementUtils, FinishedTrackShowsTenThousandAndIsNotClaimable) {
    TempPlayerData data;
    // Ties the loop below to the table: 16 claims use up exactly 16 tiers.
    ASSERT_EQ(AchievementUtils::GetAchieveTargets(Type::Type_Use_Prop).size(), 16u);
    for (int i = 0; i < 16; ++i)
        AchievementUtils::ClaimAchieveTarget(Type::Type_Use_Prop);
    // 20,000 is above the 10,000 shown as target, so the refusal must come from the finished track
    // and not from too little progress.
    AchievementUtils::RecordAchieveFinish(Type::Type_Use_Prop, 20'000);
    EXPECT_EQ(AchievementUtils::GetCurrentAchieveTarget(Type::Type_Use_Prop), 10000);
    EXPECT_FALSE(AchievementUtils::isAchieveReadyClaim(Type::Type_Use_Prop));
}

TEST(AchievementUtils, EachTrackHasItsTargetsAndText) {
    TempPlayerData data;
    const struct {
        Type type;
        std::size_t tiers;
        int first;
        int last;
        const char* format;
    } cases[] = {
        {Type::Type_Use_Prop, 16, 3, 200, "Use props {0}/{1}"},
        {Type::Type_Lose_Count, 17, 2, 200, "Lose Count {0}/{1}"},
        {Type::Type_Video_Count, 17, 2, 100, "Watch Video {0}/{1}"},
        {Type::Type_Stage_Pass, 20, 5, 400, "Pass Stage {0}/{1}"},
        {Type::Type_Earn_Coin, 18, 30, 10000, "Earn Coins {0}/{1}"},
        {Type::Type_Open_Chest, 21, 1, 200, "Claim Chest {0}/{1}"},
        {Type::Type_Undefine, 14, 20, 4000, "Claim Free Coins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AchievementUtils::TypeName(c.type));
        const auto targets = AchievementUtils::GetAchieveTargets(c.type);
        // Stops the test on a wrong size, so front and back are not called on an empty list.
        ASSERT_EQ(targets.size(), c.tiers);
        EXPECT_EQ(targets.front(), c.first);
        EXPECT_EQ(targets.back(), c.last);
        // Tiers are claimed in index order, so a target lower than the one before it would be met
        // as soon as it came up.
        EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end()));
        EXPECT_EQ(AchievementUtils::GetDescribeFormat(c.type), c.format);
    }
    // The format is only known at run time, which fmt accepts through fmt::runtime; {0} takes the
    // progress and {1} the target.
    EXPECT_EQ(fmt::format(fmt::runtime(AchievementUtils::GetDescribeFormat(Type::Type_Stage_Pass)),
                          7, 15),
              "Pass Stage 7/15");
}

}  // namespace
}  // namespace persistence
