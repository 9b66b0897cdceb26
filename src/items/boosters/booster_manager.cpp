/*
 * Runs the booster buttons from tap to hit. A tap arms a booster, a tap on a board cell starts
 * that booster's routine, and stock is taken in SpendAndLock, not when the button is tapped.
 * `_currentState` says which booster is in hand, or Busy once it is spent, and decides what a
 * button or cell tap means. While a booster is in hand the manager holds back board taps and
 * hints, and SpendAndLock adds a block on falling. It remembers each hold it took, so that
 * SwitchToGamePlay, ReleaseHolds and OnDestroy give back no more than was taken.
 */
#include "items/boosters/booster_manager.h"

#include "board/builder/level_builder.h"
#include "board/core/booster_tap_listener.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/shuffle_manager.h"
#include "board/core/tap_listener.h"
#include "board/settings/settings_panel.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "items/boosters/booster_use_panel.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "shell/buttons/button_kinds.h"
#include "shell/camera/camera_helper.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <algorithm>
#include <utility>

namespace items {
namespace {

using persistence::InventoryItemType;

constexpr int kButtonOrder = 20;
// Every order inside a slot is counted from its plate, so raising the plate lifts the whole button
// together.
constexpr int kArmedButtonOrder = 301;
// The badge and its count stay over the plate, raised or not.
constexpr int kBadgeAbovePlate = 3;
constexpr int kCountAbovePlate = 4;

// Stacks one button from its plate upward. With a plate order of 20 the picture gets 21, the badge
// 23 and the count 24; with 301 they get 302, 304 and 305. Parts that are not set are skipped.
void SetSlotOrders(const BoosterManager::Slot& slot, int plateOrder) {
    if (engine::SpriteRenderer* plate = slot.ButtonImage.Get()) plate->SetSortingOrder(plateOrder);
    if (engine::SpriteRenderer* image = slot.Image.Get()) image->SetSortingOrder(plateOrder + 1);
    if (engine::GameObject* badge = slot.AmountBadge.Get()) {
        if (auto* sprite = badge->GetComponent<engine::SpriteRenderer>())
            sprite->SetSortingOrder(plateOrder + kBadgeAbovePlate);
    }
    if (engine::TextLabel* amount = slot.Amount.Get())
        amount->SetSortingOrder(plateOrder + kCountAbovePlate);
}

constexpr std::string_view kBuyTitleKey = "Booster_Buy_Title";
constexpr std::string_view kBuyMessageKey = "Booster_Buy_Message";

// Until the shop's buy dialog exists: a plain message that buys nothing.
bool ShowBuyMessage(InventoryItemType /*item*/, std::function<void(InventoryItemType)> closed) {
    shell::GenericMessageDialog* message =
        shell::DialogManager::Instance().OnShowGenericMessageDialog(
            false, engine::Localization::Text(kBuyTitleKey),
            engine::Localization::Text(kBuyMessageKey));
    if (message == nullptr) return false;
    // The callback is moved into the dialog and reports None, since nothing was bought. When no
    // dialog came up the function has already returned false, and `closed` will not run, so the
    // caller must take no hold that relies on it.
    message->ActionToPerformOnClose = [closed = std::move(closed)] {
        closed(InventoryItemType::None);
    };
    return true;
}

}  // namespace

void BoosterManager::Awake() {
    BecomeInstance();
}

void BoosterManager::Start() {
    if (engine::GameObject* slider = TimeScaleScroller.Get()) slider->SetActive(false);
    // The listener has to know this manager before any booster is armed, because its cell taps are
    // what lead to a use.
    if (board::BoosterTapListener* listener = CurrentBoosterTapListener.Get())
        listener->SetCurrentBoosterManager(this);
    CheckLockStates();
    UpdateBoosterCounts();
    UpdateBoosterButtonDisplay();
}

void BoosterManager::Update() {
    if (engine::Input::DeveloperKeyDown()) ShowTimeScale();
}

void BoosterManager::ShowTimeScale() {
    if (engine::GameObject* slider = TimeScaleScroller.Get())
        slider->SetActive(!slider->ActiveSelf());
}

// Gives back whatever this manager still holds on the board, as the other managers may outlive it.
// Animations are killed first so that none goes on driving a destroyed bar. Each buy dialog still
// open has one block request on the listener: with two open, two are taken back. The count is
// cleared even when the listener is gone.
void BoosterManager::OnDestroy() {
    LeaveInstance();
    if (_hideAnimation.IsActive()) _hideAnimation.Kill();
    if (_useTimeline.IsActive()) _useTimeline.Kill();
    ReleaseHolds();
    if (_buyDialogsOpen > 0) {
        if (board::BoosterTapListener* listener = CurrentBoosterTapListener.Get()) {
            for (; _buyDialogsOpen > 0; --_buyDialogsOpen)
                listener->DecreaseBlockRequests();
        }
        _buyDialogsOpen = 0;
    }
}

// A set builder decides alone: if it has no level yet the answer is null, and PlayedLevel is not
// tried. PlayedLevel serves only scenes without a builder.
board::Level* BoosterManager::CurrentLevel() const {
    const board::LevelBuilder* builder = CurrentLevelBuilder.Get();
    return builder != nullptr ? builder->CurrentLevel() : PlayedLevel.Get();
}

board::Grid* BoosterManager::CurrentGrid() const {
    const board::Level* level = CurrentLevel();
    return level != nullptr ? level->CurrentGrid : nullptr;
}

// Measured from the camera's edges, so it follows the screen's shape. With a right edge at x = 5
// and a bottom edge at y = -8 the result is (6, -6.8, 0).
engine::Vec3 BoosterManager::HammerStartPosition() {
    return {shell::CameraHelper::Right().x + 1.0f, shell::CameraHelper::Bottom().y + 1.2f, 0.0f};
}

// --- the bar

void BoosterManager::HammerClicked() {
    ItemClicked(InventoryItemType::Hammer, BoosterState::InHammer);
}

void BoosterManager::AnvilClicked() {
    ItemClicked(InventoryItemType::Anvil, BoosterState::InAnvil);
}

void BoosterManager::BoxingGloveClicked() {
    ItemClicked(InventoryItemType::BoxingGlove, BoosterState::InBoxingGlove);
}

void BoosterManager::ShuffleClicked() {
    ItemClicked(InventoryItemType::Dice, BoosterState::InShuffle);
}

// The order of the checks matters. OnItemClicked hears every tap on an unlocked bar, even one that
// then does nothing. A level that is missing, won or out of moves ignores the tap before stock is
// looked at, so no buy dialog opens there.
void BoosterManager::ItemClicked(InventoryItemType item, BoosterState state) {
    if (ButtonsLocked) return;
    if (OnItemClicked) OnItemClicked(item);
    const board::Level* level = CurrentLevel();
    if (level == nullptr || level->MovesLeft() <= 0 || level->LevelWon) return;
    if (persistence::InventoryHelper::Instance().GetItemAmount(item) <= 0) {
        CreateNotEnoughResourcesDialog(item);
        return;
    }
    // Busy means a booster is already spent and playing out; arming or putting down now would
    // release its holds halfway through.
    if (_currentState == BoosterState::Busy) return;
    if (state != _currentState) {
        SwitchToBoosterState(item, state);
        return;
    }
    // The same booster tapped again is put down unspent. SwitchToGamePlay leaves the sorting
    // orders alone, so the raised button has to be lowered separately.
    SwitchToGamePlay();
    UpdateBoosterButtonDisplay();
}

void BoosterManager::CreateNotEnoughResourcesDialog(InventoryItemType item) {
    // The dialog may close after this manager is destroyed, so the callback keeps a handle, not
    // `this`, and does nothing once the handle is empty.
    const engine::Handle<BoosterManager> self(*this);
    auto closed = [self](InventoryItemType bought) {
        if (BoosterManager* manager = self.Get()) manager->OnNotEnoughDialogClosed(bought);
    };
    board::BoardShop* shop = board::BoardUpward::Get<board::BoardShop>();
    const bool shown =
        shop != nullptr ? shop->ShowBuyBooster(item, closed) : ShowBuyMessage(item, closed);
    // Only a dialog that really opened is counted. Counting one that failed would leave the
    // listener blocked, as no close would ever lift the request.
    if (!shown) return;
    ++_buyDialogsOpen;
    if (board::BoosterTapListener* listener = CurrentBoosterTapListener.Get())
        listener->IncreaseBlockRequests();
}

void BoosterManager::OnNotEnoughDialogClosed(InventoryItemType bought) {
    if (_buyDialogsOpen > 0) {
        --_buyDialogsOpen;
        if (board::BoosterTapListener* listener = CurrentBoosterTapListener.Get())
            listener->DecreaseBlockRequests();
    }
    // Counts are refreshed before the bought booster is armed. ItemClicked then runs all its
    // checks again, so a purchase arms nothing if the level has meanwhile ended.
    UpdateBoosterCounts();
    if (const std::optional<BoosterState> state = StateOfItem(bought)) ItemClicked(bought, *state);
}

void BoosterManager::EnableButtons() {
    for (const Slot& slot : Slots) {
        if (shell::EventBasedSpriteButton* button = slot.Button.Get()) button->EnableButton();
    }
}

void BoosterManager::DisableButtons(bool useDisabledColorOfButton) {
    for (const Slot& slot : Slots) {
        if (shell::EventBasedSpriteButton* button = slot.Button.Get())
            button->DisableButton(useDisabledColorOfButton);
    }
}

// A player whose highest won level is 9 has reached level 10, and the slot is judged by 10.
bool BoosterManager::IsSlotLockedNow(int slot) const {
    // Tutorials forced on unlock by the level played, so each booster's tutorial can run.
    const int reached = board::BoardTutorials::ForceShowTutorials
                            ? board::LevelBuilder::CurrentLevelNo()
                            : persistence::LevelHelper::Instance().GetHighestLevelUserWon() + 1;
    return IsSlotLocked(slot, reached);
}

// Readies the bar for another level in the same scene. Routines and the use animation stop first,
// so that no unfinished booster touches the new board. The hold records are then cleared without
// calling ReleaseHolds: with the flags false, HoldBoardTaps(false) and HoldHints(false) inside
// SwitchToGamePlay return at once and do not release a second time what the set-up has already
// reset.
void BoosterManager::SceneReloadedSetups() {
    StopAllRoutines();
    if (_useTimeline.IsActive()) _useTimeline.Kill();
    // The new level's set-up has just put the board's taps, gravity and hints back at rest.
    _boardTapsHeld = false;
    _hintsHeld = false;
    _fallBlocks = 0;
    SwitchToGamePlay();
    CheckLockStates();
    UpdateBoosterCounts();
    UpdateBoosterButtonDisplay();
}

void BoosterManager::CheckLockStates() {
    for (int i = 0; i < kBoosterSlotCount; ++i)
        LockLevel(i, IsSlotLockedNow(i));
}

void BoosterManager::LockLevel(int slotIndex, bool locked) {
    // An index out of range is pulled to the nearest slot: -1 changes the first one, and anything
    // too large the last.
    const Slot& slot =
        Slots[static_cast<std::size_t>(std::clamp(slotIndex, 0, kBoosterSlotCount - 1))];
    if (engine::SpriteRenderer* image = slot.Image.Get()) image->gameObject().SetActive(!locked);
    if (engine::BoxCollider2D* collider = slot.Collider.Get()) collider->SetEnabled(!locked);
    if (engine::GameObject* badge = slot.AmountBadge.Get()) badge->SetActive(!locked);
    if (engine::SpriteRenderer* lock = slot.LockImage.Get()) lock->gameObject().SetActive(locked);
    if (shell::EventBasedSpriteButton* button = slot.Button.Get()) button->CanBeClicked = !locked;
}

void BoosterManager::UpdateBoosterCounts() {
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    // Slots and kBoosterSlots share one index, so both must list the boosters in the same order.
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        if (engine::TextLabel* label = Slots[i].Amount.Get())
            label->SetText(FormatCount(inventory.GetItemAmount(kBoosterSlots[i].item)));
    }
}

