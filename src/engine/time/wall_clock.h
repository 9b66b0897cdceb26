#pragma once
#include <chrono>
#include <memory>

namespace engine {

// The device's calendar clock (UTC). Player-state code reads "now" only through this, so tests
// can set the date, move it forward or roll it back.
class WallClock {
public:
    virtual ~WallClock() = default;
    [[nodiscard]] virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::now();
    }
};

// A clock that only moves when told to.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(std::chrono::system_clock::time_point start) : _now(start) {}
    std::chrono::system_clock::time_point Now() const override { return _now; }
    void Set(std::chrono::system_clock::time_point now) { _now = now; }
    void Advance(std::chrono::system_clock::duration by) { _now += by; }

private:
    std::chrono::system_clock::time_point _now;
};

WallClock& Clock();
// Installs a clock (none restores the system clock).
void SetClock(std::unique_ptr<WallClock> clock);

}  // namespace engine
