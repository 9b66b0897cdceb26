#pragma once
#include <functional>
#include <utility>

namespace map {

// One step of the map's animation flow. Process starts it with what the step before reported
// (true for the first); the step reports once, through OnComplete, whether it showed something.
// A second report, or one after the flow has let go of the step, does nothing.
class MapAnimation {
public:
    using Completion = std::function<void(bool showed)>;

    explicit MapAnimation(Completion onComplete) : OnComplete(std::move(onComplete)) {}
    MapAnimation(const MapAnimation&) = delete;
    MapAnimation& operator=(const MapAnimation&) = delete;
    virtual ~MapAnimation() = default;

    virtual void Process(bool status);
    // The flow has moved on: later reports go nowhere.
    void ClearOnComplete() { OnComplete = {}; }

protected:
    // The callback is let go before it runs, so the next step may start from inside it.
    void Report(bool showed);

private:
    Completion OnComplete;
};

}  // namespace map
