/*
 * Runs a jelly's life on the board and its growth into a neighbouring cell. PlayJellySpread takes
 * the target cell at once: it lifts out the item there, puts a new jelly in its place and starts a
 * tween together with a pooled JellyAnimatorWaiter. AnimationEnded is the one place that closes a
 * growth, whether it ran out, failed, or was cut short by a removal or a new level. _creatingJelly
 * is true between the two, and the handles to waiter, new jelly and swallowed item are held for
 * that time. The level's jelly manager is told of creation, explosion and removal.
 */
#include "items/jelly/jelly_item.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/item_description.h"
#include "board/core/item_factory.h"
#include "board/core/level.h"
#include "board/core/sprite_slot.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_makers.h"
#include "engine/util/log.h"
#include "items/effects/particle_templates.h"
#include "items/item_effects.h"
#include "items/item_templates.h"
#include "shell/pools/object_pool_extensions.h"

#include <utility>

namespace items {
namespace {

// The landing of an item on a jelly only wobbles it; it never breaks it.
constexpr float kNoCrash = -1.0f;

// Left and right share one effect; PlayJellySpread mirrors it when the target lies to the right.
ParticleTemplate CreationParticle(const board::Cell& from, const board::Cell& to) {
    if (to.Y() > from.Y()) return ParticleTemplate::JellyCreationUpParticle;
    if (to.Y() < from.Y()) return ParticleTemplate::JellyCreationDownParticle;
    return ParticleTemplate::JellyCreationSideParticle;
}

// The growing jelly's order over the spreading one's sprite: sideways just over it, upwards over
// the row above, downwards just under it.
int GrowthOrderOffset(const board::Cell& from, const board::Cell& to) {
    if (to.Y() > from.Y()) return JellyItem::kGrowUpOrderOffset;
    if (to.Y() < from.Y()) return JellyItem::kGrowDownOrderOffset;
    return JellyItem::kGrowSidewaysOrderOffset;
}

int GrowthDirection(const board::Cell& from, const board::Cell& to) {
    // Y grows upwards, so a target in row 4 seen from row 3 gives kUp. X is compared only within
    // one row.
    if (to.Y() > from.Y()) return JellyAnimatorWaiter::kUp;
    if (to.Y() < from.Y()) return JellyAnimatorWaiter::kDown;
    return to.X() < from.X() ? JellyAnimatorWaiter::kLeft : JellyAnimatorWaiter::kRight;
}

}  // namespace

void JellyItem::AfterPoolInit() {
    SpriteBasedItem::AfterPoolInit();
    _destroyed = false;
    _creatingJelly = false;
}

void JellyItem::OnItemCreated(board::Level& level) {
    SpriteBasedItem::OnItemCreated(level);
    // Paired with the Remove in OnBeforeRemove and OnBeforeNewLevel.
    level.JellyItemManager().Add(*this);
}

bool JellyItem::TryExplode() {
    if (!SpriteBasedItem::TryExplode()) return false;
    // The manager hears only of explosions the base class accepted.
    if (board::Level* level = CurrentLevel()) level->JellyItemManager().InformJellyExplode();
    return true;
}

void JellyItem::OnBeforeRemove() {
    // This jelly may itself still be growing out of another; that growth is closed first, then any
    // growth of its own.
    if (JellyItem* master = _spreadedBy.Get()) master->AnimationEnded();
    AnimationEnded();
    // Fetched before the base class's removal step and kept for the manager's Remove after it.
    board::Level* level = CurrentLevel();
    SpriteBasedItem::OnBeforeRemove();
    if (level != nullptr) level->JellyItemManager().Remove(*this);
    _destroyed = true;
}

void JellyItem::OnBeforeNewLevel() {
    // A growth still playing ends now: the item it swallowed belongs to the level going.
    AnimationEnded();
    if (board::Level* level = CurrentLevel()) level->JellyItemManager().Remove(*this);
    SpriteBasedItem::OnBeforeNewLevel();
}

void JellyItem::OnDestroy() {
    // Only the tween is stopped here; the waiter, the new jelly and the swallowed item are left
    // alone.
    if (_growth.IsActive()) _growth.Kill();
    _growth = {};
}

void JellyItem::PlayExplodeAudio() {
    PlayItemSound(shell::AudioTag::JellyBreak);
}

void JellyItem::PlayOnExplodeStartedAnimation() {
    PlayItemParticle(ParticleTemplate::JellyExplodeParticle, transform().Position());
}

void JellyItem::ReactToUpperFall() {
    if (board::FallListener* listener = GetFallListener()) listener->EndFall(kNoCrash);
}

void JellyItem::PlayJellySpread(board::Cell* target) {
    board::Cell* from = CurrentCell();
    board::Level* level = CurrentLevel();
    // One growth at a time: a second call while one is playing is ignored, as is a call on a jelly
    // already removed.
    if (_creatingJelly || _destroyed || target == nullptr || from == nullptr || level == nullptr) {
        return;
    }
    // Diagonal targets are refused: from (2,3), cell (3,3) passes while (3,4) differs in both and
    // returns.
    if (target->X() != from->X() && target->Y() != from->Y()) return;
    engine::GameObject* container = gameObject().Parent();
    if (container == nullptr) {
        engine::LogError("JellyItem: no item container to grow a jelly in");
        return;
    }
    PlayItemSound(shell::AudioTag::JellySpread);
    auto* waiter = shell::ObjectPoolExtensions::Spawn<JellyAnimatorWaiter>(JellyAnimatorTemplate());
    if (waiter != nullptr) {
        if (waiter->gameObject().Parent() != container) {
            waiter->gameObject().SetParent(container, false);
        }
        waiter->transform().SetPosition(transform().Position());
        waiter->SetMasterJelly(this);
        // Must be set before SetDirection starts the clip, whose first event at time 0 reads it.
        waiter->DisplaySortNo = GetSorting().Order + GrowthOrderOffset(*from, *target);
        waiter->HideIt();
        _jellyAnimatorWaiter = *waiter;
    }
    // Set before the steps that can fail, since AnimationEnded does nothing while this is false
    // and the failure path below relies on it to clean up.
    _creatingJelly = true;
    if (board::Item* swallowed = target->CurrentItem()) {
        // Taken off the cell now to make room for the new jelly, but removed only when the growth
        // ends, so it can stay in view until it is covered.
        swallowed->SetCurrentCell(nullptr);
        _itemToBeDestoyedAtAnimationEnd = *swallowed;
    }
    board::ItemFactory factory;
    factory.SetItemContainer(*container);
    factory.SetCurrentLevel(level);
    auto* grown = dynamic_cast<JellyItem*>(
        factory.CreateItem({board::ItemType::Jelly, board::TiledEditorId::Jelly}));
    if (grown == nullptr) {
        engine::LogError("JellyItem: the factory made no jelly to grow into ", target->ToString());
        // Gives the waiter back and removes the swallowed item, which has already left its cell.
        AnimationEnded();
        return;
    }
    _newJelly = *grown;
    // Lets the new jelly end this growth from its own OnBeforeRemove if it is removed halfway.
    grown->_spreadedBy = *this;
    grown->transform().SetPosition(transform().Position());
    // The new jelly belongs to the target cell from here on, though it is still drawn over the old
    // one and only slides across.
    grown->SetCurrentCell(target);
    engine::GameObject& root = grown->RelativeContainer();
    root.transform().SetLocalScale({kGrowthStartScale, kGrowthStartScale, 1.0f});
    board::BoardUpward::PlayParticle({.name = RowOf(CreationParticle(*from, *target)).name,
                                      .position = target->GetFrozenPosition(),
                                      .mirrored = target->X() > from->X()});
    if (board::SpriteSlot* growing = grown->CurrentSpriteRenderer()) {
        // Kept so that AnimationEnded can undo the raised sorting set on the next line.
        _grownSorting = growing->GetSorting();
        growing->SetSorting({board::DefinedSortingsExtensions::MechanicsLayerId(),
                             GetSorting().Order + GrowthOrderOffset(*from, *target)});
    }

    const engine::Handle<JellyItem> self(*this);
    // The move and the scale run side by side for kGrowthSeconds, the same length as the waiter's
    // clip. The object is moved while its inner root is scaled.
    _growth = engine::MakeSequence();
    _growth
        .Append(engine::MoveTween(grown->gameObject(), target->GetFrozenPosition(), kGrowthSeconds)
                    .SetEase(engine::AutoEaseType::QuadOut))
        .Join(engine::ScaleTween(root, 1.0f, kGrowthSeconds).SetEase(engine::AutoEaseType::BackOut))
        .BindTo(gameObject());
    if (JellyAnimatorWaiter* growth = _jellyAnimatorWaiter.Get()) {
        // Its end event ends the growth.
        growth->SetDirection(GrowthDirection(*from, *target));
    } else {
        _growth.OnComplete([self] {
            if (JellyItem* jelly = self.Get()) {
                // Cleared first, so AnimationEnded finds no active sequence and does not kill this
                // one from inside its own completion.
                jelly->_growth = {};
                jelly->AnimationEnded();
            }
        });
    }
}

// Can be called at any time and more than once: the flag is cleared before anything else, and each
// handle is emptied as it is taken, so a call that comes back in while this runs returns at once.
void JellyItem::AnimationEnded() {
    if (!_creatingJelly) return;
    _creatingJelly = false;
    if (_growth.IsActive()) _growth.Kill();
    _growth = {};
    if (JellyAnimatorWaiter* growth = std::exchange(_jellyAnimatorWaiter, {}).Get()) {
        growth->SetDirection(JellyAnimatorWaiter::kEnded);
        // The link is cut before recycling, so a pooled waiter no longer points to this jelly.
        growth->SetMasterJelly(nullptr);
        growth->HideIt();
        shell::ObjectPoolExtensions::Recycle(&growth->gameObject());
    }
    if (JellyItem* grown = std::exchange(_newJelly, {}).Get()) {
        grown->_spreadedBy = {};
        if (board::Cell* cell = grown->CurrentCell()) {
            // A growth cut short leaves the jelly between two cells and below full size, so
            // position and scale are set outright and not left to the tween.
            grown->transform().SetPosition(cell->GetFrozenPosition());
        }
        // Grown, it sorts by its row again.
        if (_grownSorting) grown->ChangeSorting(*std::exchange(_grownSorting, {}));
        grown->RelativeContainer().transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    board::Item* swallowed = std::exchange(_itemToBeDestoyedAtAnimationEnd, {}).Get();
    // A pooled item the level's teardown recycled already is not ours to remove again.
    if (swallowed != nullptr && !swallowed->ReCycled()) {
        // Comes before RemoveSelf, so that being swallowed is not scored.
        swallowed->PreventRaiseScore();
        swallowed->RemoveSelf();
    }
}

board::Item* MakeJellyItem(const board::ItemDescription& /*description*/,
                           engine::GameObject& container) {
    // The tile is not read: jellies share one template and one sprite.
    return SpawnSpriteItem<JellyItem>("JellyItem", kJellySprite, container);
}

}  // namespace items
