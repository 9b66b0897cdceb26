#pragma once
#include "board/core/direction.h"
#include "board/core/explode_reason.h"
#include "board/core/tap_gates.h"
#include "engine/core/live_instance.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/util/math.h"
#include "items/boosters/booster_slots.h"
#include "persistence/tables/inventory_item_type.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace shell {
class EventBasedSpriteButton;
}

namespace board {
class BoosterTapListener;
class Cell;
class Grid;
class Level;
class LevelBuilder;
}  // namespace board

namespace items {

class AnvilBooster;
class BoosterUseBackgroundPanel;
class BoxingGloveBooster;
class HammerBooster2D;

// The booster bar under the board: four buttons (hammer, anvil, boxing glove, shuffle) locked by
// progress, with the owned counts. A press arms its booster (board taps then go to the booster
// tap listener), a second press disarms it, a press with none owned offers to buy. A tapped cell
// spends one booster, costs a turn but no move, and plays the booster on the board. Every hold it
// takes (board taps, gravity, hints) goes back when play resumes or when the bar goes.
class BoosterManager final : public board::BoosterCellTarget,
                             public engine::LiveInstance<BoosterManager> {
public:
    struct Slot {
        engine::Handle<shell::EventBasedSpriteButton> Button;
        engine::Handle<engine::SpriteRenderer> ButtonImage;  // the plate
        engine::Handle<engine::SpriteRenderer> Image;        // the booster
        engine::Handle<engine::SpriteRenderer> LockImage;
        engine::Handle<engine::GameObject> AmountBadge;
        engine::Handle<engine::TextLabel> Amount;
        engine::Handle<engine::BoxCollider2D> Collider;
    };
    static constexpr float kShuffleSeconds = 0.9f;
    static constexpr float kPaintBrushMoveSeconds = 0.2f;
    // The bar's glows stand this far over its base: above an armed button.
    static constexpr int kGlowParticleOrder = 400;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Shows or hides the developers' game-speed slider (the developer key does it).
    void ShowTimeScale();

    void CellTapped(board::Cell* cell) override;

    void HammerClicked();
    void AnvilClicked();
    void BoxingGloveClicked();
    void ShuffleClicked();
    // The paint brush has no button of its own.
    void PaintBrushClicked() {}
    void ItemClicked(persistence::InventoryItemType item, BoosterState state);

    void EnableButtons();
    void DisableButtons(bool useDisabledColorOfButton);

    // A level (re)built: any booster in hand is put down, locks and counts read again.
    void SceneReloadedSetups();
    void CheckLockStates();
    // Shows a slot (0 to 3, clamped) locked or open: its booster, button, count and collider, or
    // its lock.
    void LockLevel(int slot, bool locked);
    void UpdateBoosterCounts();
    void SwitchToBoosterState(persistence::InventoryItemType item, BoosterState state);
    void SwitchToGamePlay();
    void UpdateBoosterButtonDisplay();
    void UseBooster(board::Cell* cell);
    // The bar's glows move to `layerId` at `order` over the bar's base (tutorials lift the bar
    // over their dimming and put it back).
    void ChangeParticleSorting(int layerId, int order);

    [[nodiscard]] BoosterState CurrentState() const { return _currentState; }
    [[nodiscard]] bool IsSlotLockedNow(int slot) const;
    // Where the hammer waits off screen, by the bar's right end.
    [[nodiscard]] static engine::Vec3 HammerStartPosition();

    // Set on the scene.
    engine::Handle<board::LevelBuilder> CurrentLevelBuilder;
    // The level played when no builder makes one (a board made by hand).
    engine::Handle<board::Level> PlayedLevel;
    engine::Handle<board::BoosterTapListener> CurrentBoosterTapListener;
    std::array<Slot, kBoosterSlotCount> Slots;
    // The motions over the board; each shakes the level builder's panels.
    engine::Handle<HammerBooster2D> Hammer2D;
    engine::Handle<AnvilBooster> Anvil;
    engine::Handle<BoxingGloveBooster> BoxingGlove;
    engine::Handle<BoosterUseBackgroundPanel> BoosterBackground;
    engine::Handle<engine::ParticleSystem> BoosterUseParticle;  // marks the armed button
    std::vector<engine::Handle<engine::ParticleSystem>> GlowParticles;
    engine::Handle<engine::GameObject> TimeScaleScroller;  // hidden until asked for
    engine::Handle<engine::GameObject> PaintBrush;         // shown while it flies in
    engine::Handle<engine::GameObject> PaintBrushStartPosition;

    // Hears every accepted press (tutorials); one slot.
    std::function<void(persistence::InventoryItemType)> OnItemClicked;
    bool ButtonsLocked = false;
    int BaseSortingOrder = 0;

private:
    [[nodiscard]] board::Level* CurrentLevel() const;
    [[nodiscard]] board::Grid* CurrentGrid() const;
    void CreateNotEnoughResourcesDialog(persistence::InventoryItemType item);
    void OnNotEnoughDialogClosed(persistence::InventoryItemType bought);
    void SetSlotCollidersEnabled(bool enabled, int except);
    void SetBoosterTapsActive(bool active);
    void HoldBoardTaps(bool hold);
    void HoldHints(bool hold);
    void RaiseFallBlock();
    void LowerFallBlock();
    void ReleaseHolds();
    // Spends one, counts the turn and locks the board for the booster's act; false (back to
    // play) when none could be spent.
    bool SpendAndLock(persistence::InventoryItemType item);
    // A booster's hit on one cell, as its item is told where it comes from.
    void HitCell(board::Cell& cell, board::Direction from, board::ExplodeReason reason);
    [[nodiscard]] std::function<void()> ExplodeLater(board::Cell& cell, board::Direction from,
                                                     board::ExplodeReason reason);

    engine::Routine UseHammer(engine::Handle<board::Cell> cell);
    engine::Routine UseAnvil(engine::Handle<board::Cell> cell);
    engine::Routine UseBoxingGlove(engine::Handle<board::Cell> cell);
    engine::Routine UseShuffle(engine::Handle<board::Cell> cell);
    // Asks the picker for a colour, then the brush paints the cell's item with it.
    engine::Routine UsePaintBrush(engine::Handle<board::Cell> cell);

    BoosterState _currentState = BoosterState::InGamePlay;
    persistence::InventoryItemType _armedItem = persistence::InventoryItemType::None;
    bool _boardTapsHeld = false;
    bool _hintsHeld = false;
    int _fallBlocks = 0;
    int _buyDialogsOpen = 0;
    engine::Tween _hideAnimation;
    engine::Tween _useTimeline;
};

}  // namespace items
