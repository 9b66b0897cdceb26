#pragma once
#include "board/core/effect_holds.h"
#include "board/core/item_capabilities.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "items/combos/combo_merge.h"
#include "items/specials/bomb_item.h"

#include <span>
#include <vector>

namespace items {

// The combo of two bombs: it builds up, shakes, then hits the 7 x 7 square around its cell in
// one frame like a bomb of size 3. The square takes no falling item from the blast until the
// combo goes; the merged cells until its removal. It takes no hold on gravity of its own, and
// gives back none it did not take.
class DoubleBombItem final : public BombItem,
                             public board::IComboItem,
                             public board::ICanShakePanels {
public:
    static constexpr int kBaseScore = 1000;
    static constexpr int kBlastSize = 3;
    static constexpr float kSparksSeconds = 1.2f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kGlowSeconds = 0.1f;
    static constexpr float kShakeSeconds = 0.7f;
    static constexpr float kShakeOffset = 0.06f;
    static constexpr float kAfterBlastSeconds = 0.41f;
    static constexpr float kBuildUpScale = 1.35f;
    static constexpr engine::Vec3 kBuildUpOffset{0.0f, -0.06f, 0.0f};
    static constexpr float kPanelShakeSeconds = 0.4f;
    static constexpr float kPanelShakeOffset = 0.2f;

    void OnBeforeRemove() override;
    // Deactivated mid-effect: what the combo holds goes back at once.
    void OnDisable() override;
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::DoubleBomb;
    }
    [[nodiscard]] int GetScore() const override { return kBaseScore + _merge.ComboMergeScores; }
    [[nodiscard]] bool CanBeCapturedByJelly() const override { return false; }
    [[nodiscard]] bool CanRaiseScore() const override { return false; }
    [[nodiscard]] bool CanCastShadow() const override { return false; }
    // It keeps the sorting of its template, over the board.
    void ChangeSorting(board::Sorting /*sorting*/) override {}
    void OnExplodeSelf() override;
    void PlayExplodeParticle() override;
    engine::Routine ExplodeCells() override;

    // --- ICanShakePanels
    void AddShakeReferences(std::span<const engine::Handle<engine::GameObject>> panels) override {
        _shakePanels.assign(panels.begin(), panels.end());
    }
    [[nodiscard]] std::span<const engine::Handle<engine::GameObject>> ShakePanels() const {
        return _shakePanels;
    }

    // The build-up's looks, set by the template.
    std::vector<engine::Handle<engine::ParticleSystem>> CloseParticles;
    engine::Handle<engine::GameObject> Shadow;
    engine::Handle<engine::ParticleSystem> Sparks;
    engine::Handle<engine::ParticleSystem> StarGlow;

    // --- IComboItem
    void AddScore(int score) override { _merge.AddScore(score); }
    void SetComboGroup(board::MatchGroup::Pooled group) override {
        _merge.SetComboGroup(std::move(group));
    }

private:
    // Gives back the cells and gravity the combo holds; each once.
    void ReleaseHolds();
    ComboMerge _merge;
    board::EffectHolds _square;
    std::vector<engine::Handle<engine::GameObject>> _shakePanels;
};

}  // namespace items
