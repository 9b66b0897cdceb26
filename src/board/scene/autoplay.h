#pragma once
#include "engine/util/math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace board {

class Grid;
class Level;
class TapTutorialGate;

enum class AutoplayOutcome : std::int32_t {
    Won,
    Lost,
    Stuck,     // no move left to make while moves remain
    TimedOut,  // the level did not end within the frame budget
    NotBuilt,  // the level could not be built
};

[[nodiscard]] std::string_view ToString(AutoplayOutcome outcome);

// The board's busy counters at the moment the level ended. A sound end leaves each at 0, apart
// from the tap blocks the end itself holds.
struct AutoplayEndState {
    int fallCount = 0;
    int mechanicAnimations = 0;
    int statAnimations = 0;
    int fallBlockers = 0;
    // Items still marked falling or newly filled, or with a fall animation running.
    int itemsFalling = 0;
    // Collected pieces still flying to the goal panel.
    int goalFlights = 0;
    int blockWinRequests = 0;
    int specialItemsInAction = 0;
    // Cells waiting for a thrown bubble.
    int bubblesReserved = 0;
    int tapBlockRequests = 0;
    int boosterTapBlockRequests = 0;
    int movesLeft = 0;
};

struct AutoplayResult {
    int levelNo = 0;
    std::uint32_t seed = 0;
    AutoplayOutcome outcome = AutoplayOutcome::NotBuilt;
    int moves = 0;
    int score = 0;
    int frames = 0;
    // One line per tap: "1: (x,y) size n".
    std::vector<std::string> moveLog;
    // Set when the level was won or lost.
    std::optional<AutoplayEndState> end;
};

// The bot: looks at the board after every frame and, once it has been still for a moment, taps
// the largest group (a special item counts as a group of its own) through the engine's scripted
// input, so the board sees an ordinary press and release. While a tutorial runs it taps what the
// tutorial admits, or presses its Continue. One per level played.
class AutoplayBot final {
public:
    struct Tap {
        int x = 0;
        int y = 0;
        int size = 0;  // cells in the tapped group
    };

    // Call between frames, after every one. Returns the tap it queued: its press plays in the
    // next frame, its release in the one after.
    std::optional<Tap> AfterFrame(Level& level, Grid& grid);
    // The board stayed still with moves left and nothing to tap.
    [[nodiscard]] bool IsStuck() const;
    // The screen point of the press its last AfterFrame queued on a tutorial's Continue (or the
    // button the tutorial waits for), once; none when it pressed nothing there.
    [[nodiscard]] std::optional<engine::Vec2> TakePress() { return std::exchange(_press, {}); }

private:
    // Taps what the running tutorial admits, or presses its Continue.
    std::optional<Tap> AfterFrameInTutorial(Grid& grid, TapTutorialGate& tutorial);

    std::optional<engine::Vec2> _press;
    int _quiet = 0;  // frames the board has been still
    int _still = 0;  // still frames with nothing to tap
};

// One line of a result's move log: "3: (x,y) size n".
[[nodiscard]] std::string AutoplayMoveLine(int moveNo, const AutoplayBot::Tap& tap);

// The score a run reports: the gameplay scene's score manager's, 0 without one.
[[nodiscard]] int AutoplayScore();

// A throw-away player data folder, made empty and made current for its lifetime (a fresh player:
// 300 coins, 5 lives), so a bot's lives and results never touch the player's. RAM-backed when the
// system has such a folder, since syncing the scratch database to disk cost more than playing a
// short level.
class ScratchDataDir final {
public:
    explicit ScratchDataDir(std::string_view name);
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

private:
    std::filesystem::path _previous;
    std::filesystem::path _dir;
};

// Plays a level headless with the bot at a fixed 60 Hz step, on its own engine and a scratch
// player data folder. Tests, benchmarks and the autoplay tool go through here; the game's
// --headless --autoplay runs the same bot inside the game as it is set up for play.
class Autoplay final {
public:
    static constexpr int kMaxFrames = 60 * 60 * 15;

    // `sceneBuilt` adds to the board's scene what the run should play with (the panels and
    // the tutorials), given the scene's top panel; it runs on the scratch player before the
    // first frame, so it may also make that player one who has come this far.
    [[nodiscard]] static AutoplayResult Run(
        int levelNo, std::uint32_t seed, int maxFrames = kMaxFrames,
        const std::function<void(engine::GameObject& topPanel)>& sceneBuilt = {});
    // Moves, outcome and score as the tool prints them.
    [[nodiscard]] static std::string Report(const AutoplayResult& result);
};

}  // namespace board
