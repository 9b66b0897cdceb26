#pragma once

namespace shell {

// Spreads slow checks over frames. ShouldPass is true on every 20th frame (0, 20, 40, ...), and
// callers skip their check on those frames, so a watch runs on the other 19 of each 20.
class SlowCheckTime final {
public:
    [[nodiscard]] static bool ShouldPass();
};

}  // namespace shell
