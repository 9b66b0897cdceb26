#pragma once
#include "engine/core/object.h"
#include "map/animations/map_animation.h"
#include "persistence/tables/inventory_item_type.h"

#include <optional>
#include <string_view>

namespace map {

class NewMapAnimationController;

// A booster that unlocks with the next level: 4 of it are granted at once (unless the player
// already owns one or had it before) and, after the delay, its unlocked dialog shows.
class BoosterUnlockAnimation final : public MapAnimation {
public:
    static constexpr int kGrantedCount = 4;

    struct Unlock {
        int levelNo;
        persistence::InventoryItemType booster;
        std::string_view onceKey;
    };
    // The booster that unlocks at `levelNo`, if any.
    [[nodiscard]] static std::optional<Unlock> UnlockAt(int levelNo);
    // Grants the booster that unlocks at the level after `highestWon`, when it is still due.
    static std::optional<persistence::InventoryItemType> GrantFor(int highestWon);

    BoosterUnlockAnimation(engine::Handle<NewMapAnimationController> controller, float delay,
                           Completion onComplete)
        : MapAnimation(std::move(onComplete)), _controller(controller), _delay(delay) {}

    void Process(bool status) override;

private:
    engine::Handle<NewMapAnimationController> _controller;
    float _delay;
};

}  // namespace map
