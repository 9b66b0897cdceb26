#pragma once
#include "board/core/goal.h"
#include "engine/core/object.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace dialogs {

// The x of slot `index` in a row of `count` goals spaced `spacing` apart about the middle.
[[nodiscard]] constexpr float GoalSlotX(int index, int count, float spacing) {
    return static_cast<float>(count - 1) * -(spacing / 2.0f) + static_cast<float>(index) * spacing;
}

// Shows a slot per goal (as many as there are slots) at its x, keeping its y and z, and hides the
// rest; `fill` dresses each shown slot.
void LayOutGoalSlots(std::span<const engine::Handle<engine::GameObject>> slots,
                     std::span<const board::Goal> goals, float spacing,
                     const std::function<void(std::size_t slot, const board::Goal& goal)>& fill);

// The goal's picture on `icon`, `scale` times the picture's own goal scale; an unknown goal keeps
// the icon empty.
void ShowGoalIcon(engine::SpriteRenderer& icon, const board::Goal& goal, float scale = 1.0f);

}  // namespace dialogs
