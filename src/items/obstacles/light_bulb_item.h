#pragma once
#include "board/core/sprite_based_item.h"
#include "engine/core/object.h"
#include "items/item_maker.h"

#include <string_view>

namespace items {

inline constexpr std::string_view kLightBulbSprite = "sprites/blockers/light_bulb.svg";
inline constexpr std::string_view kLightOnBulbSprite = "sprites/blockers/light_bulb_on.svg";
inline constexpr std::string_view kLightOnBaseSprite = "sprites/blockers/light_bulb_on_base.svg";

// A light bulb of two layers: the first hit lights it, the second breaks it. Any blast beside
// it counts; it falls like a cube.
class LightBulbItem final : public board::SpriteBasedItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::LightBulb;
    }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    bool TryExplode() override;
    void RemoveAllLayers() override { _layerCount = 1; }
    [[nodiscard]] int GetScore() const override { return kScore; }
    void AfterPoolInit() override;
    void ChangeSorting(board::Sorting sorting) override;
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;

    // The lit look, shown in place of the main sprite after the first hit (set by the template).
    void SetLightOnBulb(board::SpriteSlot& lit) { _lightOnBulb = lit; }
    // The lit socket: it stays in the item's row while the glass glows over the rows below.
    void SetLightOnBase(board::SpriteSlot& base) { _lightOnBase = base; }
    [[nodiscard]] const board::SpriteSlot* LightOnBase() const { return _lightOnBase.Get(); }
    [[nodiscard]] const board::SpriteSlot* LightOnBulb() const { return _lightOnBulb.Get(); }
    [[nodiscard]] int LayerCount() const { return _layerCount; }
    [[nodiscard]] bool IsLit() const;

    static constexpr int kScore = 500;
    static constexpr int kLayerCount = 2;
    // The lit glass draws over the rows below it, as its glow spills onto them.
    static constexpr int kLightOnBulbOrderOffset = 101;

private:
    void ShowLit(bool lit);
    void PlayStateChange();

    int _layerCount = kLayerCount;
    engine::Handle<board::SpriteSlot> _lightOnBulb;
    engine::Handle<board::SpriteSlot> _lightOnBase;
};

// A light bulb from its template under `container`, its lit look hidden.
board::Item* MakeLightBulbItem(const board::ItemDescription& description,
                               engine::GameObject& container);

}  // namespace items
