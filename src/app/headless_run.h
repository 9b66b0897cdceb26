#pragma once
#include "app/command_line.h"
#include "app/scene_setup.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptedTaps;

// What a run keeps of the level it plays: its end, and the score manager's score at that moment.
struct LevelTally {
    int score = 0;
    bool ended = false;
    bool won = false;
};

// Gameplay-scene extras that keep `tally` (which must outlive the engine) for each level built:
// the score from zero, the end not yet come. The board plays with effects (particles, creation
// animations, collect flights) only when told; either way it plays the same game.
[[nodiscard]] GameplaySceneExtras TallyingExtras(LevelTally& tally, bool withEffects = false);

// The result line of a --taps run that is drawn (a window or --screenshot), printed once when
// its level ends: won, or out of moves with the extra-moves offer up (which a headless replay
// declines). Its words and score are the headless replay's.
class DrawnReplayResult final {
public:
    DrawnReplayResult(const Options& options, const ScriptedTaps& taps, const LevelTally& tally)
        : _options(options), _taps(taps), _tally(tally) {}
    void AfterFrame();
    [[nodiscard]] bool Printed() const { return _printed; }

private:
    const Options& _options;
    const ScriptedTaps& _taps;
    const LevelTally& _tally;
    int _frames = 0;
    bool _printed = false;
};

// The headless run at the fixed step: the bot plays (--autoplay) or the --taps play, each to the
// level's end, and the result is printed, the bot's with the taps it made as a --taps list; else
// the run lasts --frames. Returns the exit code.
int RunHeadless(const Options& options, engine::Engine& engine, const ScriptedTaps* taps,
                const LevelTally& tally);

}  // namespace app
