#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace ads {

// The four full-screen ads the control keeps loaded: one rewarded and one interstitial of each
// service.
enum class AdSlot : std::int32_t {
    MobileAdsInterstitial,
    MobileAdsRewarded,
    MediationInterstitial,
    MediationRewarded,
};
inline constexpr int kAdSlotCount = 4;

// How long a slot waits before its next load.
struct ReloadRule {
    AdSlot slot;
    float firstLoadSeconds;    // once its service is ready
    float loadFailureSeconds;  // fixed wait; 0 when the wait doubles (see RetrySeconds)
    float afterCloseSeconds;
    float afterFailedShowSeconds;
};

inline constexpr std::array<ReloadRule, kAdSlotCount> kReloadRules{{
    {AdSlot::MobileAdsInterstitial, 3.0f, 60.0f, 3.0f, 3.0f},
    {AdSlot::MobileAdsRewarded, 3.0f, 60.0f, 3.0f, 3.0f},
    {AdSlot::MediationInterstitial, 2.0f, 0.0f, 2.0f, 2.0f},
    {AdSlot::MediationRewarded, 3.0f, 0.0f, 3.0f, 3.0f},
}};
static_assert(kReloadRules[static_cast<int>(AdSlot::MediationRewarded)].slot ==
              AdSlot::MediationRewarded);

// The doubling wait stops growing at 2^6 = 64 s.
inline constexpr int kMaxRetryExponent = 6;

[[nodiscard]] constexpr const ReloadRule& ReloadRuleOf(AdSlot slot) {
    return kReloadRules[static_cast<std::size_t>(slot)];
}

// The wait after a load failure; `consecutiveFailures` counts this one (1, 2, ...).
[[nodiscard]] constexpr float RetrySeconds(AdSlot slot, int consecutiveFailures) {
    const ReloadRule& rule = ReloadRuleOf(slot);
    if (rule.loadFailureSeconds > 0.0f) return rule.loadFailureSeconds;
    const int exponent = std::clamp(consecutiveFailures, 0, kMaxRetryExponent);
    return static_cast<float>(1 << exponent);
}
static_assert(RetrySeconds(AdSlot::MediationRewarded, 3) == 8.0f);
static_assert(RetrySeconds(AdSlot::MediationInterstitial, 40) == 64.0f);

}  // namespace ads
