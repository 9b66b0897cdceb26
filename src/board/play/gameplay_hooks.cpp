#include "board/play/gameplay_hooks.h"

#include <utility>

#include "board/grid/cell.h"
#include "board/hints/shared_shiny_hint_animation.h"
#include "board/items/item.h"
#include "board/level/level.h"
#include "board/items/solid_color_item.h"
#include "board/items/special_item.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_makers.h"

namespace board {
namespace {

std::unique_ptr<GameplayHooks>& Installed() {
    static std::unique_ptr<GameplayHooks> hooks = std::make_unique<GameplayHooks>();
    return hooks;
}

constexpr float kMergeSlideSeconds = 0.15f;
constexpr float kComboMergeSeconds = 0.3f;

}  // namespace

void GameplayHooks::StartCollect(const CollectRequest& request) {
    if (request.level != nullptr) request.level->DecreaseGoal(request.type, true);
}

void GameplayHooks::PlayShine(engine::GameObject& spriteObject) {
    SharedShinyHintAnimation::Play(spriteObject);
}

void GameplayHooks::MoveToSpecialItem(Item& cube, Cell& target) {
    if (auto* solid = dynamic_cast<SolidColorItem*>(&cube)) solid->MoveToSpecialItem(target);
    const engine::Handle<Item> self(cube);
    engine::MoveTween(cube.gameObject(), target.GetFrozenPosition(), kMergeSlideSeconds)
        .SetEase(engine::AutoEaseType::QuadIn)
        .OnComplete([self] {
            if (Item* item = self.Get(); item != nullptr && !item->ReCycled()) item->RemoveSelf();
        });
}

engine::Tween GameplayHooks::MoveToComboItem(Item& special, Cell& target) {
    const engine::Handle<Item> self(special);
    return engine::MoveTween(special.gameObject(), target.GetFrozenPosition(), kComboMergeSeconds)
        .SetEase(engine::AutoEaseType::BackIn)
        .BindTo(special.gameObject())
        .OnComplete([self] {
            if (Item* item = self.Get(); item != nullptr && !item->ReCycled()) item->RemoveSelf();
        });
}

void GameplayHooks::StartAutoExplode(Item& combo, engine::Tween blocker) {
    if (auto* special = dynamic_cast<SpecialItem*>(&combo)) special->StartAutoExplode(blocker);
}

GameplayHooks& GameplayHooks::Current() {
    return *Installed();
}

std::unique_ptr<GameplayHooks> GameplayHooks::Install(std::unique_ptr<GameplayHooks> hooks) {
    return std::exchange(Installed(), hooks ? std::move(hooks) : std::make_unique<GameplayHooks>());
}

}  // namespace board
