/*
 * Lays a row of goals over slot objects built beforehand, and dresses a goal's icon.
 * LayOutGoalSlots settles which slots show and where, and leaves their contents to the callback.
 */
#include "dialogs/goal_slots.h"

#include "board/panel/image_library.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace dialogs {

void LayOutGoalSlots(std::span<const engine::Handle<engine::GameObject>> slots,
                     std::span<const board::Goal> goals, float spacing,
                     const std::function<void(std::size_t slot, const board::Goal& goal)>& fill) {
    const std::size_t count = std::min(goals.size(), slots.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        engine::GameObject* object = slots[slot].Get();
        // A slot that is gone is skipped but still counted, so the others keep their places.
        if (object == nullptr) continue;
        object->SetActive(slot < count);
        if (slot >= count) continue;
        engine::Vec3 at = object->transform().LocalPosition();
        // With a spacing of 0.9, three goals land at -0.9, 0 and 0.9, and two at -0.45 and 0.45.
        at.x = GoalSlotX(static_cast<int>(slot), static_cast<int>(count), spacing);
        object->transform().SetLocalPosition(at);
        if (fill) fill(slot, goals[slot]);
    }
}

void ShowGoalIcon(engine::SpriteRenderer& icon, const board::Goal& goal, float scale) {
    board::ImageLibrary* images = board::ImageLibrary::Instance();
    if (images == nullptr) {
        // Run-long: later scenes find it already made.
        images = &engine::CreateGameObject("ImageLibrary").AddComponent<board::ImageLibrary>();
    }
    // Without a picture the icon's sprite is left as it was; the scale is set either way.
    if (const std::optional<engine::Sprite> sprite = images->GetGoalSpriteByItemType(goal.Type()))
        icon.SetSprite(*sprite);
    icon.transform().SetLocalScale(scale * board::ImageLibrary::GoalImageScale(goal.Type()));
}

}  // namespace dialogs
