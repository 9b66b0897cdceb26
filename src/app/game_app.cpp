#include "app/game_app.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"

namespace app {

int RunGame(const Options& options) {
    if (options.dataDir) engine::Paths::SetDataDir(*options.dataDir);
    if (options.assetsDir) engine::Paths::SetAssetsDir(*options.assetsDir);
    if (options.seed) engine::SeedRandom(*options.seed);
    engine::Engine engine;
    engine.StepFrames(options.frames);
    engine::LogInfo("velmora: ran ", options.frames, " frames headless");
    return 0;
}

}  // namespace app
