/*
 * Carries the behaviour shared by whatever sits on a cell: the link to its cell, its count on the
 * level, explosion, collection, the wrong-move shake and falls. StartExplode and StartCollect both
 * settle running animations, play their effects and end in RemoveSelf, which runs OnBeforeRemove
 * before the object is destroyed. OnItemCreated raises the level's count and OnBeforeRemove takes
 * it back, with _createByFactory pairing the two. Pooled items live several lives, so
 * AfterPoolInit must clear what the last one left.
 */
#include "board/core/item.h"

#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/effect_requests.h"
#include "board/core/fall_animation.h"
#include "board/core/fall_listener.h"
#include "board/core/fall_manager.h"
#include "board/core/item_capabilities.h"
#include "board/core/level.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"

#include <memory>
#include <utility>

namespace board {
namespace {

// The wrong-move shake: a quick double wobble with a small squash.
constexpr float kShakeDegrees = 15.0f;
constexpr float kShakeSquash = 0.93f;
constexpr float kShakeShortSeconds = 0.035f;
constexpr float kShakeLongSeconds = 0.07f;

}  // namespace

Cell* Item::CurrentCell() const {
    return _currentCell.Get();
}

// _currentCell is written before either cell is told, so a call back into this method with the
// same cell stops at the equality check instead of looping.
void Item::SetCurrentCell(Cell* cell) {
    Cell* old = _currentCell.Get();
    if (old == cell) return;
    _currentCell = cell;
    // The old cell is cleared only while it still names this item; it may already hold another
    // one, which must stay.
    if (old != nullptr && old->CurrentItem() == this) old->SetCurrentItem(nullptr);
    if (cell != nullptr) cell->SetCurrentItem(this);
    OnCellChanged();
}

void Item::OnBeforeRemove() {
    // Handlers may unsubscribe or subscribe again while they run.
    std::vector<CleanUpHandler> handlers = std::exchange(_cleanUpResources, {});
    // The batch was moved out first, so each handler fires once, and one subscribed during the
    // loop waits in the new list for a later removal.
    for (CleanUpHandler& entry : handlers) {
        if (entry.handler) entry.handler();
    }
    FallManager::StartRunning();
    // The flag allows one decrease per OnItemCreated: a second call, or an item that was never
    // counted, leaves the level's count alone. After OnBeforeNewLevel there is no level to tell,
    // but the flag is still cleared.
    if (_createByFactory) {
        if (_currentLevel != nullptr) _currentLevel->DecreaseItemCount(GetItemType());
        _createByFactory = false;
    }
    // Every removed item reads as absent, counted by the factory or not.
    _reCycled = true;
}

void Item::AfterPoolInit() {
    _reCycled = false;
    _filledNewly = false;
    _isFalling = false;
    // Back to "never", or a hit frame from the last life could refuse a hit in this one.
    _latestExplode = kNeverFrame;
    _masterItemExplode = kNeverFrame;
    _canRaiseScoreOnExplode = true;
    // A pooled item may come back with the shadow it showed on its last board.
    if (IShadowCaster* shadow = GetShadowCaster()) shadow->HideShadow();
}

void Item::OnItemCreated(Level& level) {
    _currentLevel = &level;
    level.IncreaseItemCount(GetItemType());
    level.StopRefillIfNeeded(GetItemType());
    _createByFactory = true;
}

// An item taken off its cell keeps its last sorting. On a cell the order follows the row, and the
// shadow goes one below: item order 40 puts the shadow at 39.
void Item::OnCellChanged() {
    const Cell* cell = CurrentCell();
    if (cell == nullptr) return;
    const Sorting sorting = DefinedSortingsExtensions::GetItemSorting(cell->Y());
    ChangeSorting(sorting);
    if (IShadowCaster* shadow = GetShadowCaster()) {
        shadow->SetShadowSorting({sorting.LayerId, sorting.Order - 1});
    }
}

// If two blasts reach the item in frame 120, the first stores 120 and gets true, the second finds
// 120 and gets false; a hit in frame 121 counts again.
bool Item::TryExplode() {
    const std::int64_t frame = engine::Time::FrameCount();
    if (_latestExplode == frame) return false;
    _latestExplode = frame;
    return true;
}

// RemoveSelf comes last because the particle still reads the item's position.
void Item::StartExplode() {
    StopOtherAnimations();
    PlayExplodeAudio();
    PlayOnExplodeStartedAnimation();
    RemoveSelf();
}

void Item::RemoveSelf() {
    OnBeforeRemove();
    engine::Destroy(gameObject());
}

// With the level pointer gone, a later removal no longer touches that level's item count.
void Item::OnBeforeNewLevel() {
    _currentLevel = nullptr;
}

CollectRequest Item::GetCollectItem() {
    return {_currentLevel, GetItemType(), GetSorting(), CurrentCell(), transform().Position()};
}

void Item::StartCollect() {
    StopOtherAnimations();
    // The request is built after a running fall has been ended, so it carries the settled
    // position, and before RemoveSelf, while the item still has its cell.
    RequestCollect(GetCollectItem());
    PlayExplodeAudio();
    PlayOnExplodeStartedAnimation();
    RemoveSelf();
}

void Item::PlayExplodeAudio() {
    BoardUpward::PlaySound(shell::AudioTag::ClassicExplode, shell::PlayMode::Frame);
}

void Item::PlayWrongMove() {
    // A falling item goes on falling: cancelling would land it short of the cell the model
    // already gave it.
    CompleteWrongMove();
    BoardUpward::PlaySound(shell::AudioTag::DisableTap, shell::PlayMode::Frame);
    engine::GameObject& container = RelativeContainer();
    // The callback holds a handle, not this, because the item may be gone by the time the shake
    // ends.
    const engine::Handle<Item> self(*this);
    _wrongAnimation = engine::MakeSequence();
    // The six appended steps last 0.035 + 0.07 + 0.035 s, twice over, so 0.28 s in all. The squash
    // runs with the first step and its undoing with the last.
    _wrongAnimation.Append(engine::RotateTween(container, kShakeDegrees, kShakeShortSeconds))
        .Join(engine::ScaleTween(container, kShakeSquash, kShakeShortSeconds))
        .Append(engine::RotateTween(container, -kShakeDegrees, kShakeLongSeconds))
        .Append(engine::RotateTween(container, 0.0f, kShakeShortSeconds))
        .Append(engine::RotateTween(container, kShakeDegrees, kShakeShortSeconds))
        .Append(engine::RotateTween(container, -kShakeDegrees, kShakeLongSeconds))
        .Append(engine::RotateTween(container, 0.0f, kShakeShortSeconds))
        .Join(engine::ScaleTween(container, 1.0f, kShakeShortSeconds))
        .BindTo(container)
        .OnComplete([self] {
            if (Item* item = self.Get()) item->RemoveWrongAnimation();
        });
}

void Item::PlayOnExplodeStartedAnimation() {
    BoardUpward::PlayParticle(
        {.name = kParticleDefaultExplosion, .position = transform().Position()});
}

Item::CleanUpId Item::SubscribeCleanUpResources(std::function<void()> handler) {
    // Ids only count up and are not reset for a pooled item, so an old id can't remove a newer
    // handler.
    const CleanUpId id = _nextCleanUpId++;
    _cleanUpResources.push_back({id, std::move(handler)});
    return id;
}

void Item::UnsubscribeCleanUpResources(CleanUpId id) {
    std::erase_if(_cleanUpResources, [id](const CleanUpHandler& entry) { return entry.id == id; });
}

IShadowCaster* Item::GetShadowCaster() const {
    if (!CanCastShadow()) return nullptr;
    // The handle keeps the component, so the interface is reached by a cast on each call. A search
    // that finds nothing is not remembered and runs again next time.
    if (engine::Component* cached = _shadowCaster.Get())
        return dynamic_cast<IShadowCaster*>(cached);
    for (const std::unique_ptr<engine::Component>& component : gameObject().Components()) {
        if (auto* caster = dynamic_cast<IShadowCaster*>(component.get())) {
            _shadowCaster = *component;
            return caster;
        }
    }
    return nullptr;
}

void Item::CompleteWrongMove() {
    // Completing puts the shake's end values (the rest pose) in place at once.
    if (_wrongAnimation.IsActive()) _wrongAnimation.Complete();
    _wrongAnimation = {};
}

void Item::StopOtherAnimations() {
    CompleteWrongMove();
    if (FallAnimation* fall = CurrentFallAnimation()) fall->Cancel();
}

FallAnimation* Item::CurrentFallAnimation() const {
    return _currentFallAnimation.Get();
}

void Item::AppendFallAnimation(Cell& target) {
    // The shake is brought to its rest pose first, so the item doesn't fall tilted or squashed.
    // Further drops are queued on the same FallAnimation.
    CompleteWrongMove();
    FallAnimation* fall = CurrentFallAnimation();
    if (fall == nullptr) {
        fall = &gameObject().GetComponentOrAdd<FallAnimation>();
        _currentFallAnimation = *fall;
    }
    fall->AppendFallTo(target, GetFallListener());
}

void Item::SetRelativeContainer(engine::GameObject& container) {
    _relativeContainer = container;
}

engine::GameObject& Item::RelativeContainer() const {
    if (engine::GameObject* container = _relativeContainer.Get()) return *container;
    return gameObject();
}

}  // namespace board
