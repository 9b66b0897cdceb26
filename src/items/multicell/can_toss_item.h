#pragma once
#include "board/core/item_capabilities.h"
#include "board/core/sprite_slot.h"
#include "engine/core/object.h"
#include "items/multicell/can_box.h"
#include "items/multicell/multi_cell_item.h"

#include <vector>

namespace items {

// A stack of cans over a 2x2 square. Every hit (a blast of any colour beside any of its cells, a
// special item, a booster) knocks one can off and lowers the can goal at once; the last can
// clears it. While no can goal is open it takes nothing. A bomb that touches only one of its
// cells knocks two cans off.
class CanTossItem final : public StaticMultiCellItem, public board::ICanExplodeAtLeast2 {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::CanToss; }
    [[nodiscard]] board::ItemType PartItemType() const override {
        return board::ItemType::CanTossFake;
    }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] int GetScore() const override { return kScore; }
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;
    void ChangeSorting(board::Sorting sorting) override;
    bool ExplodeBy(board::Item& hitItem) override;
    void CheckIfExtraExplodeNeeded() override;
    void MarkShouldExplodeAtLeast2() override;

    // The cans, knocked off in order; a template gives nine.
    void AddCan(board::SpriteSlot& can);
    [[nodiscard]] const CanBox* Can(int id) const;
    [[nodiscard]] int CansLeft() const { return _canCount; }
    [[nodiscard]] bool IsExploded() const { return _isExploded; }

    static constexpr int kScore = 250;
    static constexpr int kCanCount = 9;
    static constexpr float kWinHoldSeconds = 0.5f;
    // The knocked-off can flies up and to one side, the first side six times in ten.
    static constexpr float kCanTurnOneSide = -12.4f;
    static constexpr float kCanTurnOtherSide = 13.5f;

private:
    void Shake();

    std::vector<engine::Handle<CanBox>> _cans;
    int _canCount = 0;
    bool _isExploded = false;
    int _audioTag = 0;
    int _bombExplodeCount = 0;
};

}  // namespace items
