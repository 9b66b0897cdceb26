/*
 * Flies a collected piece from the board to its goal slot in the top panel and keeps the counts
 * that other parts wait on. Prepare books the piece with the level and the fall manager,
 * StartAnimation waits for the batch's delays and hands the flight to the strategy for its item
 * type, and MoveCompleted reports the landing. DoRecycle then returns whatever is still booked and
 * clears the piece for reuse. Flags record which bookings are open, so each is given back once,
 * even if the piece is recycled or destroyed in mid-flight.
 */
#include "board/collect/collect_animation.h"

#include "board/collect/collect_manager.h"
#include "board/collect/collect_strategy.h"
#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/fall_manager.h"
#include "board/core/level.h"
#include "board/panel/image_library.h"
#include "board/panel/top_panel_goal_ui.h"
#include "board/panel/velmora_top_panel.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "shell/pools/object_pool_extensions.h"
#include "shell/text_effects/blur_follower.h"

namespace board {
namespace {

int* PendingCount(Level& level, ItemType type) {
    // A type outside the table has no count. Null tells callers to skip the counting instead of
    // writing outside the array.
    const int value = ToInt(type);
    if (value < 0 || value >= kItemTypeCount) return nullptr;
    return &level.ToGoalToItemCounts[static_cast<std::size_t>(value)];
}

// The trail behind a flying piece.
constexpr int kGhostDelayFrames = 4;
constexpr float kGhostAlpha = 0.4f;
constexpr int kGhostOrderBelow = 100;

}  // namespace

const engine::Prefab& CollectAnimation::Template() {
    // Built once, on first use, and shared by all callers. Both renderers are made before the
    // trail is wired up, since the trail needs to know which sprite to follow and which one to
    // draw as the ghost.
    static const engine::Prefab prefab("CollectAnimation", [](engine::GameObject& root) {
        auto& piece = root.AddComponent<CollectAnimation>();
        engine::GameObject& image = engine::CreateGameObject("CollectSprite", &root);
        piece.CollectSpriteRenderer = image.AddComponent<engine::SpriteRenderer>();
        engine::GameObject& ghost = engine::CreateGameObject("CollectGhost", &root);
        piece.GhostSpriteRenderer = ghost.AddComponent<engine::SpriteRenderer>();
        auto& trail = root.AddComponent<shell::BlurFollower>();
        trail.DelayInFrames = kGhostDelayFrames;
        trail.TargetSpriteRenderer = piece.CollectSpriteRenderer;
        trail.GhostSpriteRenderer = piece.GhostSpriteRenderer;
        piece.CollectSorting = DefinedSortingsExtensions::GetSorting(DefinedSorting::Collecting);
    });
    return prefab;
}

void CollectAnimation::OnDestroy() {
    // Only at scene teardown in practice: whatever the piece still holds goes back.
    UndoPending();
}

CollectAnimation& CollectAnimation::Prepare(Level& level, ItemType goalType, Sorting sorting,
                                            std::optional<engine::Sprite> sprite, Cell* cell) {
    CurrentLevel = level;
    level.PreCheckDecreaseGoal(goalType);
    // A piece that is already booked keeps its booking: raising the counts again would leave them
    // too high, because UndoPending lowers them once.
    if (_increaseRequested) return *this;
    _increaseRequested = true;
    _landed = false;
    level.StopRefillIfNeeded(goalType);
    // Counts pieces of this type still on their way. MoveCompleted lowers it on landing, or
    // UndoPending if the piece never lands.
    if (int* pending = PendingCount(level, goalType)) ++*pending;
    ReferencedCell = cell != nullptr ? engine::Handle<Cell>(*cell) : engine::Handle<Cell>();
    GoalType = goalType;
    VelmoraTopPanel* panel = VelmoraTopPanel::Instance();
    TopPanel = panel != nullptr ? engine::Handle<VelmoraTopPanel>(*panel)
                                : engine::Handle<VelmoraTopPanel>();
    // The slot follows the level's goal list; a type without a goal aims at slot 0.
    TopPanelGoalId = 0;
    for (std::size_t i = 0; i < level.Goals.size(); ++i) {
        if (level.Goals[i].Type() == goalType) {
            TopPanelGoalId = static_cast<int>(i);
            break;
        }
    }
    float slotScale = 1.0f;
    // Without a panel or slot the target stays the piece's own position, so the flight still has a
    // valid end point.
    TargetPosition = transform().Position();
    if (TopPanelGoalUI* slot = panel != nullptr ? panel->GoalSlot(TopPanelGoalId) : nullptr) {
        TargetPosition = slot->GoalImagePosition();
        _targetTransform = slot->gameObject();
        // World scale: the camera sizer scales the whole panel on wide screens.
        slotScale = slot->transform().LossyScale().x;
    }
    // Stays raised beyond the landing, until UndoPending runs when the piece is recycled or
    // destroyed.
    FallManager::IncreaseStatAnimation();
    // A sprite passed by the caller wins over the library's goal image. With neither, an empty
    // sprite is set, so a reused piece does not show its former image.
    if (!sprite) {
        if (ImageLibrary* library = ImageLibrary::Instance())
            sprite = library->GetGoalSpriteByItemType(goalType);
    }
    // Combines the slot's world scale with the image's own: a slot at 1.5 and an image scale of
    // 0.8 give 1.2, so the piece arrives at the size shown in the panel.
    GoalImageScale = slotScale * ImageLibrary::GoalImageScale(goalType);
    transform().SetLocalScale(1.0f);
    if (engine::SpriteRenderer* renderer = CollectSpriteRenderer.Get()) {
        renderer->SetSprite(sprite.value_or(engine::Sprite{}));
        renderer->SetEnabled(true);
        renderer->SetSortingLayerId(sorting.LayerId);
        renderer->SetSortingOrder(sorting.Order);
    }
    if (engine::SpriteRenderer* ghost = GhostSpriteRenderer.Get()) {
        ghost->SetSprite(sprite.value_or(engine::Sprite{}));
        ghost->SetColor({1, 1, 1, kGhostAlpha});
        // Under every piece of the stream, whatever order the batch gives them.
        const Sorting collecting =
            DefinedSortingsExtensions::GetSorting(DefinedSorting::Collecting);
        ghost->SetSortingLayerId(collecting.LayerId);
        ghost->SetSortingOrder(collecting.Order - kGhostOrderBelow);
    }
    if (CollectManager* manager = CollectManager::Instance()) {
        manager->Register(*this);
    } else {
        _batched = true;  // nobody staggers it: it flies at once
    }
    return *this;
}

void CollectAnimation::StartAnimation() {
    StartRoutine(StartNextFrame(*this));
}

// Takes a handle and looks it up again after each wait, because the piece may be destroyed while
// the routine is suspended. It waits one frame at least, then until the piece is marked as
// batched.
engine::Routine CollectAnimation::StartNextFrame(engine::Handle<CollectAnimation> piece) {
    co_await engine::NextFrame{};
    // The batch's delays come at the end of the frame it was launched in; a piece launched
    // between frames waits for that frame's end too.
    while (piece.Get() != nullptr && !piece.Get()->_batched)
        co_await engine::NextFrame{};
    // A piece whose object went meanwhile was given back when it went (OnDestroy).
    if (CollectAnimation* self = piece.Get())
        ICollectStrategy::For(self->GoalType).StartAnimation(*self);
}

void CollectAnimation::IncreaseSlotCounters() {
    // Set even when there is no panel, since it records that the flight has begun, not that a
    // counter was raised.
    _flightStarted = true;
    VelmoraTopPanel* panel = TopPanel.Get();
    if (panel == nullptr) return;
    bool raised = false;
    // Raises the counter of each slot showing this type. If none does, the slot chosen in Prepare
    // is used, so the flight is still counted somewhere.
    for (int i = 0; i < kGoalSlotCount; ++i) {
        if (panel->GoalTypes[static_cast<std::size_t>(i)] != GoalType) continue;
        panel->IncreaseActiveCollectAnimationtCount(i);
        raised = true;
    }
    if (!raised) panel->IncreaseActiveCollectAnimationtCount(TopPanelGoalId);
}

void CollectAnimation::ReleaseSlotCounters() {
    // The flag is cleared before the counters are touched, so a second call lowers nothing.
    if (!_flightStarted) return;
    _flightStarted = false;
    VelmoraTopPanel* panel = TopPanel.Get();
    for (int i = 0; panel != nullptr && i < kGoalSlotCount; ++i) {
        TopPanelGoalUI* slot = panel->GoalSlot(i);
        const bool raised =
            panel->GoalTypes[static_cast<std::size_t>(i)] == GoalType || i == TopPanelGoalId;
        if (slot != nullptr && raised) slot->DecreaseActiveCollectAnimationCount();
    }
}

void CollectAnimation::SetParticle(engine::ParticleSystem& particle) {
    particle.gameObject().SetParent(&gameObject(), false);
    particle.transform().SetLocalPosition({});
    // Remembered so that DoRecycle can stop and clear the particle before the piece goes back to
    // the pool.
    _particlePlayer = particle;
}

void CollectAnimation::MoveCompleted() {
    // Ignores a second landing and a piece that was not prepared or has already been given back,
    // so the pending count drops once per booking.
    if (_landed || !_increaseRequested) return;
    _landed = true;
    Level* level = CurrentLevel.Get();
    if (level != nullptr) {
        // Only the pending count is returned here. The fall manager's count stays up while the
        // strategy plays what follows the landing.
        if (int* pending = PendingCount(*level, GoalType)) --*pending;
    }
    ICollectStrategy::For(GoalType).MoveCompleted(*this);
}

// Returns what is still open. Before the flight that is the pending count and the fall manager's
// count; in flight the slot counters too; after landing the fall manager's count alone. A second
// call finds the request flag cleared and does nothing.
void CollectAnimation::UndoPending() {
    if (!_increaseRequested) return;
    if (!_landed) {
        // If the level has gone, its count went with it, but the fall manager's count below must
        // still come down.
        if (Level* level = CurrentLevel.Get()) {
            if (int* pending = PendingCount(*level, GoalType)) --*pending;
        }
        if (_flightStarted) ReleaseSlotCounters();
    }
    FallManager::DecreaseStatAnimation();
    _increaseRequested = false;
}

void CollectAnimation::DoRecycle() {
    if (engine::ParticleSystem* particle = _particlePlayer.Get())
        particle->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    // Must run before ResetFields, which wipes the level, goal type and flags that tell what is to
    // be given back.
    UndoPending();
    // Tweens and routines are stopped before the fields are reset, or they would go on moving a
    // piece that is back in the pool or already in its next flight.
    for (engine::Tween& tween : _motion)
        tween.Kill();
    _motion.clear();
    StopAllRoutines();
    ResetFields();
    transform().SetLocalScale(1.0f);
    transform().SetLocalRotation(0.0f);
    // A piece from no pool is destroyed instead.
    shell::ObjectPoolExtensions::Recycle(&gameObject());
}

// Leaves the request flag alone, as UndoPending has cleared it by now. Any new per-flight field
// has to be reset here too, or its value carries over into the next use of the pooled piece.
void CollectAnimation::ResetFields() {
    CurrentLevel = {};
    GoalType = ItemType::None;
    ReferencedCell = {};
    TopPanel = {};
    TopPanelGoalId = 0;
    TargetPosition = {};
    MiddlePoint = {};
    CurveDuration = 0;
    GoalImageScale = 1;
    XDelay = 0;
    YDelay = 0;
    _orderNo = 0;
    _startFromLeft = true;
    _flightStarted = false;
    _landed = false;
    // Back to false so the next flight waits for its own batch instead of starting with this one's
    // mark.
    _batched = false;
    _targetTransform = {};
    _particlePlayer = {};
}

}  // namespace board
