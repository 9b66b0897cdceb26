#pragma once
#include "board/core/sprite_based_item.h"
#include "board/kinds/match_type.h"
#include "items/item_maker.h"

namespace items {

// An egg that takes a colour from its first hit and breaks on a later one. The first blast
// beside it gives it that blast's colour; a special item or booster gives it a colour drawn from
// the level's first refill group (blue without one). Once coloured, only blasts of its colour
// beside it, special items and boosters break it.
//
// The board asks the neighbour question through a const query, and the egg's answer colours it:
// that state is mutable for this one reason.
class EasterEggItem final : public board::SpriteBasedItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override {
        return board::ItemType::EasterEgg;
    }
    [[nodiscard]] bool CanCastShadow() const override { return true; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(board::MatchType source) const override;
    bool TryExplode() override;
    [[nodiscard]] int GetScore() const override { return kScore; }
    void AfterPoolInit() override;
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;
    // It flies from its sprite as it looks now: uncoloured or in its colour.
    [[nodiscard]] board::CollectRequest GetCollectItem() override;

    // None until the first hit.
    [[nodiscard]] board::MatchType EffectiveType() const { return _effectiveType; }

    static constexpr int kScore = 500;

private:
    // Shows the colour once; later calls only keep the colour.
    void ChangeColor(board::MatchType color) const;
    [[nodiscard]] board::MatchType DrawColor() const;

    mutable board::MatchType _effectiveType = board::MatchType::None;
    mutable bool _colorChangeShown = false;
    // The frame the first blast coloured it: the hit that follows in that frame does not count.
    mutable std::int64_t _coloredFrame = kNeverFrame;
};

// An uncoloured easter egg from its template under `container`.
board::Item* MakeEasterEggItem(const board::ItemDescription& description,
                               engine::GameObject& container);

}  // namespace items