// Passing true never opens a locked slot, as its lock is checked again here. An `except` of -1
// matches no index, so every slot is set.
void BoosterManager::SetSlotCollidersEnabled(bool enabled, int except) {
    for (int i = 0; i < kBoosterSlotCount; ++i) {
        if (i == except) continue;
        const Slot& slot = Slots[static_cast<std::size_t>(i)];
        if (engine::BoxCollider2D* collider = slot.Collider.Get())
            collider->SetEnabled(enabled && !IsSlotLockedNow(i));
    }
}

void BoosterManager::SwitchToBoosterState(InventoryItemType item, BoosterState state) {
    // The settings stay shut while a booster is in hand.
    if (board::SettingsPanel* settings = board::SettingsPanel::Instance())
        settings->DisableSettings();
    _currentState = state;
    _armedItem = item;
    SetBoosterTapsActive(true);
    HoldBoardTaps(true);
    HoldHints(true);
    if (BoosterUseBackgroundPanel* panel = BoosterBackground.Get()) panel->Show(item);
    const int slot = SlotOfItem(item).value_or(0);
    if (slot < kBoosterSlotCount) {
        const Slot& parts = Slots[static_cast<std::size_t>(slot)];
        SetSlotOrders(parts, BaseSortingOrder + kArmedButtonOrder);
        engine::ParticleSystem* marker = BoosterUseParticle.Get();
        const shell::EventBasedSpriteButton* button = parts.Button.Get();
        if (marker != nullptr && button != nullptr) {
            // The marker takes over the button's local position, which lands on the button only
            // while both are placed in the same parent space.
            const engine::Vec3 at = button->transform().LocalPosition();
            // SwitchToGamePlay and UseBooster leave the marker's object inactive, so it is
            // switched on before it plays.
            marker->gameObject().SetActive(true);
            marker->transform().SetLocalPosition(at);
            marker->Play();
        }
    }
    // The armed button keeps its collider, so a second tap on it can still put the booster down.
    SetSlotCollidersEnabled(false, slot);
}

