#pragma once
#include "board/core/effect_holds.h"
#include "board/core/item_capabilities.h"
#include "board/core/special_item.h"
#include "engine/core/object.h"
#include "items/combos/combo_merge.h"
#include "items/combos/combo_rocket_flight.h"

#include <array>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace board {
class Grid;
}

namespace items {

// The combo of two rockets: four heads run from its cell to the four board edges like a
// rocket's, clearing its whole row and column. Gravity is paused for the whole board while they
// run; when the last head has made its last hit, one score is raised and the board moves again.
class DoubleRocketItem final : public board::SpecialItem, public board::IComboItem {
public:
    static constexpr int kBaseScore = 500;
    static constexpr float kStartSeconds = 0.4f;
    static constexpr float kScreenMargin = 2.0f;
    static constexpr float kDieSeconds = 1.0f;

    void OnBeforeRemove() override;
    // Deactivated mid-effect: what the combo holds goes back at once.
    void OnDisable() override;
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::DoubleRocket;
    }
    [[nodiscard]] int GetScore() const override { return kBaseScore + _merge.ComboMergeScores; }
    [[nodiscard]] bool CanBeCapturedByJelly() const override { return false; }
    [[nodiscard]] bool ShouldRejectFallInside() const override { return false; }
    void OnExplodeSelf() override;
    engine::Routine ExplodeCells() override;

    // --- IComboItem
    void AddScore(int score) override { _merge.AddScore(score); }
    void SetComboGroup(board::MatchGroup::Pooled group) override {
        _merge.SetComboGroup(std::move(group));
    }

    // --- set by the template: the heads under the two flying looks, each with its trail
    engine::Handle<engine::GameObject> HeadDown;
    engine::Handle<engine::GameObject> HeadLeft;
    engine::Handle<engine::GameObject> HeadRight;
    engine::Handle<engine::GameObject> HeadUp;
    engine::Handle<engine::GameObject> HorizontalAnimation;  // HeadLeft and HeadRight
    engine::Handle<engine::GameObject> VerticalAnimation;    // HeadUp and HeadDown
    engine::Handle<engine::ParticleSystem> TrailParticleDown;
    engine::Handle<engine::ParticleSystem> TrailParticleLeft;
    engine::Handle<engine::ParticleSystem> TrailParticleRight;
    engine::Handle<engine::ParticleSystem> TrailParticleUp;

private:
    // Gives back the cells and gravity the combo holds; each once.
    void ReleaseHolds();
    engine::Routine DoMove(RocketRun run);
    void ExplodeAt(int x, int y);
    // The end: the group's cells and gravity come back, the score is raised, the combo goes.
    void AllowFalls();
    engine::Routine Die();

    ComboMerge _merge;
    int _score = 0;
    // Exit coordinates of the heads in the combo's own space, two units past the camera.
    float _screenDown = 0.0f;
    float _screenLeft = 0.0f;
    float _screenRight = 0.0f;
    float _screenUp = 0.0f;
    // The first step of a head along a row, and along a column.
    float _startDurationH = 0.0f;
    float _startDurationV = 0.0f;
    int _sx = 0;
    int _sy = 0;
    engine::Handle<board::Cell> _startCell;
    board::EffectHolds _gravity;
    int _movesRunning = 0;
};

}  // namespace items
