#pragma once
#include "board/panel/goal_slot_layout.h"
#include "engine/core/component.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"

#include <array>
#include <vector>

namespace board {

class CollectAnimation;

// Gathers the collect pieces launched in one frame, per goal slot, and staggers them by board
// position at the end of that frame (before their flights start on the next), so a blast sends
// a tidy stream. One per gameplay scene; it makes the pieces' pool.
class CollectManager final : public engine::Component, public engine::LiveInstance<CollectManager> {
public:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void Register(CollectAnimation& piece);
    // Every piece still out goes back to the pool, undoing its counts (a level being dropped).
    void RecycleAll();

private:
    std::array<std::vector<engine::Handle<CollectAnimation>>, kGoalSlotCount> _collects;
    bool _dirty = false;
};

}  // namespace board
