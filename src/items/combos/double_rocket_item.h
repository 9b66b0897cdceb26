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
}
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
    enum class Head : int { Up, Down, Left, Right };
    static constexpr int kHeadCount = 4;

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

    // --- set by the template: the object holding the heads, and each head
    void SetHeads(engine::GameObject& heads, std::array<engine::GameObject*, kHeadCount> each);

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
    int _sx = 0;
    int _sy = 0;
    engine::Handle<board::Cell> _startCell;
    engine::Handle<engine::GameObject> _heads;
    std::array<engine::Handle<engine::GameObject>, kHeadCount> _head;
    std::array<engine::Vec3, kHeadCount> _headStart{};
    board::EffectHolds _gravity;
    int _movesRunning = 0;
};

}  // namespace items
