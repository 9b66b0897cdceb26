#pragma once
#include "persistence/clock/date_time.h"

#include <string>
#include <string_view>

namespace persistence {

// The game's clock value: a trusted "online" time (unset unless a time source provides one) and
// the device's own UTC "offline" time. Stored as text, "<online s or 0> <offline s>" in seconds
// since 1970. Comparisons tolerate small clock differences.
class DoubleDate final {
public:
    // Both halves unset.
    DoubleDate() = default;
    // Parses the text form; a text without a blank leaves both halves unset.
    explicit DoubleDate(std::string_view text);
    explicit DoubleDate(DateTime offline) : OfflineDate(offline) {}
    DoubleDate(DateTime offline, DateTime online) : OnlineDate(online), OfflineDate(offline) {}

    [[nodiscard]] bool IsOnlineDateSet() const { return OnlineDate > DateTime::MinValue(); }
    [[nodiscard]] bool IsOfflineDateSet() const { return OfflineDate > DateTime::MinValue(); }
    [[nodiscard]] bool IsNotSet() const { return !IsOnlineDateSet() && !IsOfflineDateSet(); }
    [[nodiscard]] DateTime EffectiveDate() const;

    // Moves the offline half, and the online half when it is set.
    void AddTime(TimeSpan span);
    void SubstractTime(TimeSpan span);

    // Seconds between the two halves, never negative.
    [[nodiscard]] float Diff() const;
    // The same in double precision (a float cannot hold every whole second of the range).
    [[nodiscard]] double DiffSeconds() const;
    [[nodiscard]] std::string AsString() const;
    [[nodiscard]] std::string ToString() const;

    // Whether the clock looks sane from `before` to `after`: the device clock did not go back 30 s
    // or more, the online clock not more than 120 s, and the gap between them changed < 15 min.
    [[nodiscard]] static bool CompareWithDiff(const DoubleDate& before, const DoubleDate& after);
    // Whether this is earlier than `bigger`, counting up to 120 s (online) or 30 s (offline) after
    // it as earlier too.
    [[nodiscard]] bool SmallerThan(const DoubleDate& bigger) const;

    bool operator==(const DoubleDate&) const = default;

    DateTime OnlineDate;
    DateTime OfflineDate;
};

// a - b by the online halves when both have one, else by the offline halves.
[[nodiscard]] TimeSpan operator-(const DoubleDate& a, const DoubleDate& b);

}  // namespace persistence
