#pragma once
#include "engine/core/component.h"

namespace map {

// Keeps a map decoration only for a stretch of the player's progress: it stays when enabled
// while ShowLv <= highest level won < HiddenLv, and otherwise switches itself off.
class ShowSkeletonAnimation final : public engine::Component {
public:
    ShowSkeletonAnimation(int showLv, int hiddenLv) : ShowLv(showLv), HiddenLv(hiddenLv) {}

    // Whether a decoration for [showLv, hiddenLv) shows after `highestWon` levels won.
    [[nodiscard]] static constexpr bool Shows(int showLv, int hiddenLv, int highestWon) {
        return showLv <= highestWon && highestWon < hiddenLv;
    }

    void OnEnable() override;

    int ShowLv = 0;
    int HiddenLv = 0;
};

}  // namespace map
