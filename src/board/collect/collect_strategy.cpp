/*
 * Holds the three flight styles of a collect piece and picks one by goal type. Each StartAnimation
 * raises the slot counters, plans a middle point and a curve duration from the piece's start,
 * target and row delay, and builds a sequence timed to finish with the flight. The end of that
 * sequence calls the piece's MoveCompleted, and the strategy's own MoveCompleted lowers the goal
 * and recycles the piece. The curve itself runs as a routine beside the sequence, so the two are
 * linked by CurveDuration alone.
 */
#include "board/collect/collect_strategy.h"

#include "board/collect/collect_animation.h"
#include "board/core/defined_sorting.h"
#include "board/core/level.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_makers.h"
#include "engine/tween/tween_sequence.h"
#include "engine/util/random.h"
#include "shell/motion/auto.h"

#include <cmath>

namespace board {
namespace {

// Seconds of travel per world unit of the curve.
constexpr float kCurveSecondsPerUnit = 0.045f;
constexpr float kCarrotCurveSecondsPerUnit = 0.055f;
// The default flight first drops below its batch's lowest row, each piece to the same height.
constexpr float kDropUnits = 1.8f;
constexpr float kDropSecondsPerUnit = 0.075f;
// Multiplied by XDelay: a piece three columns from the release end waits 0.105 seconds.
constexpr float kColumnDelaySeconds = 0.035f;
constexpr float kMiddleDepthUnits = 0.5f;
// Ducks swell as they fly: up in 0.4 of the curve, hold 0.2, back in 0.4.
constexpr float kDuckSwell = 3.3334f;
constexpr float kDuckSwellShare = 0.4f;
constexpr float kDuckHoldShare = 0.2f;
// Carrots are pulled up out of the ground, spin, and then fly.
constexpr float kCarrotJumpUnits = 0.7f;
constexpr float kCarrotJumpScale = 0.48f;
constexpr float kCarrotRiseUnits = 3.0f;
constexpr float kCarrotRiseSeconds = 1.5f;
constexpr float kCarrotRiseAmplitude = 0.8f;
constexpr float kCarrotRisePeriod = 0.3f;
constexpr float kCarrotSpinSeconds = 0.4f;
constexpr int kCarrotSpinRightInTen = 6;
constexpr float kCarrotGrowScale = 0.8f;
constexpr float kCarrotGrowSeconds = 0.15f;
constexpr float kCarrotCurveStartSeconds = 0.65f;
constexpr float kCarrotTurnBackSeconds = 0.6f;
constexpr float kCarrotRecycleSeconds = 0.5f;
constexpr int kCarrotMaxAngle = 90;

// Replaces the layer and order set while the piece was waiting. Subtracting _orderNo puts higher
// rows behind lower ones: with a base order of 100, a piece two rows up gets 98.
void SetCollectingSorting(CollectAnimation& piece) {
    if (engine::SpriteRenderer* renderer = piece.CollectSpriteRenderer.Get()) {
        const Sorting collecting =
            DefinedSortingsExtensions::GetSorting(DefinedSorting::Collecting);
        renderer->SetSortingLayerId(collecting.LayerId);
        renderer->SetSortingOrder(collecting.Order - piece._orderNo);
    }
}

// MiddlePoint and CurveDuration must be planned before this call, as the routine is given their
// current values.
void StartCurve(CollectAnimation& piece, engine::AutoEaseType ease) {
    piece.StartRoutine(shell::Auto::CurveToGlobal(piece.gameObject(), piece.MiddlePoint,
                                                  piece.TargetPosition, piece.CurveDuration, ease));
}

// Captures a handle, not the reference, so a piece destroyed before its sequence ends is left
// alone.
std::function<void()> Landing(CollectAnimation& piece) {
    return [self = engine::Handle<CollectAnimation>(piece)] {
        if (CollectAnimation* live = self.Get()) live->MoveCompleted();
    };
}

void LowerGoal(CollectAnimation& piece) {
    // The goal's count and its slot's hit; the slot counter was raised by the flight itself.
    Level* level = piece.CurrentLevel.Get();
    // Worked out before DecreaseGoal runs, so the choice rests on the goal as it stood before this
    // landing. A missing or cancelled level, or one without this goal, counts as no hit.
    const bool hits = level != nullptr && !level->Cancelled &&
                      level->GetGoalFromItemType(piece.GoalType) != nullptr;
    if (level != nullptr) level->DecreaseGoal(piece.GoalType, true);
    // No hit comes to lower the slot counters: they go down quietly.
    if (!hits) piece.ReleaseSlotCounters();
}

void LowerGoalAndRecycle(CollectAnimation& piece) {
    // LowerGoal reads the piece's level and goal type, so it has to come before the piece is
    // returned to the pool.
    LowerGoal(piece);
    piece.DoRecycle();
}

// Uses two straight legs as the length of the curve. Legs of 2 and 6 units at 0.045 seconds per
// unit give a flight of 0.36 seconds.
float PathLength(engine::Vec3 from, engine::Vec3 middle, engine::Vec3 to) {
    return (middle - from).Length() + (to - middle).Length();
}

// Drops the piece straight down, then curves it to the slot while it scales to the goal icon's
// size.
class DefaultCollectStrategy final : public ICollectStrategy {
public:
    void StartAnimation(CollectAnimation& piece) override {
        piece.IncreaseSlotCounters();
        engine::GameObject& object = piece.gameObject();
        const engine::Vec3 start = object.transform().Position();
        // Adding the row delay levels the column out. With rows one unit apart, a piece at height
        // 5 and two rows up drops 3.8, one at height 3 in the lowest row drops 1.8, and both reach
        // 1.2.
        const float drop = piece.YDelay + kDropUnits;
        const engine::Vec3 down{start.x, start.y - drop, start.z};
        const float d = CollectSideOffset(start.x, piece.TargetPosition.x);
        // Lies below the end of the drop and to the side nearer the target, so the path dips
        // before it climbs. A higher row dips deeper: 2.5 units for a row delay of 2, 0.5 for a
        // delay of 0.
        piece.MiddlePoint = {start.x - d, down.y - (piece.YDelay + kMiddleDepthUnits), start.z};
        piece.CurveDuration =
            PathLength(down, piece.MiddlePoint, piece.TargetPosition) * kCurveSecondsPerUnit;
        const float dropSeconds = drop * kDropSecondsPerUnit;
        const engine::Handle<CollectAnimation> self(piece);
        engine::Sequence sequence = engine::MakeSequence();
        if (piece.XDelay > 0) sequence.AppendInterval(piece.XDelay * kColumnDelaySeconds);
        // The drop and the scale start together, and the scale lasts for the drop plus the curve.
        // That length keeps the sequence open until the curve is done: a drop of 0.285 seconds and
        // a curve of 0.36 land the piece 0.645 seconds after the column wait.
        sequence
            .Append(engine::MoveTween(object, down, dropSeconds)
                        .SetEase(engine::AutoEaseType::Linear)
                        .OnComplete([self] {
                            CollectAnimation* live = self.Get();
                            if (live == nullptr) return;
                            // Changed at the end of the drop, so the piece keeps its batch order
                            // on the way down.
                            SetCollectingSorting(*live);
                            StartCurve(*live, engine::AutoEaseType::QuadOut);
                        }))
            .Join(
                engine::ScaleTween(object, piece.GoalImageScale, dropSeconds + piece.CurveDuration)
                    .SetEase(engine::AutoEaseType::Linear))
            .OnComplete(Landing(piece))
            .BindTo(object);
        piece.AddMotion(sequence);
    }

