#pragma once
#include "engine/core/object.h"
#include "map/animations/map_animation.h"

namespace map {

class LevelButton;
class NewMapAnimationController;

// Right after a first win: the next level's button plays its unlock, then the flow waits for it
// (longer when a level chest is due, whose introduction follows).
class LevelUnlockedAnimation final : public MapAnimation {
public:
    static constexpr float kWithChestSeconds = 1.8f;
    static constexpr float kUnlockSeconds = 0.85f;

    LevelUnlockedAnimation(engine::Handle<NewMapAnimationController> controller,
                           engine::Handle<LevelButton> button, Completion onComplete)
        : MapAnimation(std::move(onComplete)), _controller(controller), _button(button) {}

    void Process(bool status) override;

private:
    engine::Handle<NewMapAnimationController> _controller;
    engine::Handle<LevelButton> _button;
};

}  // namespace map
