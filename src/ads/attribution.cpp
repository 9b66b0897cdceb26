#include "ads/attribution.h"

#include "engine/util/lazy_instance.h"
#include "engine/util/log.h"

namespace ads {

Attribution& Attribution::Instance() {
    return engine::LazyInstance<Attribution>::Get(
        [] { return std::make_unique<LoggingAttribution>(); });
}

void Attribution::Set(std::unique_ptr<Attribution> service) {
    engine::LazyInstance<Attribution>::Set(std::move(service));
}

void LoggingAttribution::onEventStageLV(int levelNo) {
    engine::LogInfo("attribution: first win of level ", levelNo, " (stand-in, nothing sent)");
}

}  // namespace ads
