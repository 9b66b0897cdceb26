#pragma once
#include "board/core/jelly_manager.h"
#include "board/core/sprite_based_item.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"
#include "items/item_maker.h"
#include "items/jelly/jelly_animator_waiter.h"

#include <optional>
#include <string_view>

namespace items {

inline constexpr std::string_view kJellySprite = "sprites/jelly/jelly.svg";

// A one-hit jelly that sits still and grows: asked by the level's jelly manager, it swallows a
// neighbouring cube, special item or empty cell and a new jelly grows there.
class JellyItem final : public board::SpriteBasedItem, public board::JellySpreader {
public:
    [[nodiscard]] board::ItemType GetItemType() const override { return board::ItemType::Jelly; }
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] bool CanExplodeDueToExplodeInNeigbour(
        board::MatchType /*source*/) const override {
        return true;
    }
    [[nodiscard]] int GetScore() const override { return kScore; }
    static constexpr int kGrowSidewaysOrderOffset = 5;
    static constexpr int kGrowUpOrderOffset = 105;
    static constexpr int kGrowDownOrderOffset = -1;
    [[nodiscard]] bool CanShadowDrop() const override { return true; }
    void PlayExplodeAudio() override;
    void PlayOnExplodeStartedAnimation() override;
    void ReactToUpperFall() override;
    void OnItemCreated(board::Level& level) override;
    bool TryExplode() override;
    void OnBeforeRemove() override;
    void OnBeforeNewLevel() override;
    void AfterPoolInit() override;
    void OnDestroy() override;

    void PlayJellySpread(board::Cell* target) override;
    // The growth is over (its animation ended, or either jelly went): the new jelly shows in its
    // cell and the swallowed item goes.
    void AnimationEnded();

    [[nodiscard]] bool IsCreatingJelly() const { return _creatingJelly; }
    [[nodiscard]] JellyItem* SpreadedBy() const { return _spreadedBy.Get(); }
    // The growth animation running for this jelly's growth; none between growths.
    [[nodiscard]] JellyAnimatorWaiter* GrowthAnimation() const {
        return _jellyAnimatorWaiter.Get();
    }

    static constexpr int kScore = 500;
    static constexpr float kGrowthSeconds = 0.35f;
    static constexpr float kGrowthStartScale = 0.3f;

private:
    // The grown jelly's own sorting, kept while it grows over its neighbours.
    std::optional<board::Sorting> _grownSorting;
    bool _creatingJelly = false;
    bool _destroyed = false;
    engine::Handle<JellyItem> _newJelly;
    // Held outside any cell until the growth ends; removed exactly once.
    engine::Handle<board::Item> _itemToBeDestoyedAtAnimationEnd;
    engine::Handle<JellyItem> _spreadedBy;
    engine::Handle<JellyAnimatorWaiter> _jellyAnimatorWaiter;
    engine::Sequence _growth;
};

// A jelly from its template under `container`.
board::Item* MakeJellyItem(const board::ItemDescription& description,
                           engine::GameObject& container);

}  // namespace items
