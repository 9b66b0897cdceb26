/*
 * Runs the blast of two merged disco balls: a glow builds up, then rings of cells are hit one
 * after another and their points are summed into one score. ExplodeCells pauses falls through
 * _gravity, passes the cells to HitRingCell, gives the holds back and leaves the removal to
 * WaitForAnimationComplete. If the combo is removed or disabled earlier, ReleaseHolds gives back
 * what is still held.
 */
#include "items/combos/double_disco_ball_item.h"

#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/grid_extensions.h"
#include "board/core/sprite_slot.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_makers.h"
#include "items/effects/particle_templates.h"

#include <map>
#include <vector>

namespace items {

void DoubleDiscoBallItem::OnBeforeRemove() {
    SpecialItem::OnBeforeRemove();
    ReleaseHolds();
}

void DoubleDiscoBallItem::OnDisable() {
    ReleaseHolds();
}

void DoubleDiscoBallItem::ReleaseHolds() {
    _gravity.Release();
    _merge.AcceptFallsInGroup();
}

// Returns the points gained, 0 for an empty cell. The flag is set around the hit only, so a
// special item that survives it is not left with the flag on.
int DoubleDiscoBallItem::HitRingCell(board::Cell& cell) {
    if (!cell.HasItem()) return 0;
    auto* special = dynamic_cast<board::SpecialItem*>(cell.CurrentItem());
    // The hit may remove it at once: the flag is cleared only on an item still there.
    const engine::Handle<board::SpecialItem> held =
        special != nullptr ? engine::Handle<board::SpecialItem>(*special)
                           : engine::Handle<board::SpecialItem>();
    if (special != nullptr) special->SetSpecialItemCanOnlyExplodeSelf(true);
    const int gained = ExplodeForScore(&cell);
    // An item can be gone in three ways: its handle is empty, it is back in the pool, or its
    // object is waiting to be destroyed. In none of them is the flag touched.
    if (board::SpecialItem* still = held.Get();
        still != nullptr && !still->ReCycled() && !still->gameObject().IsDestroyRequested()) {
        still->SetSpecialItemCanOnlyExplodeSelf(false);
    }
    return gained;
}

engine::Routine DoubleDiscoBallItem::ExplodeCells() {
    board::BoardUpward::PlaySound(shell::AudioTag::ComboDiscoDisco, shell::PlayMode::Frame);
    const board::Cell* own = CurrentCell();
    const board::Grid* grid = own != nullptr ? own->CurrentGrid() : nullptr;
    // Checked before gravity is held, so this early way out has only the removal to do.
    if (grid == nullptr) {
        RemoveSelf();
        co_return;
    }
    const engine::Vec3 position = own->GetFrozenPosition();
    // Collected by ring number before the build-up and kept as handles: a cell that is gone by the
    // time its ring comes up is skipped.
    const std::map<int, std::vector<engine::Handle<board::Cell>>> rings =
        board::GridExtensions::GetCircles(*grid, *own);
    int score = GetScore();
    co_await engine::NextFrame{};

    if (engine::GameObject* container = ExplodeContainer.Get()) container->SetActive(true);
    if (board::SpriteSlot* background = BackgroundSprite.Get()) {
        const engine::Rect view = engine::MainCamera().WorldBounds();
        engine::GameObject& glow = background->gameObject();
        glow.SetActive(true);
        glow.transform().SetLocalScale({view.width, view.height, 1.0f});
        // Starts fully transparent, as the tween below fades from the slot's current colour up to
        // 0.6.
        background->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        const engine::Handle<board::SpriteSlot> slot(*background);
        engine::AlphaTween([slot] { return slot ? slot->Color() : engine::Color::White(); },
                           [slot](engine::Color color) {
                               if (board::SpriteSlot* sprite = slot.Get()) sprite->SetColor(color);
                           },
                           kGlowAlpha, kGlowInSeconds)
            .SetEase(engine::AutoEaseType::Linear)
            .BindTo(glow);
    }
    _gravity = board::EffectHolds(CurrentLevel());
    _gravity.HoldFallBlocker();
    co_await engine::WaitSeconds{kBuildUpSeconds};

    board::BoardUpward::PlayParticle(
        {.name = RowOf(ParticleTemplate::DiscoExplodeParticle).name, .position = position});
    board::BoardUpward::PlayParticle(
        {.name = RowOf(ParticleTemplate::ComboCreationParticle).name, .position = position});
    if (board::SpriteSlot* background = BackgroundSprite.Get()) {
        engine::GameObject& glow = background->gameObject();
        const engine::Handle<board::SpriteSlot> slot(*background);
        // Neither tween is awaited; both run on under the rings. The wait before the rings, the
        // ring passes and the final delay come to 0.11 + 1.1 + 0.5 = 1.71 seconds, just over the
        // 1.7 second fade, so the glow is out by the time the combo goes.
        engine::ScaleTween(glow, glow.transform().LocalScale() * kGlowOutScale, kGlowOutSeconds)
            .SetEase(engine::AutoEaseType::Linear)
            .BindTo(glow);
        engine::AlphaTween([slot] { return slot ? slot->Color() : engine::Color::White(); },
                           [slot](engine::Color color) {
                               if (board::SpriteSlot* sprite = slot.Get()) sprite->SetColor(color);
                           },
                           0.0f, kGlowOutSeconds)
            .SetEase(engine::AutoEaseType::Linear)
            .BindTo(glow);
    }
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) sprite->SetEnabled(false);
    co_await engine::WaitSeconds{kRingSeconds};

    // A ring number with no entry in the map still takes its wait, so the length stays the same:
    // ten waits for eleven passes, none after the last.
    for (int ring = 0; ring < kRingPasses; ++ring) {
        if (const auto it = rings.find(ring); it != rings.end()) {
            for (const engine::Handle<board::Cell>& handle : it->second) {
                if (board::Cell* cell = handle.Get()) score += HitRingCell(*cell);
            }
        }
        if (ring + 1 < kRingPasses) co_await engine::WaitSeconds{kRingSeconds};
    }
    board::BoardUpward::RaiseScore(CurrentLevel(), score, position, board::MatchType::None);
    // Given back here rather than at removal, so the board can move on during the last half
    // second.
    _merge.AcceptFallsInGroup();
    _gravity.Release();
    if (gameObject().ActiveInHierarchy()) {
        StartRoutine(WaitForAnimationComplete());
    } else {
        RemoveSelf();
    }
}

engine::Routine DoubleDiscoBallItem::WaitForAnimationComplete() {
    co_await engine::WaitSeconds{kAnimationCompleteSeconds};
    RemoveSelf();
}

}  // namespace items
