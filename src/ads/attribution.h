#pragma once
#include <memory>

namespace ads {

// The install-attribution service as the game sees it: the first wins of levels are reported.
class Attribution {
public:
    virtual ~Attribution() = default;

    // A level won for the first time; the service applies its own rule of which levels count.
    virtual void onEventStageLV(int levelNo) = 0;

    // The service in use: the running GameAnalytic unless one was set.
    [[nodiscard]] static Attribution& Instance();
    // None puts the stand-in back (tests).
    static void Set(std::unique_ptr<Attribution> service);
};

// Hands the win to the live GameAnalytic; without one (a headless run) only logs it.
class GameAnalyticAttribution final : public Attribution {
public:
    void onEventStageLV(int levelNo) override;
};

}  // namespace ads
