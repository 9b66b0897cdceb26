#pragma once
#include "board/core/item_capabilities.h"
#include "board/core/move_to_special_item_animation.h"
#include "board/core/sprite_based_item.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace board {

class Cell;

// The ordinary cube of six colours, the only matchable item. Pooled: removal hands the object
// back to whoever supplied it (the cube pool) instead of destroying it.
class SolidColorItem final : public SpriteBasedItem,
                             public ICanShowMatchHint,
                             public ICanShowCurrentlyUnderTap,
                             public ICanBePaint {
public:
    using Recycler = std::function<void(engine::GameObject&)>;

    static constexpr int kScore = 10;
    static constexpr int kMergeSortingOffset = 1600;
    static constexpr int kGlowSortingOrder = 1600;
    static constexpr float kHighlightSeconds = 0.35f;

    [[nodiscard]] int GetScore() const override { return kScore; }
    [[nodiscard]] bool CanBeReplacedByPreLevelBooster() const override { return true; }
    [[nodiscard]] bool CanBeCapturedByJelly() const override { return true; }
    [[nodiscard]] bool CanShuffle() const override { return true; }
    [[nodiscard]] bool CanBeMatchable() const override { return true; }
    [[nodiscard]] bool CanBePaint() const override { return true; }
    [[nodiscard]] bool CanShadowDrop() const override { return true; }
    [[nodiscard]] bool CanShowMatchHint() const override { return true; }
    [[nodiscard]] bool CanShowCurrentlyUnderTap() const override { return true; }
    [[nodiscard]] MatchType GetMatchType() const override { return _currentMatchType; }
    [[nodiscard]] ItemType GetItemType() const override { return _itemType; }
    // The base removal; the merge motion then gives back what it still holds.
    void OnBeforeRemove() override;
    void RemoveSelf() override;
    void PlayOnExplodeStartedAnimation() override;

    void ShowMatchHint() override;
    void ShowCurrentlyUnderTap() override;
    void HideCurrentlyUnderTap() override;
    // Colours outside the six cube colours are ignored.
    void Paint(MatchType color) override;

    // Makes the cube one of SolidColor1..SolidColor6 (colour = type - 12).
    void SetupItem(ItemType type);
    void ResetAfterPool();
    // Starts the cube's slide into the cell where the group's special item appears; it draws
    // above the board meanwhile, glowing. The cube is removed when it arrives.
    engine::Tween MoveToSpecialItem(Cell& target);
    void RemoveHighlightTween() { _highlightTween = {}; }
    [[nodiscard]] bool IsHighlightPlaying() const { return _highlightTween.IsActive(); }

    [[nodiscard]] SpriteSlot* GlowSpriteRenderer() const { return _glowSpriteRenderer.Get(); }
    void SetGlowSpriteRenderer(SpriteSlot& renderer) { _glowSpriteRenderer = renderer; }
    [[nodiscard]] engine::Color HighlightColor() const { return _highlightColor; }
    void SetHighlightColor(engine::Color color) { _highlightColor = color; }
    // Where a removed cube goes; without one it is destroyed.
    void SetRecycler(Recycler recycler) { _recycler = std::move(recycler); }

private:
    void KillHighlightTween();
    void ShowColorSprite();

    MatchType _currentMatchType = MatchType::None;
    ItemType _itemType = ItemType::SolidColor1;
    engine::Handle<SpriteSlot> _glowSpriteRenderer;
    MoveToSpecialItemAnimation _currentMoveToSpecialItemAnimation;
    engine::Tween _highlightTween;
    engine::Color _highlightColor = engine::Color::White();
    Recycler _recycler;
};

}  // namespace board
