/*
 * Passes a dialog's video request to the ad control with callbacks that stop the song, resume it
 * with the reward, or resume it without one.
 */
#include "dialogs/rewarded_video.h"

#include "ads/ads_control.h"
#include "engine/util/log.h"
#include "shell/audio/audio_manager.h"

namespace dialogs {

bool ShowRewardedVideo(engine::Object& requester, std::function<void()> onReward) {
    ads::AdsControl* ads = ads::AdsControl::Instance();
    if (ads == nullptr) {
        engine::LogWarning("rewarded video: no ad control");
        return false;
    }
    ads->ShowRewardedAds([] { shell::AudioManager::StopSong(); },
                         [onReward = std::move(onReward)] {
                             shell::AudioManager::PlaySong();
                             // An empty `onReward` is allowed: the song still comes back and
                             // nothing else runs.
                             if (onReward) onReward();
                         },
                         {.requester = engine::Handle<engine::Object>(requester),
                          .closedWithoutReward = [] { shell::AudioManager::PlaySong(); }});
    return true;
}

}  // namespace dialogs
