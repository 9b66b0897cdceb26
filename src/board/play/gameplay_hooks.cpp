/*
 * Holds the one installed set of gameplay hooks and the default behaviour that overrides replace.
 * Current and Install share a single static slot that is never left empty.
 */
#include "board/play/gameplay_hooks.h"

#include "board/grid/cell.h"
#include "board/hints/shared_shiny_hint_animation.h"
#include "board/items/item.h"
#include "board/items/solid_color_item.h"
#include "board/items/special_item.h"
#include "board/level/level.h"
#include "board/motion/move_to_special_item_animation.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_makers.h"

#include <utility>

namespace board {
namespace {

// Created on first use, so Current works before anything has been installed.
std::unique_ptr<GameplayHooks>& Installed() {
    static std::unique_ptr<GameplayHooks> hooks = std::make_unique<GameplayHooks>();
    return hooks;
}

}  // namespace

void GameplayHooks::StartCollect(const CollectRequest& request) {
    if (request.level != nullptr) request.level->DecreaseGoal(request.type, true);
}

void GameplayHooks::PlayShine(engine::GameObject& spriteObject) {
    SharedShinyHintAnimation::Play(spriteObject);
}

void GameplayHooks::MoveToSpecialItem(Item& cube, Cell& target) {
    // Solid cubes get this extra step first; the slide below then runs for every kind of item, and
    // its result is not needed.
    if (auto* solid = dynamic_cast<SolidColorItem*>(&cube)) solid->MoveToSpecialItem(target);
    (void)MoveToSpecialItemAnimation::MoveTo(cube, target);
}

engine::Tween GameplayHooks::MoveToComboItem(Item& special, Cell& target) {
    return MoveToSpecialItemAnimation::MoveTo(special, target);
}

void GameplayHooks::StartAutoExplode(Item& combo, engine::Tween blocker) {
    // A combo that is not a SpecialItem is ignored.
    if (auto* special = dynamic_cast<SpecialItem*>(&combo)) special->StartAutoExplode(blocker);
}

GameplayHooks& GameplayHooks::Current() {
    return *Installed();
}

// Null is swapped for fresh defaults, which keeps the dereference in Current valid. The caller
// owns the returned hooks: dropping them destroys them, so references taken earlier from Current
// end there.
std::unique_ptr<GameplayHooks> GameplayHooks::Install(std::unique_ptr<GameplayHooks> hooks) {
    return std::exchange(Installed(), hooks ? std::move(hooks) : std::make_unique<GameplayHooks>());
}

}  // namespace board
