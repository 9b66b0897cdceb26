#pragma once
#include "items/item_maker.h"
#include "items/obstacles/explode_aware_item.h"

#include <string_view>

namespace items {

// A diamond behind doors that open and close after every explosion of the level. It breaks
// only while open, except under a booster, which breaks it either way.
class DiamondItem final : public ExplodeAwareItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Diamond; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] int GetScore() const override { return kScore; }
    [[nodiscard]] bool CanShadowDrop() const override { return true; }
    bool TryExplode() override;
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;
    void ExplosionOccured(int moveCount) override;

    // Shows the doors open or closed; with the effect, the switch sparkles and sounds.
    void UpdateView(bool open, bool playParticle);
    // Opens a closed diamond and closes an open one, unless it has no cell or was let out of a
    // frame in this very frame.
    void SwitchState();
    [[nodiscard]] bool IsOpen() const { return _canBeExploded; }

    static constexpr int kScore = 500;
    static constexpr std::string_view kOpenSprite = "sprites/obstacles/diamond_open.svg";
    static constexpr std::string_view kClosedSprite = "sprites/obstacles/diamond_closed.svg";

private:
    bool _canBeExploded = true;
};

// A diamond from its template under `container`, its doors open but for the closed tile.
board::Item* MakeDiamondItem(const board::ItemDescription& description,
                             engine::GameObject& container);

}  // namespace items
