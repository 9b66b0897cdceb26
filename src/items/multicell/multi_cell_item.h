#pragma once
#include "board/core/direction.h"
#include "board/core/item_capabilities.h"
#include "board/core/sprite_based_item.h"
#include "engine/core/object.h"

#include <array>
#include <optional>

namespace board {
class Cell;
class SpecialItem;
}  // namespace board

namespace items {

class MultiCellItem;

// One of the three cells a 2x2 item covers besides its master's. It holds no look or rule of its
// own: everything the board asks it goes to the master, which knows which part was asked.
class PartItem final : public board::Item, public board::ICanExplodeAtLeast2 {
public:
    [[nodiscard]] MultiCellItem* Master() const { return _master.Get(); }
    void SetMaster(MultiCellItem& master, board::Direction fromMaster);
    // Where the part sits as seen from the master: Up, RightUp or Right.
    [[nodiscard]] board::Direction PositionRelativeToMaster() const { return _fromMaster; }

    [[nodiscard]] board::ItemType GetItemType() const override;
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] bool CanBeTapped() const override;
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(board::MatchType source) const override;
    [[nodiscard]] bool CanBeExplodedBySpecialItem() const override;
    [[nodiscard]] bool CanBeExplodedByBooster() const override;
    [[nodiscard]] bool CanBeEffectedByDiscoBall() const override { return false; }
    [[nodiscard]] bool CanGenerateScoreOnEachTryExplode() const override;
    [[nodiscard]] bool CanShadowDrop() const override;
    [[nodiscard]] bool CanCastShadow() const override;
    [[nodiscard]] int GetScore() const override;
    bool TryExplode() override;
    void StartExplode() override;
    void StartCollect() override;
    void PlayWrongMove() override;
    void InformToBeExplodedBySpecialItem(board::SpecialItem* specialItem,
                                         board::Direction from) override;
    void ChangeSorting(board::Sorting /*sorting*/) override {}
    [[nodiscard]] board::Sorting GetSorting() const override { return {}; }
    void CheckIfExtraExplodeNeeded() override;
    void MarkShouldExplodeAtLeast2() override;

private:
    engine::Handle<MultiCellItem> _master;
    board::Direction _fromMaster = board::Direction::None;
};

// The master of a 2x2 item: it sits in the bottom-left cell and its three parts in the cells up,
// up-right and right of it. Setting its cell moves the parts along; a part whose cell would be
// off the board, a hole or another item's is logged and left without a cell.
class MultiCellItem : public board::SpriteBasedItem {
public:
    static constexpr int kPartCount = 3;
    // Placement order: a falling item frees the cell below first.
    static constexpr std::array<board::Direction, kPartCount> kPartPlaces{
        board::Direction::Right, board::Direction::Up, board::Direction::RightUp};

    void SetCurrentCell(board::Cell* cell) override;
    // The master leaves with its parts.
    void RemoveSelf() override;
    [[nodiscard]] bool CanBeEffectedByDiscoBall() const override { return false; }

    // Makes the three part objects under the item (template build).
    void MakeParts();
    [[nodiscard]] PartItem* Part(board::Direction place) const;
    [[nodiscard]] int PartsOnBoard() const;

    // --- what the parts answer for the kind
    [[nodiscard]] virtual board::ItemType PartItemType() const { return GetItemType(); }
    [[nodiscard]] virtual bool PartsCanBeTapped() const { return true; }
    [[nodiscard]] virtual bool PartReactsToNeighbour(board::MatchType source) const {
        return CanExplodeDueToExplodeInNeigbour(source);
    }
    [[nodiscard]] virtual int PartScore() const { return GetScore(); }
    [[nodiscard]] virtual bool PartTakesShadow(const PartItem& /*part*/) const { return false; }
    [[nodiscard]] virtual bool PartCastsShadow(const PartItem& /*part*/) const { return false; }
    // A hit on the part (its own per-frame guard is the master's business).
    virtual bool TryExplodeFromPart(PartItem& /*part*/) { return TryExplode(); }
    virtual void InformFromPart(PartItem& /*part*/, board::SpecialItem* specialItem,
                                board::Direction from) {
        InformToBeExplodedBySpecialItem(specialItem, from);
    }

    // The activation a special item hit carries; none for a booster.
    [[nodiscard]] static std::optional<std::uint64_t> ActivationOf(
        const board::SpecialItem* specialItem);

protected:
    // The cell of `place` from the master's cell, checked; none (logged) when it cannot hold it.
    [[nodiscard]] board::Cell* PartCellFor(const board::Cell& master, board::Direction place) const;

private:
    std::array<engine::Handle<PartItem>, kPartCount> _parts;
};

// A 2x2 item that never moves and counts every hit through any of its four cells itself (the
// can toss, the soda); it goes without a flight.
class StaticMultiCellItem : public MultiCellItem {
public:
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] bool CanGenerateScoreOnEachTryExplode() const override { return true; }
    bool TryExplode() override { return ExplodeBy(*this); }
    bool TryExplodeFromPart(PartItem& part) override { return ExplodeBy(part); }
    void StartCollect() override { StartExplode(); }

    // A hit through `hitItem` (the master or a part); true when it was the last the item takes.
    virtual bool ExplodeBy(board::Item& hitItem) = 0;

protected:
    // A hammer, glove or anvil hit scores at the cell it struck; the mark is used up.
    static void RaiseBoosterHitScore(board::Item& hitItem);
    // The whole item squashes once under a hit it survives.
    void ShakeStack(float seconds);
};

}  // namespace items
