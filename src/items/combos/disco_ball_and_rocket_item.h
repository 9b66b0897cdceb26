#pragma once
#include "board/core/item_capabilities.h"
#include "engine/core/object.h"
#include "items/combos/combo_merge.h"
#include "items/specials/disco_ball_item.h"

#include <vector>

namespace board {
class Cell;
class SpecialItem;
}  // namespace board

namespace items {

// The combo of a disco ball and a rocket. It plays like a disco ball of the merged ball's colour,
// but each ray turns the cube it was sent to into a new rocket; after the rays the new items go
// off one after another, top row first and left to right, each once the previous has finished.
// It raises a score when set off and another at its end. The bomb combo derives from it.
class DiscoBallAndRocketItem : public DiscoBallItem, public board::IComboItem {
public:
    static constexpr int kBaseScore = 1250;
    static constexpr float kBeforeExplodesSeconds = 0.7f;

    void OnBeforeRemove() override;
    // Deactivated mid-effect: what the combo holds goes back at once.
    void OnDisable() override;
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::DiscoBallAndRocket;
    }
    [[nodiscard]] int GetScore() const override { return kBaseScore + _merge.ComboMergeScores; }
    [[nodiscard]] bool CanBeCapturedByJelly() const override { return false; }
    [[nodiscard]] bool CanRaiseScore() const override { return true; }
    [[nodiscard]] bool ShouldBlockFalls() const override { return false; }
    [[nodiscard]] bool ShouldRejectFallInside() const override { return false; }
    [[nodiscard]] bool CanCastShadow() const override { return false; }
    engine::Routine DoDiscoExpldoes(std::vector<engine::Handle<board::Cell>> cells) override;
    void DoDie() override;

    // --- IComboItem
    void AddScore(int score) override { _merge.AddScore(score); }
    void SetComboGroup(board::MatchGroup::Pooled group) override {
        _merge.SetComboGroup(std::move(group));
    }

    // Highest row first, then lowest column: negative when a goes before b.
    [[nodiscard]] static int Sorter(const board::Cell& a, const board::Cell& b);
    // The cells of the items made on the targets, in the order they go off (once sorted).
    [[nodiscard]] std::vector<engine::Handle<board::Cell>> ChangedCells() const;

protected:
    engine::Routine OnRayReached(std::size_t index, engine::Tween rayMove) override;
    // The special item a ray leaves on the cell (not yet put on it); none when it can't be made.
    virtual board::SpecialItem* CreateSpecialItem(board::Cell& cell);
    // Seconds between one created item's end and the next one's start.
    [[nodiscard]] virtual float ExplodeGapSeconds() const { return 0.0f; }
    engine::Routine PlayDiscoExplodes();

    ComboMerge _merge;

private:
    // Gives back the cells and gravity the combo holds; each once.
    void ReleaseHolds();
    struct ChangedItem {
        int id = 0;
        engine::Handle<board::SpecialItem> item;
        engine::Handle<board::Cell> cell;  // where it was made, for the order if it is gone
        board::Item::CleanUpId subscription = 0;
        bool gone = false;  // removed or recycled since it was made
    };

    void Remember(board::SpecialItem& item, board::Cell& cell);
    [[nodiscard]] board::SpecialItem* LiveChanged(int id) const;
    void ForgetChanged();

    std::vector<ChangedItem> ChangedItems;
    int _nextChangedId = 1;
};

}  // namespace items
