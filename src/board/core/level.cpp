/*
 * Keeps a level's running state: moves, item counters, goals, item groups and the way to a win or
 * a loss. Each move raises the turn number that the groups use for their caps, and each collected
 * item lowers its goals, which can stop refills of that type and finally start the win. Winning
 * waits for the board to come to rest before the remaining moves are played out and the dialog is
 * shown. Losing leads, after a delay, to an offer of extra moves, from which ContinueGameLevel
 * resumes play. The waiting steps run as tasks that hold only a handle to the level.
 */
#include "board/core/level.h"

#include "board/core/bubble_controller.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/item.h"
#include "board/core/item_capabilities.h"
#include "board/core/item_factory.h"
#include "board/core/tap_blocks.h"
#include "board/upward/board_upward.h"
#include "engine/time/time.h"
#include "engine/util/log.h"
#include "persistence/player/life_status_helper.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/tasks/task.h"
#include "shell/util/int_extensions.h"

#include <algorithm>
#include <utility>

namespace board {
namespace {

constexpr float kWinPauseSeconds = 0.5f;
constexpr float kLostOfferDelaySeconds = 1.0f;
// Highest dialog number passed to the offer; later offers repeat it.
constexpr int kExtraMovesDialogCount = 5;

// Item types come from level data and casts; an unknown value must not index past the counters.
bool IsCountable(ItemType type) {
    const int value = ToInt(type);
    if (value >= 0 && value < kItemTypeCount) return true;
    engine::LogError("Level: item type ", value, " has no counter");
    return false;
}

// Does nothing when no HUD is registered.
void ShowMovesText(int movesLeft) {
    if (BoardHud* hud = BoardUpward::Get<BoardHud>())
        hud->ShowMovesText(shell::IntExtensions::FormatInt(movesLeft));
}

void BlockBothListeners() {
    IncreaseTapBlock();
    IncreaseBoosterTapBlock();
}

}  // namespace

Level::Level() = default;

// A level that goes away during its win has not reached the dialog step that releases the back
// key, so the hold is given back here. Tasks still running are stopped with it.
Level::~Level() {
    ReleaseBackKey();
    for (auto* task : {&_winTask, &_lostTask, &_continueTask}) {
        if (*task && (*task)->Running()) (*task)->Stop();
    }
}

// A type without a counter reads as 0, so callers need not check it first.
int Level::ItemCount(ItemType type) const {
    return IsCountable(type) ? ItemCounts[static_cast<std::size_t>(ToInt(type))] : 0;
}

void Level::IncreaseItemCount(ItemType type) {
    if (IsCountable(type)) ++ItemCounts[static_cast<std::size_t>(ToInt(type))];
}

void Level::DecreaseItemCount(ItemType type) {
    if (IsCountable(type)) --ItemCounts[static_cast<std::size_t>(ToInt(type))];
}

void Level::IncreaseMoveCount() {
    ++MovesUserPerformed;
    // ItemGroup::CanFall compares this number with the one it last saw and starts its per-turn
    // count again when they differ.
    ++_turnNo;
    ShowMovesText(MovesLeft());
    // At the limit or past it (a limit that starts at 0 or below must still stop taps), once
    // until extra moves lift the block again.
    if (MovesUserPerformed >= MaximumMovesAllowed && !_outOfMovesBlocked) {
        _outOfMovesBlocked = true;
        BoardUpward::SetBottomPanelEnabled(false);
        IncreaseTapBlock();
    }
}

bool Level::CanBeCollected(ItemType type) const {
    if (Cancelled) return false;
    return std::ranges::any_of(Goals,
                               [type](const Goal& g) { return g.Type() == type && g.Count() > 0; });
}

// Points into Goals itself, so a change made through it changes the level's goal. The first match
// is returned, or null when the type is no goal.
Goal* Level::GetGoalFromItemType(ItemType type) {
    const auto it = std::ranges::find_if(Goals, [type](const Goal& g) { return g.Type() == type; });
    return it == Goals.end() ? nullptr : &*it;
}

// Looks ahead to the item about to be collected, before DecreaseGoal runs. With 3 left on its goal
// and 2 already on their way, 2 + 1 reaches 3; if the other goals stand at 0, the level is as good
// as won. Jellies then stop growing, since a new one would raise the jelly goal again, and taps
// are blocked.
void Level::PreCheckDecreaseGoal(ItemType type) {
    if (!IsCountable(type)) return;
    const int inFlight = ToGoalToItemCounts[static_cast<std::size_t>(ToInt(type))];
    bool completesAll = !Goals.empty();
    for (const Goal& goal : Goals) {
        if (goal.Type() == type) {
            completesAll = completesAll && inFlight + 1 >= goal.Count();
        } else {
            completesAll = completesAll && goal.Count() == 0;
        }
    }
    if (!completesAll) return;
    _jellyManager.Disable();
    IncreaseTapBlock();
}

void Level::IncreaseGoal(ItemType type) {
    BoardHud* hud = BoardUpward::Get<BoardHud>();
    for (std::size_t i = 0; i < Goals.size(); ++i) {
        if (Goals[i].Type() != type) continue;
        Goals[i].Increase(1);
        // The HUD addresses goals by their position in Goals, so that order must match its slots.
        if (hud != nullptr) hud->ShowGoalCount(static_cast<int>(i), Goals[i].Count());
    }
}

void Level::DecreaseGoal(ItemType type, bool collectCOunterIsManagedByCaller) {
    BoardHud* hud = BoardUpward::Get<BoardHud>();
    for (std::size_t i = 0; i < Goals.size(); ++i) {
        Goal& goal = Goals[i];
        if (goal.Type() != type || Cancelled) continue;
        const int slot = static_cast<int>(i);
        goal.Decrease(1);
        // Must follow the decrease, because the test reads the goal's new count.
        StopRefillIfNeeded(type, goal);
        if (hud == nullptr) continue;
        hud->ShowGoalCount(slot, goal.Count());
        // A caller that manages the collect counter itself passes true, and the HUD's in-flight
        // count is left to it.
        if (!collectCOunterIsManagedByCaller) hud->IncreaseGoalInFlight(slot);
        hud->PlayGoalHit(slot);
    }
    // No goal at all never counts as done: such a level is refused at load.
    const bool allDone =
        !Goals.empty() && std::ranges::all_of(Goals, [](const Goal& g) { return g.Count() == 0; });
    // Further items can arrive after the last goal is met; LevelWon keeps them from starting the
    // win a second time.
    if (allDone && !LevelWon && !Cancelled) WinLevel();
}

void Level::StopRefillIfNeeded(ItemType type) {
    if (Cancelled) return;
    for (const Goal& goal : Goals) {
        if (goal.Type() == type) StopRefillIfNeeded(type, goal);
    }
}

void Level::StopRefillIfNeeded(ItemType type, const Goal& goal) {
    // Cubes keep falling whatever their goal says.
    if (IsCubeItemType(type) || !IsCountable(type)) return;
    const auto index = static_cast<std::size_t>(ToInt(type));
    // Stops once the items on the board and on their way cover what is left. A goal of 5 with 3 on
    // the board and 2 on their way gives 0 and stops; with only 1 on its way it gives 1 and
    // refills go on. A stopped type does not come back to the groups.
    if (goal.Count() - ItemCounts[index] - ToGoalToItemCounts[index] >= 1) return;
    for (auto& [id, group] : CurrentItemGroups)
        group.StopItemGeneration(type);
}

// With a total of 10 and 4 bubbles placed, 6 are left to throw. A level without a bubble goal has
// none.
int Level::LeftBubbleCount() const {
    const auto it =
        std::ranges::find_if(Goals, [](const Goal& g) { return g.Type() == ItemType::Bubble; });
    if (it == Goals.end()) return 0;
    // Placed ones never come back, so a burst bubble is not thrown again.
    return it->TotalCount() - BubbleController::Instance().BubbleCount();
}

// Held at 0 so that a surplus call cannot cancel out a later request. WinRoutine waits while the
// count is above 0.
void Level::DecreaseBlockWin() {
    _blockWinRequest = std::max(0, _blockWinRequest - 1);
}

Item* Level::GetItemByGroupId(GroupId id) {
    if (id == GroupId::None) return nullptr;
    const auto it = CurrentItemGroups.find(id);
    if (it == CurrentItemGroups.end() || !it->second.HasAvailableItemTypes()) return nullptr;
    // This draw counts towards the group's cap for the turn, so ask only when a cell is really to
    // be filled. A group that may not deliver now answers with a description that is not ready.
    const ItemDescription description = it->second.GetItemDescription();
    if (!description.Ready) return nullptr;
    if (!CurrentLevelBuilder.IsAlive() || CurrentItemFactory == nullptr) {
        engine::LogError("Level: group item without a level builder");
        return nullptr;
    }
    return CurrentItemFactory->CreateItem(description);
}

GroupId Level::GetIntervalCompletedGroups(std::span<const GroupId> ids) {
    if (!HasIntervalGroups) return GroupId::None;
    for (const GroupId id : ids) {
        const auto it = CurrentItemGroups.find(id);
        if (it == CurrentItemGroups.end() || !it->second.IsIntervalGroup()) continue;
        // The order of ids is a priority. The first group whose interval is complete is returned
        // and only its interval starts again; groups after it are not asked, so they stay due for
        // a later call.
        if (it->second.IsIntervalCompleted(TotalExplodedItemCount)) return id;
    }
    return GroupId::None;
}

void Level::AddExplodeAwareItem(Item& item) {
    _explodeAwareItems.emplace_back(item);
}

void Level::RemoveExplodeAwareItem(const Item& item) {
    std::erase_if(_explodeAwareItems, [&item](const engine::Handle<Item>& h) {
        return !h.IsAlive() || h.Get() == &item;
    });
}

void Level::ExplodeEnded() {
    // Listeners hear one call for the whole chain instead of one for each special item in it.
    if (_jellyManager.AreThereSpecialItemsInAction()) return;
    // Gone items drop out; the rest hear it in the order they registered.
    std::erase_if(_explodeAwareItems, [](const engine::Handle<Item>& h) { return !h.IsAlive(); });
    // Walks a copy, because a listener may add or remove itself or others while it is being told,
    // which would upset a loop over the member list.
    const std::vector<engine::Handle<Item>> items = _explodeAwareItems;
    for (const engine::Handle<Item>& handle : items) {
        if (auto* aware = dynamic_cast<IExplodeAware*>(handle.Get())) {
            aware->ExplosionOccured(MovesLeft());
        }
    }
}

void Level::WinLevel() {
    // Set before anything else, so that a goal update caused by the steps below cannot enter the
    // win again.
    LevelWon = true;
    _jellyManager.Disable();
    // Recorded before the win sequence gets the level to play with.
    MovesLeftBeforeWin = MovesLeft();
    if (BoardLives* lives = BoardUpward::Get<BoardLives>()) {
        lives->IncreaseLife();
    } else {
        // Stored with the level's result, in one transaction, when the win dialog records it.
        persistence::LifeStatusHelper::Instance().GiveBackLifeOfWonLevel();
    }
    BlockBothListeners();
    // The back key would open the quit dialog over the win on its way to its own dialog.
    shell::SpriteButtonListener::HoldBackKey();
    _backKeyHeld = true;
    BoardUpward::SetBottomPanelEnabled(false);
    if (HintManager* hints = HintManager::Instance()) {
        hints->DisableHints();
        hints->StopHintAnimations();
        hints->StopSpecialItemMarks();
    }
    StartTask(_winTask, WinRoutine(*this));
}

// Takes a handle rather than the level, since the coroutine can be resumed after the level is
// gone. It waits for win blocks to clear, then for the board to be quiet, then for a short pause,
// and ends silently if the level has died or been cancelled.
engine::Routine Level::WinRoutine(engine::Handle<Level> level) {
    // Read again after every wait: the level may have gone meanwhile.
    auto live = [&level]() -> Level* {
        Level* self = level.Get();
        return self != nullptr && !self->Cancelled ? self : nullptr;
    };
    while (live() != nullptr && live()->_blockWinRequest > 0)
        co_await engine::NextFrame{};
    // Quiet must hold over one more frame: an effect that lets go after the fall manager's update
    // leaves its emptied cells for the next frame's refill, and the win must not come between.
    for (bool quietOnce = false;;) {
        if (live() == nullptr) break;
        if (FallManager::AreThereActiveAnimations()) {
            // Any activity starts the count again: quiet, busy, quiet, quiet ends only at the
            // fourth check.
            quietOnce = false;
        } else if (quietOnce) {
            break;
        } else {
            quietOnce = true;
        }
        co_await engine::NextFrame{};
    }
    if (live() == nullptr) co_return;
    co_await engine::WaitSeconds{kWinPauseSeconds};
    Level* const found = live();
    if (found == nullptr) co_return;
    Level& self = *found;
    // Bombs, disco balls and rockets still on the board are worth playing out even with no moves
    // left. With neither moves nor specials the sequence is skipped and the celebration comes
    // next.
    const bool specialsLeft = self.ItemCount(ItemType::Bomb) > 0 ||
                              self.ItemCount(ItemType::DiscoBall) > 0 ||
                              self.ItemCount(ItemType::Rocket) > 0;
    if (self.MovesLeft() <= 0 && !specialsLeft) {
        self.ContinueWinAfterMovesLeft();
        co_return;
    }
    // The callback runs later, so it carries its own handle and checks the level again.
    BoardUpward::LevelFlow().PlayWinSequence(self, [level] {
        if (Level* current = level.Get(); current != nullptr && !current->Cancelled) {
            current->ContinueWinAfterMovesLeft();
        }
    });
}

void Level::ContinueWinAfterMovesLeft() {
    // Runs when the celebration calls it, by which time the level may be gone. The back key is
    // released before the dialog opens, so that the dialog can use it.
    auto showDialog = [level = engine::Handle<Level>(*this)] {
        Level* self = level.Get();
        if (self == nullptr || self->Cancelled) return;
        self->ReleaseBackKey();
        BoardUpward::LevelFlow().ShowWinDialog(*self);
        BoardUpward::PlayStinger(shell::Stingers::StingerLevelComplete, false);
    };
    BoardUpward::LevelFlow().PlayWinCelebration(showDialog);
}

void Level::ReleaseBackKey() {
    // Clearing the flag in the same step makes repeated calls harmless: one hold is released once,
    // whether the dialog or the destructor gets here first.
    if (std::exchange(_backKeyHeld, false)) shell::SpriteButtonListener::ReleaseBackKey();
}

void Level::LostLevel() {
    engine::Time::SetTimeScale(1.0f);
    BlockBothListeners();
    StartTask(_lostTask, LostRoutine(*this));
}

// Nothing is offered if the level was cancelled during the delay.
engine::Routine Level::LostRoutine(engine::Handle<Level> level) {
    co_await engine::WaitSeconds{kLostOfferDelaySeconds};
    Level* self = level.Get();
    if (self == nullptr || self->Cancelled) co_return;
    ++self->EgoDialogIndex;
    // The seventh offer passes 5 as the dialog number and 7 as the running count.
    BoardUpward::LevelFlow().ShowExtraMovesOffer(
        *self, std::min(self->EgoDialogIndex, kExtraMovesDialogCount), self->EgoDialogIndex);
}

void Level::LostLevelWithoutExtraMoves() {
    BoardUpward::LevelFlow().ShowLostDialog(*this);
}

void Level::ContinueLevelAfterDelay(float delaySeconds) {
    StartTask(_continueTask, ContinueRoutine(*this, delaySeconds));
}

engine::Routine Level::ContinueRoutine(engine::Handle<Level> level, float delaySeconds) {
    co_await engine::WaitSeconds{delaySeconds};
    if (Level* self = level.Get()) self->ContinueGameLevel();
}

void Level::ContinueGameLevel() {
    DecreaseTapBlock();
    DecreaseBoosterTapBlock();
    // Raised before the text is shown, so that the display includes the extra moves. Clearing the
    // flag below lets IncreaseMoveCount block taps again at the new limit.
    MaximumMovesAllowed += ExtraMoveCount;
    _outOfMovesBlocked = false;
    BoardUpward::SetBottomPanelEnabled(true);
    ShowMovesText(MovesLeft());
    // Gives back the switch-off of the loss that led here.
    if (HintManager* hints = HintManager::Instance()) hints->EnableHints();
    if (BoardMakers* makers = BoardUpward::Get<BoardMakers>()) makers->PopulateEgoItems();
}

// Each slot holds one task. A routine still running there is stopped first, so a second call
// replaces the earlier wait instead of letting both finish.
void Level::StartTask(std::unique_ptr<shell::Task>& slot, engine::Routine routine) {
    if (slot && slot->Running()) slot->Stop();
    slot = std::make_unique<shell::Task>(std::move(routine), true, shell::LifeTime::Scene);
}

}  // namespace board
