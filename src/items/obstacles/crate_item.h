#pragma once
#include "board/core/sprite_based_item.h"
#include "board/kinds/tiled_editor_id.h"
#include "items/item_maker.h"
#include "items/layer_sprites.h"

namespace items {

// A wooden crate of one to four layers. Any blast beside it, a special item or a booster takes
// one layer a frame; it goes with its last. It never falls and refuses taps.
class CrateItem : public board::SpriteBasedItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Crate; }
    [[nodiscard]] bool CanShadowDrop() const override { return true; }
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] bool CanBeTapped() const override { return false; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(board::MatchType source) const override;
    bool TryExplode() override;
    void RemoveAllLayers() override;
    [[nodiscard]] int GetScore() const override { return kScore; }
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;

    // Sets the layer count (checked against the looks) and shows its look.
    void SetLayers(int layerCount, LayerSprites sprites);
    [[nodiscard]] int LayerCount() const { return _layerCount; }

    static constexpr int kScore = 500;

protected:
    // A layer has just gone: play its effect and show the look of the layers left.
    virtual void StartTranformationToNewLayer();
    void ShowLayer();
    [[nodiscard]] virtual std::string_view KindName() const { return "crate"; }

private:
    int _layerCount = 1;
    LayerSprites _sprites;
};

// The crate's layers for its tile: 1 to 4 for tiles 65 to 68.
[[nodiscard]] int CrateLayersOf(board::TiledEditorId tile);

// A crate from its template under `container`, with the layers of its tile.
board::Item* MakeCrateItem(const board::ItemDescription& description,
                           engine::GameObject& container);

}  // namespace items