// Puts the bar at rest from any state. It may be called when nothing is armed, because the two
// holds are released only if they were taken. Fall blocks are not touched here; they go through
// LowerFallBlock or ReleaseHolds.
void BoosterManager::SwitchToGamePlay() {
    if (board::SettingsPanel* settings = board::SettingsPanel::Instance())
        settings->EnableSettings();
    _currentState = BoosterState::InGamePlay;
    _armedItem = InventoryItemType::None;
    SetBoosterTapsActive(false);
    HoldBoardTaps(false);
    HoldHints(false);
    if (BoosterUseBackgroundPanel* panel = BoosterBackground.Get()) panel->Hide();
    if (engine::ParticleSystem* marker = BoosterUseParticle.Get()) {
        marker->Stop();
        marker->gameObject().SetActive(false);
    }
    SetSlotCollidersEnabled(true, -1);
}

void BoosterManager::ChangeParticleSorting(int layerId, int order) {
    for (const engine::Handle<engine::ParticleSystem>& glow : GlowParticles) {
        if (engine::ParticleSystem* system = glow.Get()) {
            system->SetSortingLayerId(layerId);
            // The order is relative to the bar: 5 with a BaseSortingOrder of 100 gives 105.
            system->SetSortingOrder(order + BaseSortingOrder);
        }
    }
}

