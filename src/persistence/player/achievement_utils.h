#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace persistence {

// The achievement tracks. The stored keys carry each track's name with a leading underscore
// ("_Type_Use_Prop"); the enumerators drop it, since such names are reserved in C++.
enum class AchievementType : std::int32_t {
    Type_Use_Prop = 0,
    Type_Lose_Count = 1,
    Type_Video_Count = 2,
    Type_Stage_Pass = 3,
    Type_Earn_Coin = 4,
    Type_Open_Chest = 5,
    Type_Undefine = 6,
};

// Progress and claimed tiers of every achievement track, kept in the engine preferences
// ("AchievementFinishCount" / "AchievementRewardIndex" + the track's name) and saved at each
// change. A track is claimable while its progress reaches its current tier's target.
class AchievementUtils final {
public:
    static constexpr std::string_view AchievementKeyFinishCount = "AchievementFinishCount";
    static constexpr std::string_view AchievementKeyRewardIndex = "AchievementRewardIndex";
    // The target shown once every tier of a track is claimed.
    static constexpr int kAllTiersClaimedTarget = 10000;

    AchievementUtils() = delete;

    static void RecordAchieveFinish(AchievementType type, int amount);
    [[nodiscard]] static int GetCurAchieveFinish(AchievementType type);
    [[nodiscard]] static std::span<const int> GetAchieveTargets(AchievementType type);
    [[nodiscard]] static int GetCurrentAchieveTarget(AchievementType type);
    // False once every tier is claimed, whatever the progress.
    [[nodiscard]] static bool isAchieveReadyClaim(AchievementType type);
    static void ClaimAchieveTarget(AchievementType type);
    // 20 coins for the first tier, 10 more for each tier after it.
    [[nodiscard]] static int GetAchieveRewardCoinSum(AchievementType type);
    // A fmt pattern with {0} progress and {1} target ("Use props {0}/{1}").
    [[nodiscard]] static std::string_view GetDescribeFormat(AchievementType type);

    // The track's name inside the stored keys ("_Type_Earn_Coin").
    [[nodiscard]] static std::string_view TypeName(AchievementType type);
    [[nodiscard]] static int GetClaimedTiers(AchievementType type);
};

}  // namespace persistence
