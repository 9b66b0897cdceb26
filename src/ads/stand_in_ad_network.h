#pragma once
#include "ads/ad_network.h"
#include "ads/stand_in_ad_presenter.h"

#include <array>
#include <memory>
#include <string>

namespace ads {

// What a test (or the start-up) sets on a stand-in service.
struct StandInAdNetworkSwitches {
    float initSeconds = 0.0f;
    float loadSeconds = 0.5f;
    float showSeconds = 1.0f;
    bool failLoads = false;  // read when a load is asked for
    bool failShows = false;
    bool grantRewards = true;  // false: the player closes the video early
};

// An ad service without a network: loads succeed (or fail, when a setting says so) after
// loadSeconds, a full-screen ad "plays" for showSeconds and then closes, a rewarded one granting
// its reward first. With a presenter the ad is drawn and the player may close it early, which
// grants nothing. Banners and medium rectangles keep a visible flag, which the presenter hears
// of (it draws them). Every answer comes
// through the control's AdPost, so it arrives on the engine clock.
class StandInAdNetwork final : public AdNetwork {
public:
    using Switches = StandInAdNetworkSwitches;

    explicit StandInAdNetwork(std::string name, Switches switches = {});

    [[nodiscard]] Switches& Settings() { return _switches; }
    // Draws the full-screen ads from now on; none: they play unseen on the timer.
    void SetPresenter(std::shared_ptr<StandInAdPresenter> presenter) {
        _presenter = std::move(presenter);
    }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    [[nodiscard]] int InitializeCount() const { return _initializeCount; }
    [[nodiscard]] int LoadCount(AdFormat format) const { return Of(format).loads; }
    [[nodiscard]] int ShowCount(AdFormat format) const { return Of(format).shows; }
    [[nodiscard]] const std::string& LastUnitId(AdFormat format) const { return Of(format).unitId; }
    // A banner or medium rectangle on screen, or a full-screen ad playing.
    [[nodiscard]] bool IsVisible(AdFormat format) const { return Of(format).visible; }

    void Connect(AdPost post, AdReport report) override;
    void Initialize(std::string_view key, std::function<void(std::string)> ready) override;
    void Load(AdFormat format, std::string_view unitId) override;
    [[nodiscard]] bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    void Hide(AdFormat format) override;
    void Destroy(AdFormat format) override;

private:
    enum class AdState { None, Loading, Loaded, Showing };
    struct Unit {
        AdState state = AdState::None;
        int generation = 0;  // bumped by every load and destroy, so a stale answer is dropped
        int loads = 0;
        int shows = 0;
        bool visible = false;
        std::string unitId;
    };

    [[nodiscard]] Unit& Of(AdFormat format) { return _units[static_cast<std::size_t>(format)]; }
    [[nodiscard]] const Unit& Of(AdFormat format) const {
        return _units[static_cast<std::size_t>(format)];
    }
    void Report(AdFormat format, AdEventKind kind, std::string message = {});
    void SetVisible(AdFormat format, bool visible);
    // The ad shown as `generation` has left the screen, with its reward when `reward`.
    void EndShow(AdFormat format, int generation, bool reward);

    std::string _name;
    Switches _switches;
    AdPost _post;
    AdReport _report;
    std::shared_ptr<StandInAdPresenter> _presenter;
    std::array<Unit, kAdFormatCount> _units;
    int _initializeCount = 0;
    bool _initialized = false;
};

}  // namespace ads
