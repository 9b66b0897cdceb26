#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <vector>

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace dialogs {

// The shop's page of coin packs: the first button earns coins with a video, every other one
// (a pack, with no store behind it) says the purchase failed. The message waits for any dialog
// on top to close, unless that dialog is the one the page stands in.
class ShopPageController final : public engine::Component {
public:
    static constexpr int kVideoCoins = 50;
    static constexpr int kVideoButton = 0;

    void Start() override;
    void OnDestroy() override;

    void ButtonClicked(int index);
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }

    // Stretched over the screen when the page starts; none: nothing to stretch.
    engine::Handle<engine::SpriteRenderer> BackgroundImage;
    // The price of each coin pack, in shop order, filled when the page starts.
    std::vector<engine::Handle<engine::TextLabel>> CostsText;
    // The coins each pack gives, in shop order.
    std::vector<engine::Handle<engine::TextLabel>> CoinsText;
    std::vector<engine::Handle<engine::BoxCollider2D>> Colliders;

private:
    bool destroyed = false;
};

}  // namespace dialogs
