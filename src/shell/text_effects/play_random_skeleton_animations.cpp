/*
 * Chains animations through the skeleton's completion event: each end starts PlayNext, and the
 * animation it picks leads to the next event. Start plays nothing itself, so the first pick waits
 * for some animation to end.
 */
#include "shell/text_effects/play_random_skeleton_animations.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/util/random.h"
#include "shell/util/statistics.h"

namespace shell {

void PlayRandomSkeletonAnimations::Start() {
    engine::SkeletonAnimation* skeleton = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (skeleton == nullptr) return;
    _skeleton = *skeleton;
    // A copy is converted, so AnimationWeights keeps the plain weights.
    _cumulativeWeights = AnimationWeights;
    Statistics::ConvertToWeightedArray(_cumulativeWeights);
    skeleton->AddCompleteListener(
        [self = engine::Handle<PlayRandomSkeletonAnimations>(*this)](std::string_view) {
            if (PlayRandomSkeletonAnimations* player = self.Get())
                player->StartRoutine(player->PlayNext());
        });
}

engine::Routine PlayRandomSkeletonAnimations::PlayNext() {
    co_await engine::WaitSeconds{kPauseSeconds};
    // The last cumulative entry is the total weight; at 0 there is nothing to draw.
    if (_cumulativeWeights.empty() || _cumulativeWeights.back() <= 0) co_return;
    const int index = Statistics::GetRandomWeightedIndex(_cumulativeWeights, engine::LooksRandom());
    // With more weights than names, a drawn index may have no name.
    if (index < 0 || index >= static_cast<int>(AnimationNames.size())) co_return;
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get())
        skeleton->SetAnimation(0, AnimationNames[static_cast<std::size_t>(index)], false);
}

}  // namespace shell