void BoosterManager::UpdateBoosterButtonDisplay() {
    for (const Slot& slot : Slots)
        SetSlotOrders(slot, BaseSortingOrder + kButtonOrder);
}

// --- holds

void BoosterManager::SetBoosterTapsActive(bool active) {
    if (board::BoosterTapListener* listener = CurrentBoosterTapListener.Get())
        listener->gameObject().SetActive(active);
}

void BoosterManager::HoldBoardTaps(bool hold) {
    // Block requests are counted by the tap listener, so the flag lets repeated calls through only
    // once. Arming twice and releasing once still leaves the count balanced.
    if (hold == _boardTapsHeld) return;
    board::TapListener* taps = board::TapListener::Instance();
    // The flag changes only once a listener is found, so a call made without one records no hold
    // and a later call can still take it.
    if (taps == nullptr) return;
    _boardTapsHeld = hold;
    if (hold) {
        taps->IncreaseBlockRequests();
    } else {
        taps->DecreaseBlockRequests();
    }
}

void BoosterManager::HoldHints(bool hold) {
    if (hold == _hintsHeld) return;
    board::HintManager* hints = board::HintManager::Instance();
    if (hints == nullptr) return;
    _hintsHeld = hold;
    if (hold) {
        hints->StopHintAnimations();
        hints->DisableHints();
    } else {
        hints->EnableHints();
    }
}

// The block is raised on a count held by FallManager itself, so `_fallBlocks` keeps this manager's
// share. LowerFallBlock stops at zero and cannot remove a block somebody else raised.
void BoosterManager::RaiseFallBlock() {
    ++_fallBlocks;
    board::FallManager::IncreaseWaitingFallBlocker();
}

void BoosterManager::LowerFallBlock() {
    if (_fallBlocks <= 0) return;
    --_fallBlocks;
    board::FallManager::DecreaseWaitingFallBlocker();
}

