/*
 * Handles a coloured cube's sprite, tap highlight, match hint, removal and slide into a special
 * item. SetupItem clears what an earlier use left behind before it sets type, colour and sprite,
 * and RemoveSelf ends that use by handing the object to the recycler or destroying it.
 * ShowColorSprite reads _currentMatchType, so the colour has to be set before it is called.
 */
#include "board/core/solid_color_item.h"

#include "board/core/board_sprites.h"
#include "board/core/cell.h"
#include "board/core/constants.h"
#include "board/core/shared_shiny_hint_animation.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_makers.h"

namespace board {
namespace {

constexpr int kAnvilBurstCount = 2;

}  // namespace

void SolidColorItem::OnBeforeRemove() {
    SpriteBasedItem::OnBeforeRemove();
    _currentMoveToSpecialItemAnimation.ResetMe();
}

void SolidColorItem::RemoveSelf() {
    // Runs ahead of both exits, so the merge motion is reset before the recycler gets the object.
    OnBeforeRemove();
    if (_recycler) {
        _recycler(gameObject());
    } else {
        engine::Destroy(gameObject());
    }
}

void SolidColorItem::PlayOnExplodeStartedAnimation() {
    const bool anvil = ToBeExplodedBy() == ExplodeReason::Anvil;
    // An anvil hit plays without smoke and with a burst count of 2; other reasons pass smoke and a
    // count of 0.
    BoardUpward::PlayParticle({.name = kParticleSolidColorExplosion,
                               .position = transform().Position() + Constants::LocalCenterOfCube,
                               .colorType = _itemType,
                               .smoke = !anvil,
                               .burstCount = anvil ? kAnvilBurstCount : 0});
}

void SolidColorItem::ShowMatchHint() {
    SpriteSlot* renderer = CurrentSpriteRenderer();
    // Without a sprite renderer the shine goes on the cube's own object.
    SharedShinyHintAnimation::Play(renderer != nullptr ? renderer->gameObject() : gameObject());
}

void SolidColorItem::ShowCurrentlyUnderTap() {
    SpriteSlot* renderer = CurrentSpriteRenderer();
    if (renderer == nullptr) return;
    // Only one highlight may run at a time, since two tweens would both write the sprite's colour.
    KillHighlightTween();
    // The tween's callbacks hold handles, so they can run after the sprite or cube has gone: the
    // getter then answers white and the setter does nothing.
    const engine::Handle<SpriteSlot> sprite(*renderer);
    const engine::Handle<SolidColorItem> self(*this);
    _highlightTween = engine::ColorTween(
                          [sprite] {
                              const SpriteSlot* slot = sprite.Get();
                              return slot != nullptr ? slot->Color() : engine::Color::White();
                          },
                          [sprite](engine::Color color) {
                              if (SpriteSlot* slot = sprite.Get()) slot->SetColor(color);
                          },
                          _highlightColor, kHighlightSeconds)
                          .SetEase(engine::AutoEaseType::ExpoIn)
                          .BindTo(renderer->gameObject())
                          .OnComplete([self] {
                              if (SolidColorItem* item = self.Get()) item->RemoveHighlightTween();
                          });
}

void SolidColorItem::HideCurrentlyUnderTap() {
    // The tween has to end first, or its next step would paint over the white set below.
    KillHighlightTween();
    if (SpriteSlot* renderer = CurrentSpriteRenderer()) renderer->SetColor(engine::Color::White());
}

void SolidColorItem::Paint(MatchType color) {
    if (!IsCubeColor(color)) return;
    // Type and match colour change together, so GetItemType and GetMatchType keep agreeing.
    _itemType = CubeItemType(color);
    _currentMatchType = color;
    ShowColorSprite();
}

void SolidColorItem::SetupItem(ItemType type) {
    // Has to come first, because the reset puts the match colour back to None and would wipe one
    // set earlier.
    ResetAfterPool();
    _itemType = type;
    if (IsCubeItemType(type)) {
        _currentMatchType = CubeColorOf(type);
    }
    ShowColorSprite();
}

void SolidColorItem::ResetAfterPool() {
    KillHighlightTween();
    StopOtherAnimations();
    if (SpriteSlot* glow = GlowSpriteRenderer()) glow->SetEnabled(true);
    _currentMatchType = MatchType::None;
}

engine::Tween SolidColorItem::MoveToSpecialItem(Cell& target) {
    StopOtherAnimations();
    if (SpriteSlot* renderer = CurrentSpriteRenderer()) {
        // The offset is added to the current order, so merging cubes keep their order among
        // themselves: 30 and 45 become 1630 and 1645. The glow takes the fixed order 1600 instead.
        renderer->SetSortingOrder(renderer->GetSorting().Order + kMergeSortingOffset);
    }
    if (SpriteSlot* glow = GlowSpriteRenderer()) {
        glow->SetEnabled(true);
        glow->SetSortingOrder(kGlowSortingOrder);
    }
    return _currentMoveToSpecialItemAnimation.MoveTo(*this, target);
}

void SolidColorItem::KillHighlightTween() {
    if (_highlightTween.IsActive()) _highlightTween.Kill();
    _highlightTween = {};
}

void SolidColorItem::ShowColorSprite() {
    if (SpriteSlot* renderer = CurrentSpriteRenderer()) {
        renderer->SetSpritePath(CubeSprite(_currentMatchType));
    }
}

}  // namespace board
