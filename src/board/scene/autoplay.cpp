/*
 * Plays a whole level without a player and reports how it went. Run sets up scratch player data,
 * an engine and the gameplay scene, then steps the engine frame by frame; after a step it checks
 * for an end, then lets the bot look at the board and queue at most one tap. The tap reaches the
 * board as scripted input during later steps, and the end comes back through an upward slot into
 * Run's local variables. The order matters: data folder before engine, seed and level number
 * before the scene, end listener after it.
 */
#include "board/scene/autoplay.h"

#include "board/builder/level_builder.h"
#include "board/core/booster_tap_listener.h"
#include "board/core/cell.h"
#include "board/core/fall_animation.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/match_group.h"
#include "board/core/tap_gates.h"
#include "board/core/tap_listener.h"
#include "board/scene/board_play_setup.h"
#include "board/scene/game_play_scene.h"
#include "board/score/score_manager.h"
#include "board/upward/board_upward.h"
#include "board/win/win_sequence.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/storage/paths.h"
#include "engine/util/random.h"
#include "persistence/db/database_manager.h"
#include "persistence/player/player_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

namespace board {
namespace {

// The level flow of a bot run: the win plays its sequence (its bonus counts in the score); every
// end, dialog or not, is only heard.
class EndListener final : public WinSequenceLevelFlow {
public:
    explicit EndListener(std::function<void(bool won)> ended) : _ended(std::move(ended)) {}
    void LevelEnded(bool won) override { _ended(won); }

private:
    std::function<void(bool won)> _ended;
};

constexpr float kStepSeconds = 1.0f / 60.0f;
// Frames the board must stay still before the bot taps (gravity queues drops a frame late).
constexpr int kQuietFramesBeforeTap = 2;
// A still board with moves left and nothing to tap for this long is stuck.
constexpr int kStuckFrames = 120;
// The builder reads its level file and builds within the first frames.
constexpr int kBuildFrames = 10;

// The bot's choice: the largest group that can be played, the first found on a tie.
const Cell* ChooseTap(Grid& grid, int& size) {
    std::vector<MatchGroup::Pooled> groups;
    grid.PopulateAllMatchesIntoList(groups);
    const Cell* best = nullptr;
    size = 0;
    for (const MatchGroup::Pooled& group : groups) {
        const Cell* cell = group->ClickedCell.Get();
        if (cell == nullptr || !cell->HasItem() || group->AtLeastOneFalling) continue;
        const bool special = cell->CurrentItem()->IsSpecialItem();
        if (!group->CanMatchExplode && !special) continue;
        // Strictly greater keeps the first of equal groups: sizes 3, 5, 5 give the first 5, and a
        // group of size 0 is never chosen.
        if (group->Size > size) {
            best = cell;
            size = group->Size;
        }
    }
    return best;
}

// While a tutorial runs: the biggest group that touches an admitted cell, tapped on that cell
// (one that holds a bubble first, so a bubble tutorial sees its bubble go); else none.
const Cell* ChooseTutorialTap(Grid& grid, TapTutorialGate& tutorial, int& size) {
    std::vector<MatchGroup::Pooled> groups;
    grid.PopulateAllMatchesIntoList(groups);
    const Cell* best = nullptr;
    int bestRank = 0;
    size = 0;
    for (const MatchGroup::Pooled& group : groups) {
        if (group->AtLeastOneFalling) continue;
        const Cell* clicked = group->ClickedCell.Get();
        const bool special =
            clicked != nullptr && clicked->HasItem() && clicked->CurrentItem()->IsSpecialItem();
        if (!group->CanMatchExplode && !special) continue;
        for (const engine::Handle<Cell>& handle : group->AllCells) {
            Cell* cell = handle.Get();
            if (cell == nullptr || !tutorial.CanClick(cell)) continue;
            // Doubling the size lets the bubble decide only between equal sizes: 3 with a bubble
            // ranks 7, above 3 without (6) but below 4 without (8).
            const int rank = group->Size * 2 + (cell->HasBubble() ? 1 : 0);
            if (rank > bestRank) {
                best = cell;
                bestRank = rank;
                size = group->Size;
            }
        }
    }
    return best;
}

// An admitted cell with no group to blast (a booster's target); none when nothing is admitted.
const Cell* FirstAdmittedCell(Grid& grid, TapTutorialGate& tutorial) {
    for (Cell* cell : grid.WalkOnExistings()) {
        if (cell != nullptr && tutorial.CanClick(cell)) return cell;
    }
    return nullptr;
}

// The listener that reads the board's taps now: the booster one while a booster is armed.
const AbstractTapListener* ActiveTapListener() {
    const BoosterTapListener* boosters = BoosterTapListener::Instance();
    // BoardPlaySetup keeps the booster listener's object inactive at first, so being active is the
    // sign to look at; without either listener the result is null.
    if (boosters != nullptr && boosters->gameObject().ActiveInHierarchy()) return boosters;
    return TapListener::Instance();
}

// A folder of that name for throw-away player data, made empty.
std::filesystem::path FreshScratchFolder(std::string_view name) {
    std::error_code error;
    for (const std::filesystem::path& root :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path(error)}) {
        if (!std::filesystem::is_directory(root, error)) continue;
        const std::filesystem::path dir = root / std::string(name);
        std::filesystem::remove_all(dir, error);
        // create_directories returns true only for a newly made directory, so an old folder that
        // could not be removed moves the search to the next root instead of being reused.
        if (std::filesystem::create_directories(dir, error)) return dir;
    }
    return std::filesystem::temp_directory_path(error) / std::string(name);
}

AutoplayEndState ReadEndState(const Level& level, Grid& grid) {
    AutoplayEndState end;
    if (const FallManager* falls = FallManager::Instance()) {
        end.fallCount = falls->FallCount();
        end.mechanicAnimations = falls->MechanicAnimationCount();
        end.statAnimations = falls->StatAnimationCount();
        end.fallBlockers = falls->FallBlockerCount();
    }
    for (Cell* cell : grid.WalkOnExistings()) {
        if (cell->ReservedForBubble()) ++end.bubblesReserved;
        const Item* item = cell->CurrentItem();
        if (item == nullptr) continue;
        const FallAnimation* fall = item->CurrentFallAnimation();
        if (item->IsFalling() || item->FilledNewly() || (fall != nullptr && fall->IsActive())) {
            ++end.itemsFalling;
        }
    }
    for (const int flying : level.ToGoalToItemCounts)
        end.goalFlights += flying;
    end.blockWinRequests = level.BlockWinRequests();
    end.specialItemsInAction = level.SpecialItemsInAction();
    if (const TapListener* taps = TapListener::Instance()) {
        end.tapBlockRequests = taps->BlockRequests();
    }
    if (const BoosterTapListener* boosters = BoosterTapListener::Instance()) {
        end.boosterTapBlockRequests = boosters->BlockRequests();
    }
    end.movesLeft = level.MovesLeft();
    return end;
}

}  // namespace

