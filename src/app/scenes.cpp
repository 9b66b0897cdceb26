#include "app/scenes.h"

#include "app/start_screen.h"
#include "engine/engine.h"

namespace app {

void RegisterScenes(engine::Engine& engine, const Options& /*options*/) {
    engine.RegisterScene(std::string(kStartScene), [] { BuildStartScreen(); });
}

std::string_view FirstScene(const Options& /*options*/) {
    return kStartScene;
}

}  // namespace app
