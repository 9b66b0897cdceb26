/*
 * Connects the attribution service once, either after the start delay or at the first milestone
 * win, whichever comes first. A win passes through IsStageMilestone, and a chosen one becomes a
 * routine that connects if needed, waits and then sends the event.
 */
#include "ads/game_analytic.h"

#include "engine/util/random.h"
#include "persistence/player/level_helper.h"

#include <vector>

namespace ads {

// Level 45 fails the step test and 30 the last line; 60 passes with a draw of 90 but not 89; 120
// passes without a draw.
bool IsStageMilestone(int level, const std::function<int()>& draw) {
    constexpr int kStep = 30;
    constexpr int kAlwaysFrom = 120;
    constexpr int kDrawAtLeast = 90;
    if (level < kStep || level % kStep != 0) return false;
    if (level >= kAlwaysFrom) return true;
    return level > kStep && draw() >= kDrawAtLeast;
}

std::string StageEventName(int level) {
    return std::string(GameAnalytic::kStageLevelStr) + std::to_string(level);
}

GameAnalytic::GameAnalytic(std::string apiKey, std::unique_ptr<AttributionService> service,
                           std::function<bool()> adConsent)
    : _apiKey(std::move(apiKey)), _service(std::move(service)), _adConsent(std::move(adConsent)) {
    (void)ClaimInstance();
}

void GameAnalytic::Start() {
    (void)StartRoutine(StartAfterDelay());
}

void GameAnalytic::OnDestroy() {
    LeaveInstance();
}

engine::Routine GameAnalytic::StartAfterDelay() {
    co_await engine::WaitSecondsRealtime{kStartDelaySeconds};
    InitAttributionSdk();
}

void GameAnalytic::InitAttributionSdk() {
    if (_attributionInitialized) return;
    std::vector<std::string_view> optIn;
    // Consent is asked only at this moment, so a later answer does not change what was opted in.
    if (_adConsent && _adConsent())
        optIn.assign(kDeviceIdentifiers.begin(), kDeviceIdentifiers.end());
    optIn.insert(optIn.end(), kOtherParameters.begin(), kOtherParameters.end());
    if (_service) _service->Connect(_apiKey, optIn);
    _attributionInitialized = true;
}

void GameAnalytic::onEventStageLV(int level) {
    const auto draw = [] { return engine::Random().Range(0, 100); };
    if (IsStageMilestone(level, draw))
        (void)StartRoutine(onAttributionEvent(StageEventName(level)));
}

void GameAnalytic::onEvent(std::string_view /*name*/) {}

int GameAnalytic::GetActiveLevelNo() {
    return persistence::LevelHelper::Instance().GetHighestLevelUserWon() + 1;
}

// The name is taken by value because the routine still needs it after the wait, when the caller's
// string is gone.
engine::Routine GameAnalytic::onAttributionEvent(std::string name) {
    // A win inside the start delay connects here, so its event never precedes the connect; the
    // delayed start then finds the flag set.
    InitAttributionSdk();
    co_await engine::WaitSecondsRealtime{kEventDelaySeconds};
    if (_attributionInitialized && _service) _service->SendEvent(name);
}

}  // namespace ads
