/*
 * Keeps one program-wide list of reset steps and runs it in order, each step guarded so that its
 * exception is logged and the next still runs.
 */
#include "shell/scenes/scene_reset_list.h"

#include "engine/util/log.h"

#include <exception>

namespace shell {
namespace {

// Built on first use, so it is ready even if called during static initialisation.
std::vector<SceneResetList::Step>& Steps() {
    static std::vector<SceneResetList::Step> steps;
    return steps;
}

}  // namespace

void SceneResetList::Set(std::vector<Step> steps) {
    Steps() = std::move(steps);
}

// The views point into the stored steps and dangle after Set or Clear.
std::vector<std::string_view> SceneResetList::Names() {
    std::vector<std::string_view> names;
    for (const Step& step : Steps())
        names.emplace_back(step.name);
    return names;
}

void SceneResetList::RunAll(Scenes target) {
    // A copy: a step may set the list again.
    const std::vector<Step> steps = Steps();
    for (const Step& step : steps) {
        // Calling an empty function would throw, so such a step is passed over without a log line.
        if (!step.reset) continue;
        try {
            step.reset(target);
        } catch (const std::exception& e) {
            engine::LogError("scene reset of the ", step.name, " failed: ", e.what(),
                             "; the load goes on");
        } catch (...) {
            engine::LogError("scene reset of the ", step.name, " failed; the load goes on");
        }
    }
}

void SceneResetList::Clear() {
    Steps().clear();
}

}  // namespace shell
