#pragma once
#include "board/kinds/item_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace board {

class Goal;

// One goal slot of the top panel: the goal's icon, its remaining count, a shake when a collected
// piece lands and a check mark once the goal is done. The check waits for every piece still
// flying to the slot and plays once per level.
class TopPanelGoalUI final : public engine::Component {
public:
    static constexpr float kFourGoalsCheckScale = 0.85f;
    static constexpr float kFourGoalsCheckY = -0.358f;
    static constexpr float kHitSeconds = 0.22f;
    static constexpr float kHitStrength = 0.2f;
    static constexpr int kHitVibrato = 10;
    static constexpr float kCheckStartScale = 3.0f;
    static constexpr float kCheckSeconds = 0.3f;
    static constexpr float kCheckOvershoot = 2.0f;
    static constexpr float kCheckParticleSeconds = 0.1f;

    void Awake() override;
    void OnDestroy() override;

    // At level start, for the goal this slot shows.
    void Init(const Goal& goal, bool fourGoals);
    // A count of 0 hides the count and starts the check (once).
    void UpdateGoalCount(int count);
    void IncreaseActiveCollectAnimationtCount() { ++_collectActiveAnimationCounter; }
    // A piece that will not land (recycled on the way): one fewer in flight, no hit.
    void DecreaseActiveCollectAnimationCount();
    [[nodiscard]] int GetActiveCollectAnimationsCount() const {
        return _collectActiveAnimationCounter;
    }
    // A piece landed: one fewer in flight (never below 0), the ring and the shake; the last one
    // in also plays the stars and, when the goal is done, the check.
    void PlayGoalCollectHit();

    [[nodiscard]] int CurrentCount() const { return _currentCount; }
    [[nodiscard]] bool CheckPlayed() const { return _played; }
    [[nodiscard]] ItemType GoalType() const { return _goalType; }
    // The icon's world position, where pieces fly to.
    [[nodiscard]] engine::Vec3 GoalImagePosition() const;

    // Set on the scene.
    engine::Handle<engine::SpriteRenderer> CheckImage;
    engine::Handle<engine::ParticleSystem> CheckParticle;
    engine::Handle<engine::TextLabel> CountText;
    engine::Handle<engine::SpriteRenderer> GoalImage;
    engine::Handle<engine::ParticleSystem> RingParticle;
    engine::Handle<engine::ParticleSystem> StarParticle;

private:
    void StartCheckAnimation();
    static engine::Routine CheckAnimation(engine::Handle<TopPanelGoalUI> slot);
    void ResetGoalImageScale();

    float _checkScale = 1.0f;
    int _collectActiveAnimationCounter = 0;
    int _currentCount = 0;
    engine::Tween _hitAnimation;
    engine::Tween _checkAnimation;
    float _goalImageScale = 1.0f;
    bool _played = false;
    float _inititalScale = 1.0f;
    float _initialCheckY = 0.0f;
    ItemType _goalType = ItemType::None;
    engine::RoutineId _checkRoutine = 0;
};

}  // namespace board
