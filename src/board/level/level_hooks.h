#pragma once
#include "board/level/goal.h"
#include "engine/core/object.h"

#include <functional>
#include <string>
#include <vector>

namespace board {

class Cell;
class Level;
class LevelBuilder;

// What the level and its builder ask of the parts of the gameplay scene around the board (tap
// listeners, panels, dialogs, the goals banner, tutorials). Whoever owns one of
// those sets its slots; an empty slot does nothing, or what the comment says.
struct LevelHooks {
    // Block requests of the board's tap listener and of the booster tap listener.
    std::function<void()> IncreaseTapBlock;
    std::function<void()> DecreaseTapBlock;
    std::function<void()> IncreaseBoosterTapBlock;
    std::function<void()> DecreaseBoosterTapBlock;
    // The bottom (booster) panel.
    std::function<void(bool enabled)> SetBottomPanelEnabled;
    // The top panel: moves text, a goal slot's count, its in-flight counter and its hit.
    std::function<void(const std::string& text)> ShowMovesText;
    std::function<void(int slot, int count)> ShowGoalCount;
    std::function<void(int slot)> IncreaseGoalInFlight;
    std::function<void(int slot)> PlayGoalHit;
    // The fall manager: falls, mechanic or collect animations running. Empty: none.
    std::function<bool()> AreThereActiveAnimations;
    // The win logo and moves-left bonus; call `done` when it ends. Empty: `done` runs at once.
    std::function<void(Level& level, std::function<void()> done)> PlayWinSequence;
    // The celebration before the win dialog. Empty: `done` runs at once.
    std::function<void(std::function<void()> done)> PlayWinCelebration;
    // The win dialog. Empty: LevelEnded(true).
    std::function<void(Level& level)> ShowWinDialog;
    // Extra-moves offer number `dialogNo` (1..5), the `offerIndex`-th of the level. Empty:
    // LevelEnded(false).
    std::function<void(Level& level, int dialogNo, int offerIndex)> ShowExtraMovesOffer;
    // The lost dialog, queued after any open dialog. Empty: LevelEnded(false).
    std::function<void(Level& level)> ShowLostDialog;
    // Hears of each end: the lost dialog reports its loss as it shows; an end without its
    // dialog ends here.
    std::function<void(bool won)> LevelEnded;
    // Gives back the life spent at the start. Empty: the player's lives store.
    std::function<void()> IncreaseLife;

    // --- the builder's
    // The goals banner; call `closed` when it closes. Empty: `closed` runs at once.
    std::function<void(const std::vector<Goal>& goals, std::function<void()> closed)>
        ShowGoalsBanner;
    // Starts the level's tutorial when one is due; the cells it highlights stay free of
    // pre-level items. Empty: no tutorial.
    std::function<std::vector<engine::Handle<Cell>>(Level& level)> PlayTutorial;
    // Called after every build with the new level (fall manager, tap listeners, panels, hints).
    std::vector<std::function<void(LevelBuilder& builder)>> LevelBuilt;
    // The level file could not be used: leave for the map (until it exists, the start screen).
    std::function<void(int levelNo)> TakeMapRoad;

    // The scene's hooks; Reset empties every slot (tests, scene loads).
    [[nodiscard]] static LevelHooks& Instance();
    static void Reset();
};

}  // namespace board