    void MoveCompleted(CollectAnimation& piece) override { LowerGoalAndRecycle(piece); }
};

// The duck's middle point and curve length, shared with the carrot.
void PlanSwoop(CollectAnimation& piece, engine::Vec3 start, float secondsPerUnit) {
    const float d = CollectSideOffset(start.x, piece.TargetPosition.x);
    // There is no drop here, so the dip is measured from the start. With rows one unit apart,
    // pieces of one column share a middle height: height 5 with delay 2 and height 3 with delay 0
    // both give 2.5.
    piece.MiddlePoint = {start.x - d, start.y - (piece.YDelay + kMiddleDepthUnits), start.z};
    piece.CurveDuration =
        PathLength(start, piece.MiddlePoint, piece.TargetPosition) * secondsPerUnit;
}

// Curves off at once, without the column wait or the drop, and swells on the way.
class DuckCollectStrategy final : public ICollectStrategy {
public:
    void StartAnimation(CollectAnimation& piece) override {
        piece.IncreaseSlotCounters();
        engine::GameObject& object = piece.gameObject();
        PlanSwoop(piece, object.transform().Position(), kCurveSecondsPerUnit);
        SetCollectingSorting(piece);
        StartCurve(piece, engine::AutoEaseType::QuadOut);
        // The swell, hold and shrink add up to the whole curve, so the landing meets its end. A
        // curve of 0.5 seconds splits into 0.2, 0.1 and 0.2.
        const float swell = piece.CurveDuration * kDuckSwellShare;
        engine::Sequence sequence =
            engine::MakeSequence()
                .Append(engine::ScaleTween(object, piece.GoalImageScale * kDuckSwell, swell)
                            .SetEase(engine::AutoEaseType::QuadOut))
                .AppendInterval(piece.CurveDuration * kDuckHoldShare)
                .Append(engine::ScaleTween(object, piece.GoalImageScale, swell)
                            .SetEase(engine::AutoEaseType::QuadIn))
                .OnComplete(Landing(piece))
                .BindTo(object);
        piece.AddMotion(sequence);
    }

