#pragma once
#include "ads/attribution_service.h"
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/routines/routine.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

// A won level worth reporting: from 120 every multiple of 30; 60 and 90 one win in ten (`draw`
// gives a random integer 0..99, which must be 90 or more, and is called only for them); never
// below that.
[[nodiscard]] bool IsStageMilestone(int level, const std::function<int()>& draw);
// "kStageLV" and the level, with no separator.
[[nodiscard]] std::string StageEventName(int level);

// An event kept for a later send: its name `n`, level `l`, value `v` and free texts. Nothing
// queues events yet: every one is sent as it happens.
struct CachedEvent {
    std::string n;
    std::optional<int> l;
    std::optional<int> v;
    std::string st1;
    std::string st2;
    std::string st3;
    std::string data;
};

// Starts the attribution service a little after launch and reports level milestones to it.
// Lives on an object that survives scene loads; the first one created is Instance().
class GameAnalytic final : public engine::Component, public engine::LiveInstance<GameAnalytic> {
public:
    static constexpr std::string_view kStageLevelStr = "kStageLV";
    static constexpr float kStartDelaySeconds = 3.0f;
    static constexpr float kEventDelaySeconds = 2.5f;
    // Collected only when the player allowed ads.
    static constexpr std::array<std::string_view, 3> kDeviceIdentifiers{
        "ip_address", "advertising_id", "developer_device_id"};
    static constexpr std::array<std::string_view, 2> kOtherParameters{"limit_ad_tracking",
                                                                      "referrer"};

    // `adConsent` is asked when the service starts.
    GameAnalytic(std::string apiKey, std::unique_ptr<AttributionService> service,
                 std::function<bool()> adConsent);

    void Start() override;
    void OnDestroy() override;

    // Once; later calls do nothing.
    void InitAttributionSdk();
    // A level won for the first time.
    void onEventStageLV(int level);
    // Only the stage milestones reach the service; any other event is dropped.
    void onEvent(std::string_view name);
    // The level the player is on: the one after the highest won.
    [[nodiscard]] static int GetActiveLevelNo();
    [[nodiscard]] bool attributionInitialized() const { return _attributionInitialized; }

private:
    engine::Routine StartAfterDelay();
    engine::Routine onAttributionEvent(std::string name);

    std::string _apiKey;
    std::unique_ptr<AttributionService> _service;
    std::function<bool()> _adConsent;
    bool _attributionInitialized = false;
};

}  // namespace ads
