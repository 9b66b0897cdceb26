#pragma once
#include "shell/scenes/scenes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// What the scene manager runs before every scene load: the per-scene singletons forget the scene
// that is going. The game installs its steps at start-up, in their order (the order is part of
// the behaviour); the shell knows none of them. A step that throws is logged and the rest still
// run, so a change of scene never stops halfway.
class SceneResetList final {
public:
    // `target`: the scene about to load.
    using Reset = std::function<void(Scenes target)>;
    struct Step {
        std::string name;  // for the log
        Reset reset;
    };

    // A scene-bound singleton's ResetSelf as a step.
    template <class T>
    [[nodiscard]] static Step ResetSelfOf(std::string name) {
        return {std::move(name), [](Scenes) { T::ResetSelf(); }};
    }

    // Replaces every step; they run in the order given.
    static void Set(std::vector<Step> steps);
    // The steps' names in run order.
    [[nodiscard]] static std::vector<std::string_view> Names();
    static void RunAll(Scenes target);
    // No steps (tests).
    static void Clear();
};

}  // namespace shell
