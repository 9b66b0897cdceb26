#pragma once
#include "ads/ad_network.h"

#include <functional>
#include <string_view>

namespace ads {

// What the stand-in services put on screen in place of a network's full-screen ad and of the
// consent form. Each call answers exactly once.
class StandInAdPresenter {
public:
    virtual ~StandInAdPresenter() = default;

    // Plays a full-screen ad for `seconds`: `ended(true)` when it ran to its end, `ended(false)`
    // when the player closed it first.
    virtual void PresentAd(AdFormat format, float seconds,
                           std::function<void(bool watchedToEnd)> ended) = 0;
    // Asks whether ads may be shown.
    virtual void PresentConsent(std::function<void(bool allowed)> answered) = 0;
    // A banner or medium rectangle of the named service went on or off the screen.
    virtual void ShowPlacement(std::string_view /*network*/, AdFormat /*format*/,
                               bool /*visible*/) {}
};

}  // namespace ads
