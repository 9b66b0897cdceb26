/*
 * Supplies the default step, which reports true at once, and the one-time report.
 */
#include "map/animations/map_animation.h"

namespace map {

void MapAnimation::Process(bool /*status*/) {
    Report(true);
}

void MapAnimation::Report(bool showed) {
    if (!OnComplete) return;
    // The exchange surely empties the member; a plain move would leave its state unspecified.
    Completion callback = std::exchange(OnComplete, {});
    callback(showed);
}

}  // namespace map
