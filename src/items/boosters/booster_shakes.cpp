/*
 * Starts shake animations on the level builder's panels and keeps handles to the latest batch, so
 * that a booster can ask Completed whether its landing has settled.
 */
#include "items/boosters/booster_shakes.h"

#include "board/builder/level_builder.h"
#include "engine/core/game_object.h"

namespace items {

void BoosterShakes::Shake(const board::LevelBuilder* builder, std::optional<std::size_t> index,
                          float duration, float min, float max,
                          board::ShakeAnimation::Direction direction) {
    // Only the handles are dropped; shakes already running are not stopped, but Completed no
    // longer waits for them.
    _shakes.clear();
    if (builder == nullptr) return;
    const std::vector<engine::Handle<engine::GameObject>>& panels = builder->ShakePanels;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (index && i != *index) continue;
        if (engine::GameObject* panel = panels[i].Get()) {
            _shakes.emplace_back(board::ShakeAnimation::ShakeOn(
                *panel, duration, min, max, direction, engine::ShakeRandom::Game));
        }
    }
}

// A shake that no longer exists counts as finished, and so does an empty batch, as after a null
// builder or an index past the last panel.
bool BoosterShakes::Completed() const {
    for (const engine::Handle<board::ShakeAnimation>& handle : _shakes) {
        const board::ShakeAnimation* shake = handle.Get();
        if (shake != nullptr && !shake->IsShakedCompleted) return false;
    }
    return true;
}

}  // namespace items
