/*
 * Keeps the Attribution in use in one lazily filled slot and passes first wins on to the live
 * GameAnalytic.
 */
#include "ads/attribution.h"

#include "ads/game_analytic.h"
#include "engine/util/lazy_instance.h"
#include "engine/util/log.h"

namespace ads {

Attribution& Attribution::Instance() {
    return engine::LazyInstance<Attribution>::Get(
        [] { return std::make_unique<GameAnalyticAttribution>(); });
}

void Attribution::Set(std::unique_ptr<Attribution> service) {
    engine::LazyInstance<Attribution>::Set(std::move(service));
}

void GameAnalyticAttribution::onEventStageLV(int levelNo) {
    // Looked up on each call, because the component can go away while this object stays in its
    // slot.
    if (GameAnalytic* analytic = GameAnalytic::Instance()) {
        analytic->onEventStageLV(levelNo);
        return;
    }
    engine::LogInfo("attribution: first win of level ", levelNo, " (no service running)");
}

}  // namespace ads
