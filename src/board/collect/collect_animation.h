#pragma once
#include "board/core/sorting.h"
#include "board/kinds/item_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Prefab;
class SpriteRenderer;
}  // namespace engine

namespace board {

class Cell;
class Level;
class VelmoraTopPanel;

// A pooled piece that flies from a destroyed item to its goal's slot in the top panel; the goal
// is lowered when it lands. While prepared it counts in the level's ToGoalToItemCounts and holds
// the fall manager's win and hint checks; every way out of the flight (landing, recycling on the
// way, its object destroyed) gives both back.
class CollectAnimation final : public engine::Component {
public:
    static constexpr int kPoolSize = 80;

    [[nodiscard]] static const engine::Prefab& Template();

    void OnDestroy() override;

    // Readies a spawned piece for `goalType`; a second call for the same piece only repeats the
    // level's pre-check. No sprite: the goal's icon.
    CollectAnimation& Prepare(Level& level, ItemType goalType, Sorting sorting,
                              std::optional<engine::Sprite> sprite, Cell* cell);
    // The flight begins on the next frame, after the manager has set the batch's delays.
    void StartAnimation();
    // Carries the particle player along, at the piece's centre.
    void SetParticle(engine::ParticleSystem& particle);
    // The landing (called by the strategies when the flight ends).
    void MoveCompleted();
    // Back to the pool; a piece that has not landed undoes what it counted.
    void DoRecycle();

    // For the strategies.
    // Raises the in-flight counter of every slot of the goal type (the one slot aimed at when
    // none has it).
    void IncreaseSlotCounters();
    // Quietly lowers what IncreaseSlotCounters raised: no hit will come (a cancelled level, or
    // no goal of the type).
    void ReleaseSlotCounters();
    // The manager has set this piece's delays; its flight may begin.
    void SetBatched(bool batched) { _batched = batched; }
    void AddMotion(engine::Tween tween) { _motion.push_back(tween); }
    [[nodiscard]] bool IsPrepared() const { return _increaseRequested; }
    [[nodiscard]] bool IsFlying() const { return _flightStarted; }

    engine::Handle<engine::SpriteRenderer> CollectSpriteRenderer;
    engine::Handle<engine::SpriteRenderer> GhostSpriteRenderer;  // the trail a few frames behind
    Sorting CollectSorting;
    engine::Handle<Level> CurrentLevel;
    ItemType GoalType = ItemType::None;
    engine::Handle<Cell> ReferencedCell;
    engine::Handle<VelmoraTopPanel> TopPanel;
    int TopPanelGoalId = 0;
    engine::Vec3 TargetPosition;
    engine::Vec3 MiddlePoint;
    float CurveDuration = 0;
    float GoalImageScale = 1;
    float XDelay = 0;
    float YDelay = 0;
    int _orderNo = 0;
    bool _startFromLeft = true;

private:
    static engine::Routine StartNextFrame(engine::Handle<CollectAnimation> piece);
    // Gives back the counts of a piece that will not land.
    void UndoPending();
    void ResetFields();

    bool _increaseRequested = false;
    bool _flightStarted = false;
    bool _landed = false;
    bool _batched = false;
    engine::Handle<engine::ParticleSystem> _particlePlayer;
    engine::Handle<engine::GameObject> _targetTransform;
    std::vector<engine::Tween> _motion;
};

}  // namespace board
