#pragma once
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "items/item_maker.h"
#include "items/obstacles/explode_aware_item.h"

#include <string_view>

namespace engine {
class Animator;
}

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
    // Its parts sort by column too, so neighbours in a row never interleave their doors.
    void ChangeSorting(board::Sorting sorting) override;

    // Shows the doors open or closed; with the effect, the switch sparkles, sounds and plays the
    // doors' animation from its start, else their final look shows at once.
    void UpdateView(bool open, bool playParticle);
    // Opens a closed diamond and closes an open one, unless it has no cell or was let out of a
    // frame in this very frame.
    void SwitchState();
    [[nodiscard]] bool IsOpen() const { return _canBeExploded; }

    struct Renderers {
        board::SpriteSlot& open;
        board::SpriteSlot& diamond;
        board::SpriteSlot& door;
        board::SpriteSlot& door1;
        board::SpriteSlot& door2;
    };
    void SetRenderers(Renderers renderers, engine::Animator& animator);

    static constexpr int kScore = 500;
    // Over the base order, less one per column; then each part one over the last.
    static constexpr int kColumnOrderBase = 10;
    static constexpr std::string_view kOpenState = "Base Layer.DiamondOpenAnimation";
    static constexpr std::string_view kCloseState = "Base Layer.DiamondCloseAnimation";
    static constexpr std::string_view kCaseSprite = "sprites/obstacles/diamond_case.svg";
    static constexpr std::string_view kInsideSprite = "sprites/obstacles/diamond_inside.svg";
    static constexpr std::string_view kGemSprite = "sprites/obstacles/diamond_gem.svg";
    static constexpr std::string_view kGlintSprite = "sprites/obstacles/diamond_glint.svg";
    static constexpr std::string_view kLeftDoorSprite = "sprites/obstacles/diamond_door_left.svg";
    static constexpr std::string_view kRightDoorSprite = "sprites/obstacles/diamond_door_right.svg";

private:
    engine::Routine PlayDoors(bool open, bool fromStart);

    bool _canBeExploded = true;
    engine::Handle<board::SpriteSlot> _openSpriteRenderer;
    engine::Handle<board::SpriteSlot> _diamondSpriteRenderer;
    engine::Handle<board::SpriteSlot> _doorSpriteRenderer;
    engine::Handle<board::SpriteSlot> _doorSpriteRenderer1;
    engine::Handle<board::SpriteSlot> _doorSpriteRenderer2;
    engine::Handle<engine::Animator> _currentAnimator;
    engine::RoutineId _routine = 0;
};

// A diamond from its template under `container`, its doors open but for the closed tile.
board::Item* MakeDiamondItem(const board::ItemDescription& description,
                             engine::GameObject& container);

}  // namespace items
