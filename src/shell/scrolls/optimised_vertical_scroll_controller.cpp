/*
 * Switches added objects on or off each frame by their y within the window.
 */
#include "shell/scrolls/optimised_vertical_scroll_controller.h"

#include "engine/core/game_object.h"

namespace shell {

void OptimisedVerticalScrollController::AfterUpdate() {
    if (!ShouldOptimise) return;
    const float offset = ContentY();
    for (const auto& handle : _contents) {
        engine::GameObject* object = handle.Get();
        if (object == nullptr) continue;
        const float y = object->transform().LocalPosition().y + offset;
        // With the default window, an object at y -14 shows once the content passes 4.
        const bool inside = y > _min && y < _max;
        if (object->ActiveSelf() != inside) object->SetActive(inside);
    }
}

}  // namespace shell
