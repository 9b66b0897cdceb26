#include "ads/attribution.h"

#include "engine/util/log.h"

namespace ads {
namespace {
std::unique_ptr<Attribution>& Slot() {
    static std::unique_ptr<Attribution> service;
    return service;
}
}  // namespace

Attribution& Attribution::Instance() {
    std::unique_ptr<Attribution>& slot = Slot();
    if (!slot) slot = std::make_unique<LoggingAttribution>();
    return *slot;
}

void Attribution::Set(std::unique_ptr<Attribution> service) {
    Slot() = std::move(service);
}

void LoggingAttribution::onEventStageLV(int levelNo) {
    engine::LogInfo("attribution: first win of level ", levelNo, " (stand-in, nothing sent)");
}

}  // namespace ads
