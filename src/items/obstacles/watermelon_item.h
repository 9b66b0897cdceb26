#pragma once
#include "board/core/sprite_based_item.h"
#include "engine/routines/routine.h"
#include "items/effects/particle_templates.h"
#include "items/item_maker.h"

#include <array>
#include <string_view>

namespace items {

// A watermelon of three layers: whole, cracked open, a last slice. Any blast beside it takes a
// layer a frame; it falls like a cube.
class WatermelonItem final : public board::SpriteBasedItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::WaterMelon;
    }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    bool TryExplode() override;
    void RemoveAllLayers() override;
    [[nodiscard]] int GetScore() const override { return kScore; }
    void AfterPoolInit() override;
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;

    [[nodiscard]] int LayerCount() const { return _layerCount; }

    static constexpr int kScore = 500;
    static constexpr int kLayerCount = 3;
    // The state burst follows the new look a moment later, as the rind splits.
    static constexpr float kStateParticleDelaySeconds = 0.04f;
    // Entry k is the look with k + 1 layers.
    static constexpr std::array<std::string_view, kLayerCount> kLooks{
        "sprites/blockers/watermelon_1.svg", "sprites/blockers/watermelon_2.svg",
        "sprites/blockers/watermelon_3.svg"};

private:
    void ShowLayer();
    engine::Routine PlayStateParticle(ParticleTemplate effect);

    int _layerCount = kLayerCount;
};

// A whole watermelon from its template under `container`.
board::Item* MakeWatermelonItem(const board::ItemDescription& description,
                                engine::GameObject& container);

}  // namespace items
