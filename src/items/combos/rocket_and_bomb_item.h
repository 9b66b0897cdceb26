#pragma once
#include "board/core/effect_holds.h"
#include "board/core/item_capabilities.h"
#include "board/core/special_item.h"
#include "engine/core/object.h"
#include "items/combos/combo_merge.h"
#include "items/combos/combo_rocket_flight.h"
#include "items/specials/horizontal_rocket_item.h"

#include <array>
#include <vector>

namespace board {
class Cell;
class Grid;
}  // namespace board
namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace items {

// The combo of a rocket and a bomb. It spins for a little over a second, then launches twelve
// rockets, one each way along the three rows and the three columns through its cell. The three
// columns take no falling item from the spin on; once every rocket has made its last hit it
// raises one score for itself, the merged items and all victims, gives the cells back and goes.
class RocketAndBombItem final : public board::SpecialItem, public board::IComboItem {
public:
    static constexpr int kBaseScore = 750;
    static constexpr float kSpinSeconds = 1.07f;
    // The spin starts slow and reaches its full speed in kSpinRampSeconds.
    static constexpr float kSpinStartSpeed = 0.25f;
    static constexpr float kSpinRampSeconds = 0.6f;
    static constexpr float kLaunchSeconds = 0.05f;
    static constexpr float kInUseAnimationSeconds = 0.01f;
    static constexpr float kTrailsSeconds = 0.2f;
    static constexpr float kFirstStepSeconds = 0.001f;
    static constexpr float kScreenMargin = 1.0f;
    static constexpr int kRocketCount = 12;

    void OnBeforeRemove() override;
    // Deactivated mid-effect: what the combo holds goes back at once.
    void OnDisable() override;
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::RocketAndBomb;
    }
    [[nodiscard]] int GetScore() const override { return kBaseScore + _merge.ComboMergeScores; }
    [[nodiscard]] bool CanBeCapturedByJelly() const override { return false; }
    engine::Routine ExplodeCells() override;

    // --- IComboItem
    void AddScore(int score) override { _merge.AddScore(score); }
    void SetComboGroup(board::MatchGroup::Pooled group) override {
        _merge.SetComboGroup(std::move(group));
    }

    // Hits one cell of the board; returns what it adds to the combo's score (0 off the board).
    int Explode(int x, int y);

    // The spin's looks, set by the template: the spinning combo (TheAnimator's) and its sparks
    // under InUseObjects; the spinning part goes right after the launch.
    engine::Handle<engine::GameObject> InUseObjects;
    engine::Handle<engine::ParticleSystem> RocketAndBombParticle1;
    engine::Handle<engine::ParticleSystem> RocketAndBombParticle2;
    engine::Handle<engine::GameObject> InUseAnimation;
    engine::Handle<engine::Animator> TheAnimator;

private:
    // Gives back the cells and gravity the combo holds; each once.
    void ReleaseHolds();
    // One launched rocket's run along row y (or column x) in direction d.
    engine::Routine DoHorizantalMove(RocketRun run);
    engine::Routine DoVerticalMove(RocketRun run);
    engine::Routine FlyAndHit(RocketRun run);
    [[nodiscard]] board::Grid* CurrentBoard() const;

    ComboMerge _merge;
    int _score = 0;
    engine::Handle<board::Cell> _startCell;
    board::EffectHolds _columns;
    // By index e: the rockets along rows Y + d and columns X + d, d = -1, -1, 0, 0, +1, +1; the
    // even ones fly up or right, the odd ones down or left.
    std::array<engine::Handle<HorizontalRocketItem>, 6> _horizontal;
    std::array<engine::Handle<HorizontalRocketItem>, 6> _vertical;
    int _movesRunning = 0;
};

}  // namespace items
