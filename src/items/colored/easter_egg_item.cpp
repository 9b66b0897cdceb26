/*
 * Runs an egg that must be given a colour before it can explode. An uncoloured egg takes its
 * colour from a neighbouring cube blast, or draws one when hit directly; after that a neighbour's
 * blast must match. ChangeColor hides the sprite and starts a clock, which Update follows to play
 * the burst and then reveal the new look. The matching rules use the new colour at once, without
 * waiting for that animation.
 */
#include "items/colored/easter_egg_item.h"

#include "board/core/item_description.h"
#include "board/core/level.h"
#include "board/core/sprite_slot.h"
#include "board/kinds/tiled_editor_id.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "items/item_effects.h"
#include "items/item_templates.h"
#include "items/layer_sprites.h"

namespace items {
namespace {

// The colour an egg takes when its draw gives none: the level is expected to refill with cubes.
constexpr board::MatchType kFallbackColor = board::MatchType::Blue;

}  // namespace

void EasterEggItem::AfterPoolInit() {
    SpriteBasedItem::AfterPoolInit();
    _coloredFrame = kNeverFrame;
    _changeStartedAt = -1.0;
    _burstPlayed = false;
}

void EasterEggItem::Update() {
    if (_changeStartedAt < 0.0) return;
    const double elapsed = engine::Time::Now() - _changeStartedAt;
    // The flag keeps the burst to one per change. If a long frame passes both times, the burst
    // still starts before the sprite is revealed below.
    if (!_burstPlayed && elapsed >= kBurstDelaySeconds) {
        _burstPlayed = true;
        const board::SpriteSlot* sprite = CurrentSpriteRenderer();
        board::BoardUpward::PlayParticle(
            {.name = RowOf(ParticleTemplate::EasterEggTransformExplosion).name,
             .position = transform().Position() + kBurstOffset,
             .colorType = board::CubeItemType(_effectiveType),
             .parent = this,
             .sortFrom = (sprite != nullptr ? sprite->GetSorting().Order : 0) + kBurstOrderAbove});
    }
    if (elapsed >= kTransformationSeconds) {
        _changeStartedAt = -1.0;
        if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
            engine::Color color = sprite->Color();
            color.a = 1.0f;
            sprite->SetColor(color);
        }
    }
}

// Although const and phrased as a question, this colours an uncoloured egg, so calling it has a
// lasting effect. A red blast makes the egg red and returns true; a blue one after it is refused.
bool EasterEggItem::CanExplodeDueToExplodeInNeigbour(board::MatchType source) const {
    if (_effectiveType != board::MatchType::None) return source == _effectiveType;
    if (!board::IsCubeColor(source)) return false;
    _coloredFrame = engine::Time::FrameCount();
    ChangeColor(source);
    return true;
}

bool EasterEggItem::TryExplode() {
    if (!Item::TryExplode()) return false;
    // Tested before the colour, because an egg coloured by a neighbour in this frame already has
    // one and would otherwise explode at once. Coloured in frame 50, it can explode from frame 51.
    if (_coloredFrame == engine::Time::FrameCount()) return false;
    if (_effectiveType != board::MatchType::None) return true;
    // A direct hit on an uncoloured egg is spent on giving it a colour.
    ChangeColor(DrawColor());
    return false;
}

board::MatchType EasterEggItem::DrawColor() const {
    board::Level* level = CurrentLevel();
    if (level == nullptr) return kFallbackColor;
    const auto group = level->CurrentItemGroups.find(board::GroupId::Group1);
    if (group == level->CurrentItemGroups.end() || !group->second.HasAvailableItemTypes()) {
        return kFallbackColor;
    }
    const board::MatchType color = board::CubeColorOf(group->second.GetRandomItemType());
    // A drawn item type may have no cube colour, which would not fit the egg's sprites.
    return board::IsCubeColor(color) ? color : kFallbackColor;
}

void EasterEggItem::ChangeColor(board::MatchType color) const {
    _effectiveType = color;
    // Later calls still set the colour but skip the sound, sprite and clock.
    if (_colorChangeShown) return;
    _colorChangeShown = true;
    PlayItemSound(shell::AudioTag::EasterEggTransform);
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        // Entry 0 is the uncoloured egg, so colour 2 uses entry 3.
        sprite->SetSpritePath(LibrarySet(
            board::LibrarySpriteSet::EasterEggSprites)[static_cast<std::size_t>(color) + 1]);
        // Hidden behind its burst until the change has played.
        engine::Color hidden = sprite->Color();
        hidden.a = 0.0f;
        sprite->SetColor(hidden);
    }
    _changeStartedAt = engine::Time::Now();
    _burstPlayed = false;
}

board::CollectRequest EasterEggItem::GetCollectItem() {
    board::CollectRequest request = SpriteBasedItem::GetCollectItem();
    request.position = SpritePosition();
    const int entry = board::IsCubeColor(_effectiveType) ? static_cast<int>(_effectiveType) + 1 : 0;
    request.sprite = board::InSet(board::LibrarySpriteSet::EasterEggSprites, entry);
    return request;
}

void EasterEggItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::EasterEggExplode);
}

void EasterEggItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::EasterEggExplosion, transform().Position(), _effectiveType);
}

board::Item* MakeEasterEggItem(const board::ItemDescription& /*description*/,
                               engine::GameObject& container) {
    return SpawnSpriteItem<EasterEggItem>(
        "EasterEggItem", LibrarySet(board::LibrarySpriteSet::EasterEggSprites).front(), container);
}

}  // namespace items
