#pragma once
#include <cstdint>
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

struct AutoplayResult {
    int levelNo = 0;
    std::uint32_t seed = 0;
    AutoplayOutcome outcome = AutoplayOutcome::NotBuilt;
    int moves = 0;
    int score = 0;
    int frames = 0;
    // One line per tap: "1: (x,y) size n".
    std::vector<std::string> moveLog;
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