int AutoplayScore() {
    return std::max(ScoreManager::Score(), 0);
}

ScratchDataDir::ScratchDataDir(std::string_view name)
    : _previous(engine::Paths::DataDir()), _dir(FreshScratchFolder(name)) {
    // The loaded player state is dropped before the path changes, so what is read next comes from
    // the new folder; the initial values must follow the switch, or they would go to the previous
    // folder's player.
    persistence::ResetPlayerState();
    engine::Paths::SetDataDir(_dir);
    persistence::ApplyPendingGrantsAndInitialValues();
}

ScratchDataDir::~ScratchDataDir() {
    // The scratch player is dropped first, then the old folder is made current, and only then is
    // the scratch folder deleted, when it is no longer the current one. A failed delete is
    // ignored.
    persistence::ResetPlayerState();
    engine::Paths::SetDataDir(_previous);
    std::error_code error;
    std::filesystem::remove_all(_dir, error);
}

std::optional<AutoplayBot::Tap> AutoplayBot::AfterFrame(Level& level, Grid& grid) {
    const AbstractTapListener* taps = ActiveTapListener();
    // A script still playing counts as busy, so a tap's press and release both finish before the
    // next is queued.
    const bool busy = taps == nullptr || !taps->AcceptsInput() || engine::Input::HasScript() ||
                      FallManager::AreThereActiveAnimations() || FallManager::AreFallsBlocked();
    // One busy frame starts the count again: after it, the first still frame gives 1 and no tap,
    // the second gives 2 and may tap.
    _quiet = busy ? 0 : _quiet + 1;
    // A won level or one without moves is waiting for its end; returning here keeps those frames
    // out of _still.
    if (_quiet < kQuietFramesBeforeTap || level.LevelWon || level.MovesLeft() <= 0) {
        return std::nullopt;
    }
    int size = 0;
    const TapListener* boardTaps = TapListener::Instance();
    TapTutorialGate* tutorial = boardTaps != nullptr ? boardTaps->RunningTutorial() : nullptr;
    if (tutorial != nullptr) return AfterFrameInTutorial(grid, *tutorial);
    const Cell* cell = ChooseTap(grid, size);
    if (cell == nullptr) {
        // Grows only on quiet frames and goes back to 0 only with a tap; busy frames in between
        // leave it as it is.
        ++_still;
        return std::nullopt;
    }
    _still = 0;
    _quiet = 0;
    // The input takes screen points, so the cell's stored world position goes through the main
    // camera. FitBoard refreshes that position after it scales or moves the board.
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
    return Tap{.x = cell->X(), .y = cell->Y(), .size = size};
}

