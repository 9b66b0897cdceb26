/*
 * Keeps a slide number within -2 to 2, which the page getters translate into a page. Steps and
 * swipes go through one clamped change, while the nearest slide is worked out from the container's
 * offset. None of these operations writes the previous slide number or raises the page events.
 */
#include "map/page/container_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_runner.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"

#include <algorithm>
#include <cmath>

namespace map {

void ContainerManager::Start() {
    if (engine::GameObject* map = Map.Get()) map->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void ContainerManager::SlideBy(int step) {
    // At either end a further step changes nothing: 2 plus 1 stays 2.
    currentSlideNo = std::clamp(currentSlideNo + step, kFirstSlide, kLastSlide);
}

void ContainerManager::OnSwipe(float direction) {
    SlideBy(direction < 0.0f ? 1 : -1);
}

void ContainerManager::SlideToRight() {
    SlideBy(1);
}

void ContainerManager::SlideToLeft() {
    SlideBy(-1);
}

void ContainerManager::SlideToNext(int next) {
    SlideBy(next > 0 ? -1 : 1);
}

void ContainerManager::SlideToNearest() {
    const engine::GameObject* container = Container.Get();
    const float width = shell::CameraHelper::Width();
    if (container == nullptr || width <= 0.0f) return;
    const float x = container->transform().LocalPosition().x;
    // Adding half a width rounds to the nearest page: at width 10, x = -12 gives 17 / 10, cut to
    // slide 1.
    int slide = static_cast<int>((width / 2.0f + std::abs(x)) / width);
    // A container moved right shows the slides before 0, so x = 12 gives -1.
    if (x > 0.0f) slide = -slide;
    currentSlideNo = std::clamp(slide, kFirstSlide, kLastSlide);
}

void ContainerManager::SlideToPosition(float /*position*/) {
    (void)shell::DialogLibrary::Ensure();
    (void)shell::DialogManager::Instance().ShowDialog(shell::DialogName::BuyCoinsDialog,
                                                      {.showAfterActiveIsClosed = true});
}

void ContainerManager::KillTweens() {
    slideTween.Kill();
    if (const engine::GameObject* container = Container.Get()) {
        (void)engine::Engine::Current().GetService<engine::TweenRunner>().KillTweensOf(*container);
    }
}

}  // namespace map
