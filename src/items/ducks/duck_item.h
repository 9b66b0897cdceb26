#pragma once
#include "board/core/sprite_based_item.h"
#include "board/kinds/tiled_editor_id.h"
#include "engine/routines/routine.h"
#include "items/ducks/duck_rescue.h"
#include "items/multicell/multi_cell_item.h"

namespace items {

// A duck rides down with gravity; nothing can hit it. Resting on a floor cell it is rescued:
// it squashes, waits (staggered with ducks that landed with it) and flies to the duck goal.
class DuckItem final : public board::SpriteBasedItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Duck; }
    [[nodiscard]] bool CanBeTapped() const override { return false; }
    [[nodiscard]] bool CanBeExplodedBySpecialItem() const override { return false; }
    [[nodiscard]] bool CanBeExplodedByBooster() const override { return false; }
    [[nodiscard]] bool CanBeEffectedByDiscoBall() const override { return false; }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] int GetScore() const override { return kScore; }
    void PlayOnExplodeStartedAnimation() override {}
    void OnBeforeRemove() override;
    void Update() override;
    // It flies as it looks.
    [[nodiscard]] board::CollectRequest GetCollectItem() override;

    // The look of its tile (41 to 45).
    void SetupItem(board::TiledEditorId tile);
    [[nodiscard]] bool RescueStarted() const { return _rescue.Started(); }

    static constexpr int kScore = 2500;
    static constexpr float kRescueSeconds = 0.41f;
    static constexpr float kStaggerSeconds = 0.1f;

private:
    engine::Routine Rescue();

    DuckRescue _rescue;
    int _look = 0;  // entry of the duck sprites it shows
};

// A 2x2 duck: rescued when its master's cell or its bottom-right part's rests on the floor;
// it falls as one when the cell under its right column is free.
class GiantDuckItem final : public MultiCellItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::GiantDuck;
    }
    [[nodiscard]] board::ItemType PartItemType() const override {
        return board::ItemType::GiantDuckFake;
    }
    [[nodiscard]] bool PartsCanBeTapped() const override { return false; }
    // Its two bottom cells drop a shadow each: the master's and the bottom-right part's.
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] bool PartCastsShadow(const PartItem& part) const override {
        return part.PositionRelativeToMaster() == board::Direction::Right;
    }
    [[nodiscard]] bool CanBeTapped() const override { return false; }
    [[nodiscard]] bool CanBeExplodedBySpecialItem() const override { return false; }
    [[nodiscard]] bool CanBeExplodedByBooster() const override { return false; }
    [[nodiscard]] int PartScore() const override { return 0; }
    [[nodiscard]] bool CanFall() const override;
    [[nodiscard]] int GetScore() const override { return kScore; }
    void PlayOnExplodeStartedAnimation() override {}
    [[nodiscard]] board::CollectRequest GetCollectItem() override;
    void OnBeforeRemove() override;
    // The board shows the master's shadow on landing; the right column's is the duck's to show.
    void OnFallEnded() override;
    void Update() override;
    [[nodiscard]] bool RescueStarted() const { return _rescue.Started(); }

    static constexpr int kScore = 10000;
    static constexpr float kRescueSeconds = 0.51f;

private:
    engine::Routine Rescue();

    DuckRescue _rescue;
};

}  // namespace items
