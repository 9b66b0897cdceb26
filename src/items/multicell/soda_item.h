#pragma once
#include "board/core/sprite_slot.h"
#include "board/kinds/match_type.h"
#include "engine/core/object.h"
#include "items/multicell/multi_cell_item.h"
#include "items/multicell/repeat_hit_guard.h"
#include "items/multicell/soda_bottle.h"

#include <cstdint>
#include <vector>

namespace items {

// A crate of four or five coloured bottles over a 2x2 square. A group beside it takes the bottle
// of its colour; a special item or a booster takes one at random. One bottle a frame, one per
// special item passing over several cells (inside 1 s), one per booster inside 0.2 s. Every
// bottle that goes lowers the soda goal; the last one clears the crate.
class SodaItem final : public StaticMultiCellItem {
public:
    struct Bottle {
        board::MatchType color = board::MatchType::None;
        engine::Handle<SodaBottle> bottle;
    };

    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Soda; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(board::MatchType source) const override;
    [[nodiscard]] int GetScore() const override { return kScore; }
    void InformToBeExplodedBySpecialItem(board::SpecialItem* specialItem,
                                         board::Direction from) override;
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;
    void ChangeSorting(board::Sorting sorting) override;

    // The bottles by colour, in template order; four bottles leave the purple one out.
    void Init(int bottleCount, std::vector<Bottle> bottles);
    // The crate's front, drawn over the bottles' feet.
    void SetFront(board::SpriteSlot& front) { _front = front; }
    bool ExplodeBy(board::Item& hitItem) override;
    [[nodiscard]] int BottlesLeft() const { return static_cast<int>(_availableBottles.size()); }
    [[nodiscard]] bool HasBottle(board::MatchType color) const;
    [[nodiscard]] SodaBottle* BottleOf(board::MatchType color) const;
    // Each bottle's sorting offset over the crate's order.
    [[nodiscard]] static int SortingOffsetOf(board::MatchType color);

    static constexpr int kScore = 1000;
    static constexpr int kFrontOrderOffset = 45;
    static constexpr std::string_view kShakeState = "Base Layer.SodaItemShakeAnimation1";
    // Bottle colours in template order.
    static constexpr std::array<board::MatchType, 5> kBottleColors{
        board::MatchType::Blue, board::MatchType::Green, board::MatchType::Red,
        board::MatchType::Yellow, board::MatchType::Purple};

private:
    // The bottle the next hit takes: the chosen colour's, else (none left of it, or the hit is a
    // special item's) one at random; none when no bottle is left.
    [[nodiscard]] std::optional<std::size_t> BottleToRemove();

    std::vector<Bottle> _availableBottles;
    engine::Handle<board::SpriteSlot> _front;
    RepeatHitGuard _repeats{{.repeatRestartsWindow = false}};
    // Mutable: the board's neighbour question picks the colour the next hit takes.
    mutable board::MatchType _removedType = board::MatchType::None;
    mutable bool _explodedBySpecialItem = false;
    mutable bool _shouldSkipExplode = false;
    std::int64_t _lastExplodeFrame = -1;
    bool _isExploded = false;
};

}  // namespace items
