#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace board {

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

// Plays a level headless with a simple bot that taps the largest group (a special item counts as
// a group of its own) once the board is still, at a fixed 60 Hz step, on its own engine and a
// throw-away player data folder. Tests, benchmarks, the autoplay tool and the game's
// --headless --autoplay run all go through here.
class Autoplay final {
public:
    static constexpr int kMaxFrames = 60 * 60 * 15;

    [[nodiscard]] static AutoplayResult Run(int levelNo, std::uint32_t seed,
                                            int maxFrames = kMaxFrames);
    // Moves, outcome and score as the tool prints them.
    [[nodiscard]] static std::string Report(const AutoplayResult& result);
};

}  // namespace board
