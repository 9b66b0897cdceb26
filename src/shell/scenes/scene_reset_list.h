#pragma once
#include "shell/scenes/scenes.h"

#include <cstdint>
#include <functional>

namespace shell {

// The per-scene singletons that forget the scene that is going, in the order they are reset.
// A new entry goes in its place in this list (the order is part of the behaviour: the dialogs
// are cleared after the board's managers and before the panels).
enum class SceneResetStep : std::int32_t {
    ParticlePool,
    ScoreManager,
    FallManager,
    DialogManager,
    HintManager,
    BlackPanel,
    SettingsPanel,
    CollectManager,
    LevelBuilderFlags,
};
inline constexpr int kSceneResetStepCount = 9;
static_assert(static_cast<int>(SceneResetStep::LevelBuilderFlags) == kSceneResetStepCount - 1);

// The registry the scene manager runs before every scene load. Each system fills its own slot
// when it lands (the shell knows none of them); an empty slot is skipped. A step that throws is
// logged and the rest still run, so a change of scene never stops halfway.
class SceneResetList final {
public:
    // `target`: the scene about to load.
    using Reset = std::function<void(Scenes target)>;

    // Fills (or, with an empty function, empties) one slot.
    static void Set(SceneResetStep step, Reset reset);
    [[nodiscard]] static bool Has(SceneResetStep step);
    // Runs every filled slot in step order.
    static void RunAll(Scenes target);
    // Empties every slot (tests).
    static void Clear();
};

}  // namespace shell