void BoosterManager::ReleaseHolds() {
    while (_fallBlocks > 0)
        LowerFallBlock();
    SetBoosterTapsActive(false);
    HoldBoardTaps(false);
    HoldHints(false);
}

// --- use

void BoosterManager::CellTapped(board::Cell* cell) {
    if (cell == nullptr || !cell->HasItem()) return;
    const board::Item* item = cell->CurrentItem();
    if (item->IsSpecialItem()) return;
    if (_currentState == BoosterState::InShuffle && !item->CanShuffle()) return;
    UseBooster(cell);
}

void BoosterManager::UseBooster(board::Cell* cell) {
    if (cell == nullptr || !cell->HasItem() || !cell->CurrentItem()->CanBeExplodedByBooster())
        return;
    if (BoosterUseBackgroundPanel* panel = BoosterBackground.Get()) panel->Hide();
    if (engine::ParticleSystem* marker = BoosterUseParticle.Get()) {
        marker->Stop();
        marker->gameObject().SetActive(false);
    }
    UpdateBoosterButtonDisplay();
    // The routines run on over later frames, in which the cell may be destroyed, so they get a
    // handle and not the pointer.
    const engine::Handle<board::Cell> target(*cell);
    switch (_currentState) {
        case BoosterState::InHammer:
            StartRoutine(UseHammer(target));
            break;
        case BoosterState::InAnvil:
            StartRoutine(UseAnvil(target));
            break;
        case BoosterState::InBoxingGlove:
            StartRoutine(UseBoxingGlove(target));
            break;
        case BoosterState::InShuffle:
            StartRoutine(UseShuffle(target));
            break;
        case BoosterState::InPaintBrushState:
            StartRoutine(UsePaintBrush(target));
            break;
        default:
            SwitchToGamePlay();
            break;
    }
}

// Turns a booster in hand into a spent one. If the stock cannot be taken, the booster is put down
// and false tells the caller to stop, with no achievement, turn or fall block recorded. On true
// the state is Busy and one fall block is up; it must be matched by LowerFallBlock or
// ReleaseHolds, or the board keeps waiting to fall.
bool BoosterManager::SpendAndLock(InventoryItemType item) {
    if (!persistence::InventoryHelper::Instance().SpendItemIfPossible(item, 1)) {
        SwitchToGamePlay();
        return false;
    }
    // Only a booster really spent counts toward the use achievement.
    persistence::AchievementUtils::RecordAchieveFinish(persistence::AchievementType::Type_Use_Prop,
                                                       1);
    UpdateBoosterCounts();
    if (board::Level* level = CurrentLevel()) level->IncreaseTurnNo();
    SetBoosterTapsActive(false);
    _currentState = BoosterState::Busy;
    RaiseFallBlock();
    return true;
}

void BoosterManager::HitCell(board::Cell& cell, board::Direction from,
                             board::ExplodeReason reason) {
    board::Grid* grid = CurrentGrid();
    if (grid == nullptr) return;
    if (board::Item* item = cell.HasItem() ? cell.CurrentItem() : nullptr) {
        // The explosion may destroy the item, so a handle is taken beforehand and asked again
        // afterwards. The reason is set before ExplodeCell so that it is in place while the cell
        // explodes.
        const engine::Handle<board::Item> hit(*item);
        item->InformToBeExplodedBySpecialItem(nullptr, from);
        item->SetToBeExplodedBy(reason);
        grid->ExplodeCell(&cell, nullptr);
        // An item that survives the hit must not meet a later hit as this booster's.
        if (board::Item* survivor = hit.Get())
            survivor->SetToBeExplodedBy(board::ExplodeReason::None);
    }
    // A booster hit never keeps the next jelly spread away.
    if (board::Level* level = CurrentLevel()) level->JellyItemManager().ResetExplodeCounter();
}

// Packs a hit for an animation to fire at its moment of impact. Both the manager and the cell are
// held by handle, so if either is gone by then the hit is dropped.
std::function<void()> BoosterManager::ExplodeLater(board::Cell& cell, board::Direction from,
                                                   board::ExplodeReason reason) {
    return [self = engine::Handle<BoosterManager>(*this),
            target = engine::Handle<board::Cell>(cell), from, reason] {
        BoosterManager* manager = self.Get();
        board::Cell* hit = target.Get();
        if (manager != nullptr && hit != nullptr) manager->HitCell(*hit, from, reason);
    };
}

}  // namespace items
