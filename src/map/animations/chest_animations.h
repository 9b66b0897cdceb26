#pragma once
#include "engine/core/object.h"
#include "map/animations/map_animation.h"

namespace engine {
class Prefab;
}

namespace map {

class MapTutorial;
class NewMapAnimationController;
class PlimChestDisplay;
class StarChestDisplay;

// The level chest turns open when one is due. The first time ever, the map dims under the
// tutorial overlay with the chest lifted in front and an arrow at it; the flow goes on once the
// overlay has gone and the chest dialog a tap opened has closed.
class PlimChestAnimation final : public MapAnimation {
public:
    static constexpr float kArrowDelaySeconds = 0.5f;
    static constexpr float kArrowBelow = 2.1f;
    static constexpr float kArrowSwing = -0.46f;
    static constexpr float kLiftedDepth = -11.0f;
    static constexpr float kRestingDepth = -1.0f;
    static constexpr int kLiftedSorting = 500;
    static constexpr float kSettleSeconds = 0.1f;

    PlimChestAnimation(engine::Handle<NewMapAnimationController> controller,
                       engine::Handle<PlimChestDisplay> display,
                       const engine::Prefab* tutorialTemplate, Completion onComplete)
        : MapAnimation(std::move(onComplete)),
          _controller(controller),
          _display(display),
          _tutorialTemplate(tutorialTemplate) {}

    void Process(bool status) override;

private:
    void PointAtChest();
    void OnOverlayClosed();

    engine::Handle<NewMapAnimationController> _controller;
    engine::Handle<PlimChestDisplay> _display;
    const engine::Prefab* _tutorialTemplate;
    engine::Handle<MapTutorial> _overlay;
};

// The star chest's first-entry step: it shows nothing.
class StarChestInitialOpenAnimation final : public MapAnimation {
public:
    StarChestInitialOpenAnimation(engine::Handle<StarChestDisplay> display,
                                  const engine::Prefab* tutorialTemplate, Completion onComplete)
        : MapAnimation(std::move(onComplete)),
          _display(display),
          _tutorialTemplate(tutorialTemplate) {}

    void Process(bool status) override;

private:
    engine::Handle<StarChestDisplay> _display;
    const engine::Prefab* _tutorialTemplate;
};

}  // namespace map
