#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

// The ad kinds a network can hold, one of each at a time.
enum class AdFormat : std::int32_t { Rewarded, Interstitial, Banner, MRec, AppOpen };
inline constexpr int kAdFormatCount = 5;

enum class AdEventKind : std::int32_t {
    Loaded,
    LoadFailed,
    Displayed,   // a full-screen ad is on screen
    Rewarded,    // the player earned a rewarded video's reward
    Closed,      // a full-screen ad left the screen
    ShowFailed,  // a full-screen ad could not be shown
};

struct AdEvent {
    AdFormat format = AdFormat::Rewarded;
    AdEventKind kind = AdEventKind::Loaded;
    std::string message;  // the network's response or error text; may be empty
};

// Runs `answer` on the main thread, from the engine's frame, `seconds` of game time from now and
// at the earliest in the next frame; never once the control that gave it is gone.
using AdPost = std::function<void(float seconds, std::function<void()> answer)>;
using AdReport = std::function<void(const AdEvent& event)>;

// One ad service as the control sees it. Every answer (the ready call, each AdEvent) goes through
// the AdPost given to Connect, never from inside the call that caused it: a backend whose SDK
// calls back on another thread must hand its answers to the main thread first.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Called once by the control before anything else.
    virtual void Connect(AdPost post, AdReport report) = 0;
    // `key` is the service's app or SDK key; `ready` gets the service's status text.
    virtual void Initialize(std::string_view key, std::function<void(std::string)> ready) = 0;
    // Drops what was loaded of that format, then loads one: answers Loaded or LoadFailed.
    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    // Loaded and not yet shown.
    [[nodiscard]] virtual bool IsReady(AdFormat format) const = 0;
    // A full-screen ad answers Displayed, perhaps Rewarded, then Closed; or ShowFailed. A banner
    // or medium rectangle appears when it is loaded.
    virtual void Show(AdFormat format) = 0;
    virtual void Hide(AdFormat format) = 0;
    // Drops the loaded ad of that format, shown or not.
    virtual void Destroy(AdFormat format) = 0;
};

// The consent step in front of both services.
class AdConsent {
public:
    virtual ~AdConsent() = default;

    virtual void Connect(AdPost post) = 0;
    // `done` gets the error text, or none when the update went through.
    virtual void RequestConsentInfoUpdate(
        bool tagForUnderAgeOfConsent,
        std::function<void(std::optional<std::string> error)> done) = 0;
    [[nodiscard]] virtual bool IsConsentFormRequired() const = 0;
    // Shows the form when one is required; `done` gets the form's error text, if any.
    virtual void LoadAndShowConsentFormIfRequired(
        std::function<void(std::optional<std::string> error)> done) = 0;
    [[nodiscard]] virtual bool CanRequestAds() const = 0;
};

}  // namespace ads
