/*
 * Tells repeated hits from new ones: special item entries whose window has run out are dropped
 * first, so an activation still found in the list is a repeat.
 */
#include "items/multicell/repeat_hit_guard.h"

#include <algorithm>

namespace items {

bool RepeatHitGuard::IsRepeat(std::optional<std::uint64_t> activation, double now) {
    std::erase_if(_hits,
                  [&](const Hit& hit) { return now >= hit.time + _windows.specialItemSeconds; });
    if (!activation) {
        const bool repeat = _lastBoosterHit && now < *_lastBoosterHit + _windows.boosterSeconds;
        // A repeat restarts this window too: by default, boosters at 0, 0.15 and 0.3 count once.
        _lastBoosterHit = now;
        return repeat;
    }
    const auto seen = std::ranges::find(_hits, *activation, &Hit::activation);
    if (seen == _hits.end()) {
        _hits.push_back({*activation, now});
        return false;
    }
    if (_windows.repeatRestartsWindow) seen->time = now;
    return true;
}

}  // namespace items