std::optional<AutoplayBot::Tap> AutoplayBot::AfterFrameInTutorial(Grid& grid,
                                                                  TapTutorialGate& tutorial) {
    int size = 0;
    const Cell* cell = ChooseTutorialTap(grid, tutorial, size);
    // Nothing to blast where the tutorial points: whatever it admits (a tap a replay can repeat),
    // else its Continue.
    if (cell == nullptr) cell = FirstAdmittedCell(grid, tutorial);
    if (cell == nullptr) {
        if (const std::optional<engine::Vec3> press = tutorial.ContinuePosition()) {
            // The Continue press also restarts the quiet count, so it is not repeated at once. It
            // is kept for TakePress rather than returned, so Run neither counts nor logs it as a
            // move.
            _quiet = 0;
            _press = engine::MainCamera().WorldToScreen(press->XY());
            engine::Input::ScriptTap(*_press);
        }
        // Else waiting for the tutorial's next text: not stuck.
        return std::nullopt;
    }
    _still = 0;
    _quiet = 0;
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
    // size is still 0 when the cell came from FirstAdmittedCell, so such a tap is logged as, say,
    // "4: (2,5) size 0".
    return Tap{.x = cell->X(), .y = cell->Y(), .size = size};
}

bool AutoplayBot::IsStuck() const {
    // Strictly greater: 120 frames with nothing to tap are still accepted; the 121st, about two
    // seconds' worth at 60 steps a second, makes the bot stuck.
    return _still > kStuckFrames;
}

std::string AutoplayMoveLine(int moveNo, const AutoplayBot::Tap& tap) {
    return fmt::format("{}: ({},{}) size {}", moveNo, tap.x, tap.y, tap.size);
}

std::string_view ToString(AutoplayOutcome outcome) {
    switch (outcome) {
        case AutoplayOutcome::Won:
            return "won";
        case AutoplayOutcome::Lost:
            return "lost";
        case AutoplayOutcome::Stuck:
            return "stuck";
        case AutoplayOutcome::TimedOut:
            return "timed out";
        case AutoplayOutcome::NotBuilt:
            return "not built";
    }
    return "unknown";
}

AutoplayResult Autoplay::Run(int levelNo, std::uint32_t seed, int maxFrames,
                             const std::function<void(engine::GameObject&)>& sceneBuilt) {
    AutoplayResult result;
    result.levelNo = levelNo;
    result.seed = seed;
    // Declared before the engine and so destroyed after it: the scene is torn down while the
    // scratch folder is still current. Level 12 with seed 7 uses "velmora-autoplay-12-7";
    // overlapping runs must differ in level or seed, as each empties its folder at the start.
    const ScratchDataDir data(fmt::format("velmora-autoplay-{}-{}", levelNo, seed));

    engine::Engine engine;
    engine::SeedRandom(seed);
    LevelBuilder::ResetStatics();
    LevelBuilder::SetCurrentLevelNo(levelNo);
    engine::GameObject& topPanel = BuildGamePlayScene();
    if (sceneBuilt) sceneBuilt(topPanel);
    LevelBuilder* builder = engine.FindObjectOfType<LevelBuilder>();
    if (builder == nullptr) return result;

    bool ended = false;
    bool won = false;
    // BuildGamePlayScene clears the slots, so the listener goes in after it. It writes to this
    // function's locals, which is why the slots are cleared again before returning. The score is
    // read at the moment of the end.
    BoardUpward::Install<BoardLevelFlow>(
        std::make_unique<EndListener>([&ended, &won, &result](bool levelWon) {
            ended = true;
            won = levelWon;
            result.score = AutoplayScore();
        }));

    AutoplayBot bot;
    result.outcome = AutoplayOutcome::TimedOut;
    for (int frame = 0; frame < maxFrames; ++frame) {
        engine.Step(kStepSeconds);
        result.frames = frame + 1;
        if (ended) {
            result.outcome = won ? AutoplayOutcome::Won : AutoplayOutcome::Lost;
            if (builder->CurrentLevel() != nullptr && builder->CurrentGrid() != nullptr) {
                result.end = ReadEndState(*builder->CurrentLevel(), *builder->CurrentGrid());
            }
            break;
        }
        Level* level = builder->CurrentLevel();
        Grid* grid = builder->CurrentGrid();
        if (level == nullptr || grid == nullptr) {
            // Steps 1 to 10 may pass without a level; the 11th (frame 10) gives up. A level that
            // goes missing later ends the run the same way.
            if (frame >= kBuildFrames) {
                result.outcome = AutoplayOutcome::NotBuilt;
                break;
            }
            continue;
        }
        const std::optional<AutoplayBot::Tap> tap = bot.AfterFrame(*level, *grid);
        if (bot.IsStuck()) {
            result.outcome = AutoplayOutcome::Stuck;
            break;
        }
        if (!tap) continue;
        ++result.moves;
        result.moveLog.push_back(AutoplayMoveLine(result.moves, *tap));
    }
    if (!ended) result.score = AutoplayScore();
    BoardUpward::Clear();
    return result;
}

std::string Autoplay::Report(const AutoplayResult& result) {
    std::string text;
    // For example "move 1: (3,4) size 5" per tap, then "level 12 seed 7: won after 18 moves, score
    // 4200 (1500 frames)".
    for (const std::string& move : result.moveLog)
        text += fmt::format("move {}\n", move);
    text += fmt::format("level {} seed {}: {} after {} moves, score {} ({} frames)\n",
                        result.levelNo, result.seed, ToString(result.outcome), result.moves,
                        result.score, result.frames);
    return text;
}

}  // namespace board
