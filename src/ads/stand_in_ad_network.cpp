/*
 * Simulates an ad service with one Unit of state per format. Load moves a unit to Loading and a
 * posted answer makes it Loaded or None; Show then plays a full-screen ad until EndShow, or just
 * makes a banner visible. Since answers arrive later, each carries the generation it was made for
 * and is dropped if the unit has moved on. Connect has to come first, as without a post no answer
 * is given.
 */
#include "ads/stand_in_ad_network.h"

#include <utility>

namespace ads {
namespace {
[[nodiscard]] bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::Interstitial ||
           format == AdFormat::AppOpen;
}
}  // namespace

StandInAdNetwork::StandInAdNetwork(std::string name, Switches switches)
    : _name(std::move(name)), _switches(switches) {}

void StandInAdNetwork::Connect(AdPost post, AdReport report) {
    _post = std::move(post);
    _report = std::move(report);
}

// The answers below capture `this`: they run only from the control's routines, and the control
// owns this network, so they cannot outlive it.
void StandInAdNetwork::Initialize(std::string_view /*key*/,
                                  std::function<void(std::string)> ready) {
    ++_initializeCount;
    if (!_post) return;
    // IsInitialized stays false until this answer runs, but Load does not wait for it.
    _post(_switches.initSeconds, [this, ready = std::move(ready)] {
        _initialized = true;
        if (ready) ready(_name + " stand-in ready");
    });
}

void StandInAdNetwork::Load(AdFormat format, std::string_view unitId) {
    Unit& unit = Of(format);
    ++unit.loads;
    unit.unitId = std::string(unitId);
    unit.state = AdState::Loading;
    SetVisible(format, false);
    // With two loads in a row the first answer carries 1 and finds 2 in the unit, so only the
    // second reports.
    const int generation = ++unit.generation;
    // Fixed now, so flipping the switch while the load is under way does not change its outcome.
    const bool fail = _switches.failLoads;
    if (!_post) return;
    _post(_switches.loadSeconds, [this, format, generation, fail] {
        Unit& loading = Of(format);
        if (loading.generation != generation || loading.state != AdState::Loading) return;
        if (fail) {
            loading.state = AdState::None;
            Report(format, AdEventKind::LoadFailed, "stand-in: no fill");
            return;
        }
        loading.state = AdState::Loaded;
        Report(format, AdEventKind::Loaded, "stand-in: filled");
    });
}

bool StandInAdNetwork::IsReady(AdFormat format) const {
    return Of(format).state == AdState::Loaded;
}

void StandInAdNetwork::Show(AdFormat format) {
    Unit& unit = Of(format);
    if (!IsFullScreen(format)) {
        // Showing a banner that is still loading is not remembered: it needs another Show once
        // loaded. Its state stays Loaded, so it can be hidden and shown again without a new load.
        SetVisible(format, unit.state == AdState::Loaded);
        return;
    }
    // A refused show is not counted and leaves the state alone, so an ad held back by failShows is
    // still ready.
    if (unit.state != AdState::Loaded || _switches.failShows) {
        if (_post) {
            _post(0.0f, [this, format] {
                Report(format, AdEventKind::ShowFailed, "stand-in: nothing to show");
            });
        }
        return;
    }
    ++unit.shows;
    unit.state = AdState::Showing;
    unit.visible = true;
    const int generation = unit.generation;
    // The switch is read as the show starts; with a presenter the player must also watch to the
    // end.
    const bool reward = format == AdFormat::Rewarded && _switches.grantRewards;
    if (!_post) return;
    _post(0.0f, [this, format] { Report(format, AdEventKind::Displayed); });
    if (_presenter) {
        // The panel may outlive this network; the copied post drops the answer once the control
        // (and with it this network) is gone.
        _presenter->PresentAd(format, _switches.showSeconds,
                              [post = _post, this, format, generation, reward](bool watchedToEnd) {
                                  post(0.0f, [this, format, generation, reward, watchedToEnd] {
                                      EndShow(format, generation, reward && watchedToEnd);
                                  });
                              });
        return;
    }
    _post(_switches.showSeconds,
          [this, format, generation, reward] { EndShow(format, generation, reward); });
}

void StandInAdNetwork::EndShow(AdFormat format, int generation, bool reward) {
    Unit& shown = Of(format);
    if (shown.generation != generation || shown.state != AdState::Showing) return;
    // Reset before the reports, so that a listener may load the next ad from inside them;
    // resetting afterwards would wipe out its Loading state. It also makes a second end of the
    // same show do nothing.
    shown.state = AdState::None;
    shown.visible = false;
    if (reward) Report(format, AdEventKind::Rewarded);
    Report(format, AdEventKind::Closed);
}

void StandInAdNetwork::Hide(AdFormat format) {
    if (!IsFullScreen(format)) SetVisible(format, false);
}

void StandInAdNetwork::Destroy(AdFormat format) {
    Unit& unit = Of(format);
    unit.state = AdState::None;
    SetVisible(format, false);
    // Answers still on their way for the old ad now miss the generation check, so neither a Loaded
    // nor a Closed follows.
    ++unit.generation;
}

void StandInAdNetwork::SetVisible(AdFormat format, bool visible) {
    Unit& unit = Of(format);
    // The presenter hears only real changes, so repeated Show or Hide calls do not reach it.
    if (unit.visible == visible) return;
    unit.visible = visible;
    if (_presenter && !IsFullScreen(format)) _presenter->ShowPlacement(_name, format, visible);
}

void StandInAdNetwork::Report(AdFormat format, AdEventKind kind, std::string message) {
    if (_report) _report(AdEvent{.format = format, .kind = kind, .message = std::move(message)});
}

}  // namespace ads
