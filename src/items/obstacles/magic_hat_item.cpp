/*
 * Turns each counted hit on the hat into a carrot for the goal without ever giving the hat up. A
 * hit passes the base check and the goal check, then starts a timed routine that squashes the hat,
 * bursts the particle and requests the carrot's flight. Apart from that, the hat keeps two orders:
 * the row's sorting, which it reports, and the raised order of its sprite, which stacking may
 * change.
 */
#include "items/obstacles/magic_hat_item.h"

#include "board/core/defined_sorting.h"
#include "board/core/effect_requests.h"
#include "board/core/item_description.h"
#include "board/core/level.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_makers.h"
#include "items/effects/particle_templates.h"
#include "items/item_effects.h"
#include "items/item_templates.h"

namespace items {
namespace {

// The throw: the hat squashes down and springs back as the carrot leaves.
constexpr float kThrowSquash = 0.85f;

}  // namespace

bool MagicHatItem::CanGenerateScoreOnEachTryExplode() const {
    const board::Level* level = CurrentLevel();
    return level != nullptr && level->CanBeCollected(board::ItemType::Carrot);
}

bool MagicHatItem::TryExplode() {
    // The base check comes first, so a hit it refuses throws no carrot and adds no score.
    if (!Item::TryExplode()) return false;
    board::Level* level = CurrentLevel();
    if (level == nullptr || !level->CanBeCollected(board::ItemType::Carrot)) return false;
    StartCollect();
    // A blast beside it or a special item adds the hat's score to its own instead.
    if (CanRaiseScore()) {
        board::BoardUpward::RaiseScore(level, kScore, transform().Position(),
                                       board::MatchType::None);
    }
    return false;
}

void MagicHatItem::StartCollect() {
    StartRoutine(Throw());
}

// Runs beside the tween, not after it: the burst comes at 0.12 seconds, when the squash is
// deepest, and the carrot leaves at 0.15, while the hat is still springing back until 0.24.
engine::Routine MagicHatItem::Throw() {
    StopOtherAnimations();
    PlayItemSound(shell::AudioTag::ItemMagichat);
    engine::GameObject& root = RelativeContainer();
    engine::MakeSequence()
        .Append(engine::ScaleTween(root, {1.0f / kThrowSquash, kThrowSquash, 1.0f}, kThrowSeconds))
        .Append(engine::ScaleTween(root, 1.0f, kThrowSeconds))
        .BindTo(root);
    co_await engine::WaitSeconds{kThrowSeconds};
    PlayItemParticle(ParticleTemplate::MagicHatExplosion, transform().Position());
    co_await engine::WaitSeconds{kCarrotDelaySeconds};
    FlyCarrot();
}

void MagicHatItem::FlyCarrot() {
    board::Level* level = CurrentLevel();
    // The level is looked up again because the routine has waited since the hit, and the hat may
    // no longer have one.
    if (level == nullptr) return;
    board::RequestCollect(
        {.level = level,
         .type = board::ItemType::Carrot,
         .sorting = board::DefinedSortingsExtensions::GetSorting(board::DefinedSorting::Collecting),
         .cell = CurrentCell(),
         .position = transform().Position(),
         .sprite = board::Named(board::LibrarySprite::CarrotCollectingImage),
         .trail = RowOf(ParticleTemplate::CarrotTrailParticle).name});
}

void MagicHatItem::ChangeSorting(board::Sorting sorting) {
    _sorting = sorting;
    if (board::SpriteSlot* sprite = CurrentSpriteRenderer()) {
        // A row order of 40 puts the sprite at 170, while `GetSorting` still answers 40.
        sprite->SetSorting({sorting.LayerId, sorting.Order + kSpriteOrderOffset});
    }
}

// Reads the order the hat above has now, so a column must be stacked from the top down: 170, 171,
// 172. A later `ChangeSorting` puts the sprite back on its row's order and undoes this.
void MagicHatItem::StackUnder(const board::Item& above) {
    const auto* hat = dynamic_cast<const MagicHatItem*>(&above);
    board::SpriteSlot* sprite = CurrentSpriteRenderer();
    if (hat == nullptr || sprite == nullptr) return;
    sprite->SetSortingOrder(hat->SpriteOrder() + 1);
}

int MagicHatItem::SpriteOrder() const {
    const board::SpriteSlot* sprite = CurrentSpriteRenderer();
    return sprite != nullptr ? sprite->GetSorting().Order : _sorting.Order + kSpriteOrderOffset;
}

board::Item* MakeMagicHatItem(const board::ItemDescription& /*description*/,
                              engine::GameObject& container) {
    return SpawnSpriteItem<MagicHatItem>("MagicHatItem", kMagicHatSprite, container);
}

}  // namespace items
