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
    // Plays the colour change through: the burst a moment in, then the egg shown again.
    void Update() override;
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;
    // It flies from its sprite as it looks now: uncoloured or in its colour.
    [[nodiscard]] board::CollectRequest GetCollectItem() override;

    // None until the first hit.
    [[nodiscard]] board::MatchType EffectiveType() const { return _effectiveType; }

    static constexpr int kScore = 500;
    static constexpr float kBurstDelaySeconds = 0.15f;
    static constexpr engine::Vec3 kBurstOffset{0.0f, -0.1f, 0.0f};
    static constexpr int kBurstOrderAbove = 110;
    // How long the change keeps the egg itself hidden behind its burst.
    static constexpr float kTransformationSeconds = 0.3f;

    [[nodiscard]] bool IsTransforming() const { return _changeStartedAt >= 0.0; }

private:
    // Shows the colour once; later calls only keep the colour.
    void ChangeColor(board::MatchType color) const;
    [[nodiscard]] board::MatchType DrawColor() const;

    mutable board::MatchType _effectiveType = board::MatchType::None;
    mutable bool _colorChangeShown = false;
    // The frame the first blast coloured it: the hit that follows in that frame does not count.
    mutable std::int64_t _coloredFrame = kNeverFrame;
    // Game time the colour change began; negative while none runs.
    mutable double _changeStartedAt = -1.0;
    mutable bool _burstPlayed = false;
};

// An uncoloured easter egg from its template under `container`.
board::Item* MakeEasterEggItem(const board::ItemDescription& description,
                               engine::GameObject& container);

}  // namespace items
