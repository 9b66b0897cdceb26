#pragma once
#include "engine/core/object.h"
#include "map/animations/map_animation.h"

namespace map {

class NewMapAnimationController;

// The flow's prompts. Each stays quiet when it has nothing due and reports true after its
// dialog has gone.

// The rate-us prompt for the level just won, unless the step before showed something.
class RateUsDialogAnimation final : public MapAnimation {
public:
    RateUsDialogAnimation(engine::Handle<NewMapAnimationController> controller, float delay,
                          int lastUnlockedlevelNo, Completion onComplete)
        : MapAnimation(std::move(onComplete)),
          _controller(controller),
          _delay(delay),
          lastUnlockedlevelNo(lastUnlockedlevelNo) {}

    void Process(bool status) override;

private:
    engine::Handle<NewMapAnimationController> _controller;
    float _delay;
    int lastUnlockedlevelNo;
};

// The first map of a run: the notice past the last level (once a run), else a due rate-us.
// Passed true, it reports false at once.
class InitialDialogsAnimation final : public MapAnimation {
public:
    InitialDialogsAnimation(engine::Handle<NewMapAnimationController> controller,
                            Completion onComplete)
        : MapAnimation(std::move(onComplete)), _controller(controller) {}

    void Process(bool status) override;

private:
    engine::Handle<NewMapAnimationController> _controller;
};

// The notice past the last level, once a run.
class MoreLevelsDialogAnimation final : public MapAnimation {
public:
    MoreLevelsDialogAnimation(engine::Handle<NewMapAnimationController> controller,
                              int highestLevel, Completion onComplete)
        : MapAnimation(std::move(onComplete)),
          _controller(controller),
          highestLevel(highestLevel) {}

    void Process(bool status) override;

private:
    engine::Handle<NewMapAnimationController> _controller;
    int highestLevel;
};

}  // namespace map
