#pragma once
#include "board/core/item_factory.h"
#include "board/core/sprite_based_item.h"
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "items/item_maker.h"

#include <optional>
#include <string_view>

namespace items {

inline constexpr std::string_view kFrameSprite = "sprites/obstacles/frame.svg";

// A one-hit cage. It may hold another item, shrunk inside it, that can be neither tapped nor
// matched; the first hit breaks the frame and leaves that item in the cell at its own size.
class FrameItem final : public board::SpriteBasedItem, public board::IFrameItem {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Frame; }
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] bool CanBeTapped() const override { return false; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] int GetScore() const override { return 0; }
    [[nodiscard]] bool CanShadowDrop() const override { return true; }
    void OnBeforeRemove() override;
    void ChangeSorting(board::Sorting sorting) override;
    // The item inside, at its own size again, marked as hit in this frame so the blast that
    // broke the frame passes it by. None for an empty frame; a second call gives none.
    [[nodiscard]] board::Item* ExtractSubItem() override;
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;

    // Shrinks the item and hides its shadow; the factory parents it under the frame.
    void SetInnerItem(board::Item& inner) override;
    [[nodiscard]] board::Item* InnerItem() const { return _innerItem.Get(); }

    static constexpr float kInnerScale = 0.9f;
    static constexpr int kSpriteOrderOffset = 20;

private:
    engine::Handle<board::Item> _innerItem;
    std::optional<engine::Vec3> _innerItemOriginalScale;
};

// A frame from its template under `container`.
board::Item* MakeFrameItem(const board::ItemDescription& description,
                           engine::GameObject& container);

}  // namespace items
