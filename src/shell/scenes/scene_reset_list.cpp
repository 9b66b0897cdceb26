#include "shell/scenes/scene_reset_list.h"

#include "engine/util/log.h"

#include <array>
#include <exception>
#include <string_view>

namespace shell {
namespace {

// In step order, for the log.
constexpr std::array<std::string_view, kSceneResetStepCount> kStepNames{
    "particle pool", "score manager",  "fall manager",    "dialog manager",      "hint manager",
    "black panel",   "settings panel", "collect manager", "level builder flags",
};

std::array<SceneResetList::Reset, kSceneResetStepCount>& Slots() {
    static std::array<SceneResetList::Reset, kSceneResetStepCount> slots;
    return slots;
}

}  // namespace

void SceneResetList::Set(SceneResetStep step, Reset reset) {
    Slots()[static_cast<std::size_t>(step)] = std::move(reset);
}

bool SceneResetList::Has(SceneResetStep step) {
    return static_cast<bool>(Slots()[static_cast<std::size_t>(step)]);
}

void SceneResetList::RunAll(Scenes target) {
    // A copy: a step may refill a slot.
    const auto slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        try {
            slots[i](target);
        } catch (const std::exception& e) {
            engine::LogError("scene reset of the ", kStepNames[i], " failed: ", e.what(),
                             "; the load goes on");
        } catch (...) {
            engine::LogError("scene reset of the ", kStepNames[i], " failed; the load goes on");
        }
    }
}

void SceneResetList::Clear() {
    Slots() = {};
}

}  // namespace shell
