/*
 * Two stored integers per achievement type drive everything: a running progress count and the
 * number of tiers already claimed. The claimed number doubles as the index of the next target in
 * that type's row of the static track table. Progress is cumulative and is not reduced by a claim.
 * A caller checks isAchieveReadyClaim, reads the reward, and only then calls ClaimAchieveTarget,
 * which moves both target and reward on to the next tier.
 */
#include "persistence/player/achievement_utils.h"

#include "engine/storage/preferences.h"
#include "persistence/tables/saturating.h"

#include <array>
#include <cstdint>
#include <string>

namespace persistence {
namespace {

// Targets are running totals in ascending order. Saved claims are positions in these arrays, so
// inserting or removing an entry changes which tier a stored number points to: 3 claimed here
// means the next target is 15.
constexpr std::array kUsePropTargets{3,  6,  9,  15, 20,  30,  40,  50,
                                     60, 70, 80, 90, 100, 110, 120, 200};
constexpr std::array kLoseCountTargets{2,  4,  6,  8,  15, 20, 25,  30, 35,
                                       40, 45, 50, 60, 70, 80, 100, 200};
constexpr std::array kVideoCountTargets{2,  4,  6,  8,  10, 12, 15, 20, 25,
                                        30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::array kStagePassTargets{5,   15,  25,  35,  45,  55,  65,  75,  85,  100,
                                       120, 150, 160, 180, 200, 220, 260, 280, 300, 400};
constexpr std::array kEarnCoinTargets{30,   100,  150,  300,  500,  700,  900,  1200, 1600,
                                      2100, 2700, 3500, 4600, 6000, 7000, 8000, 9000, 10000};
constexpr std::array kOpenChestTargets{1,  3,  6,  9,  12, 15, 18, 21,  25,  28, 30,
                                       35, 40, 50, 60, 70, 80, 90, 100, 110, 200};
constexpr std::array kOtherTargets{20,  40,  60,  80,  100,  130,  200,
                                   360, 480, 500, 800, 1500, 2600, 4000};

// The name becomes part of the stored keys. The span and views only refer to their data, which
// works because the arrays and literals live for the whole program.
struct Track {
    AchievementType type;
    std::string_view name;
    std::span<const int> targets;
    std::string_view format;
};

// One row per type, in enum order; the last row serves every other type.
constexpr std::array kTracks{
    Track{AchievementType::Type_Use_Prop, "_Type_Use_Prop", kUsePropTargets, "Use props {0}/{1}"},
    Track{AchievementType::Type_Lose_Count, "_Type_Lose_Count", kLoseCountTargets,
          "Lose Count {0}/{1}"},
    Track{AchievementType::Type_Video_Count, "_Type_Video_Count", kVideoCountTargets,
          "Watch Video {0}/{1}"},
    Track{AchievementType::Type_Stage_Pass, "_Type_Stage_Pass", kStagePassTargets,
          "Pass Stage {0}/{1}"},
    Track{AchievementType::Type_Earn_Coin, "_Type_Earn_Coin", kEarnCoinTargets,
          "Earn Coins {0}/{1}"},
    Track{AchievementType::Type_Open_Chest, "_Type_Open_Chest", kOpenChestTargets,
          "Claim Chest {0}/{1}"},
    Track{AchievementType::Type_Undefine, "_Type_Undefine", kOtherTargets, "Claim Free Coins"},
};
// Guards the number of rows only. TrackOf picks a row by position without comparing its type
// field, so the order must be kept by hand.
static_assert(kTracks.size() == static_cast<std::size_t>(AchievementType::Type_Undefine) + 1);

// A value beyond the table, including a negative one that wraps to a huge index, gets the last
// row. Such types therefore also share that row's stored counts.
const Track& TrackOf(AchievementType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTracks.size() ? kTracks[index] : kTracks.back();
}

// Changing a track's name changes this key, and progress saved under the old one would no longer
// be found.
std::string FinishKey(AchievementType type) {
    return std::string(AchievementUtils::AchievementKeyFinishCount) +
           std::string(AchievementUtils::TypeName(type));
}

std::string RewardKey(AchievementType type) {
    return std::string(AchievementUtils::AchievementKeyRewardIndex) +
           std::string(AchievementUtils::TypeName(type));
}

}  // namespace

std::string_view AchievementUtils::TypeName(AchievementType type) {
    return TrackOf(type).name;
}

void AchievementUtils::RecordAchieveFinish(AchievementType type, int amount) {
    auto& preferences = engine::Preferences::Instance();
    const std::string key = FinishKey(type);
    preferences.SetInt(key, SaturatingAdd(preferences.GetInt(key), amount));
    preferences.Save();
}

int AchievementUtils::GetCurAchieveFinish(AchievementType type) {
    return engine::Preferences::Instance().GetInt(FinishKey(type));
}

std::span<const int> AchievementUtils::GetAchieveTargets(AchievementType type) {
    return TrackOf(type).targets;
}

int AchievementUtils::GetClaimedTiers(AchievementType type) {
    return engine::Preferences::Instance().GetInt(RewardKey(type));
}

// Two tiers claimed on the Type_Lose_Count track select index 2, a target of 6. Once the claimed
// number reaches the array's size, kAllTiersClaimedTarget is returned instead of reading past the
// end.
int AchievementUtils::GetCurrentAchieveTarget(AchievementType type) {
    const auto targets = GetAchieveTargets(type);
    const int claimed = GetClaimedTiers(type);
    if (claimed < 0 || static_cast<std::size_t>(claimed) >= targets.size()) {
        return kAllTiersClaimedTarget;
    }
    return targets[static_cast<std::size_t>(claimed)];
}

bool AchievementUtils::isAchieveReadyClaim(AchievementType type) {
    // Progress never goes down, so a finished track would otherwise pay out forever.
    const int claimed = GetClaimedTiers(type);
    if (claimed < 0 || static_cast<std::size_t>(claimed) >= GetAchieveTargets(type).size()) {
        return false;
    }
    // Reaching the target exactly is enough: with 3 tiers claimed, 15 props used makes the tier
    // ready, and after that claim the target is 20.
    return GetCurAchieveFinish(type) >= GetCurrentAchieveTarget(type);
}

// Advances by one tier per call. Progress of 10 on the Type_Use_Prop track covers targets 3, 6 and
// 9, so it takes three claims before the track stops being ready.
void AchievementUtils::ClaimAchieveTarget(AchievementType type) {
    auto& preferences = engine::Preferences::Instance();
    const std::string key = RewardKey(type);
    preferences.SetInt(key, SaturatingAdd(preferences.GetInt(key), 1));
    preferences.Save();
}

// The reward of the next unclaimed tier: 20 with none claimed, 30 after one, 50 after three.
// Calling it after ClaimAchieveTarget gives the following tier's sum. The cast comes before the
// multiplication so that a large stored number cannot overflow int.
int AchievementUtils::GetAchieveRewardCoinSum(AchievementType type) {
    return ClampToInt(static_cast<std::int64_t>(GetClaimedTiers(type)) * 10 + 20);
}

// The last row's text has no placeholders, unlike the others, which take {0} and {1}.
std::string_view AchievementUtils::GetDescribeFormat(AchievementType type) {
    return TrackOf(type).format;
}

}  // namespace persistence