    void MoveCompleted(CollectAnimation& piece) override { LowerGoalAndRecycle(piece); }
};

// Pops the carrot up, spins it, then curves it to the slot. On landing the goal is lowered at
// once, but the piece goes back to the pool after a pause.
class CarrotCollectStrategy final : public ICollectStrategy {
public:
    void StartAnimation(CollectAnimation& piece) override {
        piece.IncreaseSlotCounters();
        SetCollectingSorting(piece);
        // MoveCompleted switches this renderer off, so a piece used again has to be made visible
        // here.
        if (engine::SpriteRenderer* renderer = piece.CollectSpriteRenderer.Get())
            renderer->SetEnabled(true);
        engine::GameObject& object = piece.gameObject();
        engine::Transform& place = object.transform();
        const engine::Vec3 start = place.Position();
        // Planned from the resting spot, before the jump below moves the object.
        PlanSwoop(piece, start, kCarrotCurveSecondsPerUnit);
        // Only a drawn run flies its pieces: their looks must not move the game's draws.
        engine::RandomSource& looks = engine::LooksRandom();
        const auto angle = static_cast<float>(looks.Range(0, kCarrotMaxAngle));
        place.SetPosition({start.x, start.y + kCarrotJumpUnits, start.z});
        place.SetLocalScale(kCarrotJumpScale);
        place.SetLocalRotation(angle);
        // Kept out of the sequence so that it can be stopped early: it lasts 1.5 seconds, but the
        // curve takes over at 0.65.
        engine::Tween rise =
            engine::MoveYTween(object, start.y + kCarrotRiseUnits, kCarrotRiseSeconds)
                .SetEase(engine::Ease::Elastic(engine::EaseMode::Out, kCarrotRiseAmplitude,
                                               kCarrotRisePeriod));
        const float spin = looks.Range(0, 10) < kCarrotSpinRightInTen ? 360.0f : -360.0f;
        // A full relative turn leaves the starting tilt unchanged. It ends at 0.4 seconds, before
        // the turn back begins at 0.6, so the two rotations do not overlap.
        const engine::Tween turn = engine::RotateTween(object, spin, kCarrotSpinSeconds)
                                       .SetRelative()
                                       .SetEase(engine::AutoEaseType::SineOut);
        const engine::Handle<CollectAnimation> self(piece);
        engine::Sequence sequence =
            engine::MakeSequence()
                .Append(engine::ScaleTween(object, kCarrotGrowScale, kCarrotGrowSeconds))
                .InsertCallback(kCarrotCurveStartSeconds,
                                [self, rise]() mutable {
                                    // The rise would otherwise go on setting the height while the
                                    // curve moves the same object.
                                    rise.Kill();
                                    CollectAnimation* live = self.Get();
                                    if (live != nullptr)
                                        StartCurve(*live, engine::AutoEaseType::SineOut);
                                })
                .Insert(kCarrotTurnBackSeconds,
                        engine::RotateTween(object, -angle, piece.CurveDuration).SetRelative())
                .OnComplete(Landing(piece))
                .BindTo(object);
        // The rise and the turn are not part of the sequence, so each is handed to the piece
        // separately.
        piece.AddMotion(rise);
        piece.AddMotion(turn);
        piece.AddMotion(sequence);
    }

    void MoveCompleted(CollectAnimation& piece) override {
        LowerGoal(piece);
        // Hides the sprite at the slot while the object stays out for another half second.
        if (engine::SpriteRenderer* renderer = piece.CollectSpriteRenderer.Get())
            renderer->SetEnabled(false);
        const engine::Handle<CollectAnimation> self(piece);
        piece.AddMotion(engine::MakeSequence()
                            .AppendInterval(kCarrotRecycleSeconds)
                            .OnComplete([self] {
                                if (CollectAnimation* live = self.Get()) live->DoRecycle();
                            })
                            .BindTo(piece.gameObject()));
    }
};

}  // namespace

// The instances are built on the first call and shared by all pieces, so per-flight values belong
// on the piece and not in a strategy.
ICollectStrategy& ICollectStrategy::For(ItemType goalType) {
    static DefaultCollectStrategy standard;
    static DuckCollectStrategy duck;
    static CarrotCollectStrategy carrot;
    if (goalType == ItemType::Duck || goalType == ItemType::GiantDuck) return duck;
    if (goalType == ItemType::Carrot) return carrot;
    return standard;
}

// The sign follows the direction, and callers subtract the result from the start. From 6 to 2 it
// is 1, so the middle lies at 5; from 2 to 3 it is -0.25, widened to -0.6, so the middle lies at
// 2.6. A start right above or below its target gives 0.6 and swings left.
float CollectSideOffset(float startX, float targetX) {
    const float d = (startX - targetX) * kCollectSideShare;
    if (std::abs(d) >= kMinSideUnits) return d;
    return d < 0 ? -kMinSideUnits : kMinSideUnits;
}

}  // namespace board
