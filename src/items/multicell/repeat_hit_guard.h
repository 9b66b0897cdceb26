#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace items {

// Counts a special item's pass over several cells of one big item once: the same activation
// hitting again inside its window is a repeat, as is a booster hit inside the booster window.
// Entries older than their window are dropped as hits come in.
class RepeatHitGuard final {
public:
    struct Windows {
        double specialItemSeconds = 1.0;
        double boosterSeconds = 0.2;
        // A repeat of a special item restarts its window (else only counted hits do).
        bool repeatRestartsWindow = true;
    };

    RepeatHitGuard() = default;
    explicit RepeatHitGuard(Windows windows) : _windows(windows) {}

    // A hit at `now` by the activation (none: a booster); true when it repeats one counted before.
    bool IsRepeat(std::optional<std::uint64_t> activation, double now);

    [[nodiscard]] std::size_t RememberedActivations() const { return _hits.size(); }

private:
    struct Hit {
        std::uint64_t activation;
        double time;
    };

    Windows _windows;
    std::vector<Hit> _hits;
    std::optional<double> _lastBoosterHit;
};

}  // namespace items
