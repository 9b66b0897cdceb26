#pragma once
#include "engine/core/object.h"

#include <functional>

namespace dialogs {

// A rewarded video for a dialog's offer: the song stops while it shows and comes back however it
// ends; `onReward` runs once, and only while `requester` lives. False when no ad control exists.
bool ShowRewardedVideo(engine::Object& requester, std::function<void()> onReward);

}  // namespace dialogs
