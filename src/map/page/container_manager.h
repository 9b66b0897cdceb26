#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "map/page/map_page.h"
#include "shell/util/event_list.h"

namespace engine {
class GameObject;
}

namespace map {

// The slide number of a map whose pages lie side by side (-2 the shop, -1 the lives, 0 and up
// the road). The operations only change the number; nothing moves, and the road is the only
// page this game shows.
class ContainerManager final : public engine::Component {
public:
    static constexpr int kFirstSlide = -2;
    static constexpr int kLastSlide = 2;

    void Start() override;

    // A negative direction goes one slide on, any other one back.
    void OnSwipe(float direction);
    void SlideToRight();
    void SlideToLeft();
    // One slide back for a positive `next`, else one on.
    void SlideToNext(int next);
    // The slide whose page the container shows the most of, from its local x.
    void SlideToNearest();
    // The position is not used: the coin shop opens, after any dialog on top.
    void SlideToPosition(float position);
    void KillTweens();

    [[nodiscard]] MapPage GetActivePage() const { return MapPageOfSlide(currentSlideNo); }
    [[nodiscard]] MapPage GetCurrentMapPage() const { return GetActivePage(); }
    [[nodiscard]] MapPage PreviousMapPage() const { return MapPageOfSlide(oldSlideNo); }

    float PageTransitionDuration = 0.3f;
    float MenuTransitionDuration = 0.3f;
    engine::Handle<engine::GameObject> Map;
    engine::Handle<engine::GameObject> Container;
    engine::Handle<engine::GameObject> BottomPanel;
    engine::Handle<engine::GameObject> BottomPanelBlocker;
    int currentSlideNo = 0;
    int oldSlideNo = -1;
    engine::Tween slideTween;
    shell::EventList<MapPage> PageWillBeActive;
    shell::EventList<MapPage> PageOpened;

private:
    void SlideBy(int step);
};

}  // namespace map
