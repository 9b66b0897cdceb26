#pragma once
#include "board/core/goal.h"
#include "board/core/item_description.h"
#include "board/core/item_group.h"
#include "board/core/jelly_manager.h"
#include "board/kinds/item_type.h"
#include "board/kinds/tiled_editor_id.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace shell {
class Task;
}

namespace board {

class Grid;
class Item;
class ItemFactory;
class LevelBuilder;

// The state of the level being played: moves and turns, goals, counts of items on the board and
// in flight, the generation groups and the two ends of a level. A plain object made by the level
// builder; items and the grid refer to it while the level runs, so the builder detaches them
// (OnBeforeNewLevel) before it drops a level. The systems above the board are reached through
// BoardUpward. Its routines and the callbacks it hands out hold a handle to it, so it may go while
// they wait.
class Level final : public engine::Object {
public:
    static constexpr int ExtraMoveCount = 5;

    Level();
    ~Level() override;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    std::string Name;
    Grid* CurrentGrid = nullptr;  // owned by the builder next to this level
    std::map<GroupId, ItemGroup> CurrentItemGroups;
    // Predefined refill items per column, the lowest first.
    std::map<int, std::deque<ItemDescription>> PreDefinedFills;
    bool IsPredefinedLevel = false;
    // The builder that made the level and its factory (the items of the level's groups); the
    // builder sets both.
    engine::Handle<LevelBuilder> CurrentLevelBuilder;
    ItemFactory* CurrentItemFactory = nullptr;
    // In display order.
    std::vector<Goal> Goals;
    bool HasIntervalGroups = false;
    // Items of each kind now on the board: +1 when the factory creates one, -1 when it is removed.
    std::array<int, kItemTypeCount> ItemCounts{};
    // Collected pieces of each kind now flying to the goal panel.
    std::array<int, kItemTypeCount> ToGoalToItemCounts{};
    int LevelNo = 0;
    // Set once, when the last goal reaches 0.
    bool LevelWon = false;
    int MaximumMovesAllowed = 0;
    int MovesLeftBeforeWin = 0;
    std::vector<int> Stars;
    // Items hit by a cell explosion; interval refill groups read it.
    int TotalExplodedItemCount = 0;
    // The player quit: goals stop changing and the end routines stop.
    bool Cancelled = false;
    bool HasWonBefore = false;
    int MovesUserPerformed = 0;
    // Extra-moves offers shown so far in this level.
    int EgoDialogIndex = 0;

    [[nodiscard]] int TurnNo() const { return _turnNo; }
    [[nodiscard]] int MovesLeft() const { return MaximumMovesAllowed - MovesUserPerformed; }

    [[nodiscard]] int ItemCount(ItemType type) const;
    void IncreaseItemCount(ItemType type);
    void DecreaseItemCount(ItemType type);

    // --- moves and turns
    // One counted move. Once the moves are used up the bottom panel goes off and taps are blocked
    // (the loss itself waits for the hint manager).
    void IncreaseMoveCount();
    // A booster use: a turn without a move.
    void IncreaseTurnNo() { ++_turnNo; }

    // --- goals
    [[nodiscard]] bool CanBeCollected(ItemType type) const;
    [[nodiscard]] Goal* GetGoalFromItemType(ItemType type);
    // A piece is about to fly: when it would finish every goal, taps stop at once.
    void PreCheckDecreaseGoal(ItemType type);
    void IncreaseGoal(ItemType type);
    // A piece landed (or an item lowered its goal directly). The last goal at 0 wins the level.
    void DecreaseGoal(ItemType type, bool collectCOunterIsManagedByCaller = false);
    // Stops generating a non-cube goal type once the board and the flights cover its goal.
    void StopRefillIfNeeded(ItemType type);
    void StopRefillIfNeeded(ItemType type, const Goal& goal);
    // Bubbles still to place: the bubble goal's total minus the bubbles placed or on their way;
    // 0 without a bubble goal.
    [[nodiscard]] int LeftBubbleCount() const;

    // --- holding the win routine back (cans in flight)
    void IncreaseBlockWin() { ++_blockWinRequest; }
    void DecreaseBlockWin();
    void ResetSelf() { _blockWinRequest = 0; }
    [[nodiscard]] int BlockWinRequests() const { return _blockWinRequest; }

    // --- refill
    // The next item of a generation group, made by the builder; none for None, an unknown group,
    // a group without members or one that refuses this time.
    Item* GetItemByGroupId(GroupId id);
    // The first id whose interval group is complete at TotalExplodedItemCount, else None.
    [[nodiscard]] GroupId GetIntervalCompletedGroups(std::span<const GroupId> ids);

    // --- special items whose effects run over frames; the turn's explosion ends after the last
    void WaitSpecialItem() { _jellyManager.WaitSpecialItem(); }
    void SpecialItemEnded(bool jellyHit = false) { _jellyManager.SpecialItemEnded(jellyHit); }
    [[nodiscard]] int SpecialItemsInAction() const { return _jellyManager.SpecialItemsInAction(); }
    // The level's jelly manager, made with the level.
    [[nodiscard]] JellyManager& JellyItemManager() { return _jellyManager; }

    // --- explosions and ends
    // Registers an oyster or diamond to hear every explosion (it must implement IExplodeAware).
    void AddExplodeAwareItem(Item& item);
    // Its removal, by whatever path, ends its registration.
    void RemoveExplodeAwareItem(const Item& item);
    void ExplodeEnded();
    void LostLevel();
    void LostLevelWithoutExtraMoves();
    void ContinueLevelAfterDelay(float delaySeconds);
    void ContinueGameLevel();
    void ContinueWinAfterMovesLeft();

private:
    void WinLevel();
    void StartTask(std::unique_ptr<shell::Task>& slot, engine::Routine routine);
    // Static: a member coroutine would keep a raw `this` in its frame.
    void ReleaseBackKey();
    static engine::Routine WinRoutine(engine::Handle<Level> level);
    static engine::Routine LostRoutine(engine::Handle<Level> level);
    static engine::Routine ContinueRoutine(engine::Handle<Level> level, float delaySeconds);

    int _turnNo = 0;
    int _blockWinRequest = 0;
    bool _outOfMovesBlocked = false;
    bool _backKeyHeld = false;
    std::vector<engine::Handle<Item>> _explodeAwareItems;
    // The level's own routines; it stops them when it goes.
    std::unique_ptr<shell::Task> _winTask;
    std::unique_ptr<shell::Task> _lostTask;
    std::unique_ptr<shell::Task> _continueTask;
    JellyManager _jellyManager{*this};
};

}  // namespace board
