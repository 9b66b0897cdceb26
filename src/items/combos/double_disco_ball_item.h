#pragma once
#include "board/core/effect_holds.h"
#include "board/core/item_capabilities.h"
#include "board/core/special_item.h"
#include "engine/core/object.h"
#include "items/combos/combo_merge.h"

namespace engine {
class GameObject;
}
namespace board {
class SpriteSlot;
}

namespace items {

// The combo of two disco balls: after a build-up under a glow over the whole screen it hits the
// 17 x 17 square around its cell ring by ring, from the centre out. Special items caught in it
// leave without going off. Gravity is paused for the whole board from the build-up to its one
// score; the combo goes half a second later.
class DoubleDiscoBallItem final : public board::SpecialItem, public board::IComboItem {
public:
    static constexpr int kBaseScore = 8000;
    static constexpr float kGlowInSeconds = 0.35f;
    static constexpr float kGlowAlpha = 0.6f;
    static constexpr float kBuildUpSeconds = 2.3f;
    static constexpr float kGlowOutSeconds = 1.7f;
    static constexpr float kGlowOutScale = 3.0f;
    static constexpr float kRingSeconds = 0.11f;
    // One pass more than there are rings: the last only waits.
    static constexpr int kRingPasses = 11;
    static constexpr float kAnimationCompleteSeconds = 0.5f;

    void OnBeforeRemove() override;
    // Deactivated mid-effect: what the combo holds goes back at once.
    void OnDisable() override;
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::DoubleDiscoBall;
    }
    [[nodiscard]] int GetScore() const override { return kBaseScore + _merge.ComboMergeScores; }
    [[nodiscard]] bool CanBeCapturedByJelly() const override { return false; }
    engine::Routine ExplodeCells() override;

    // --- IComboItem
    void AddScore(int score) override { _merge.AddScore(score); }
    void SetComboGroup(board::MatchGroup::Pooled group) override {
        _merge.SetComboGroup(std::move(group));
    }

    // --- set by the template: the screen-wide glow (a radial glow whose alpha and spread are
    // tweened) inside the container shown while the combo goes off
    engine::Handle<engine::GameObject> ExplodeContainer;
    engine::Handle<board::SpriteSlot> BackgroundSprite;

private:
    // Gives back the cells and gravity the combo holds; each once.
    void ReleaseHolds();
    // Hits one cell of a ring; a special item there leaves without its effect.
    int HitRingCell(board::Cell& cell);
    engine::Routine WaitForAnimationComplete();

    ComboMerge _merge;
    board::EffectHolds _gravity;
};

}  // namespace items
