#pragma once
#include <memory>

namespace ads {

// The install-attribution service as the game sees it: the first wins of levels are reported.
// Until a real service exists the stand-in only writes a log line.
class Attribution {
public:
    virtual ~Attribution() = default;

    // A level won for the first time; the service applies its own rule of which levels count.
    virtual void onEventStageLV(int levelNo) = 0;

    // The service in use: the logging stand-in unless one was set.
    [[nodiscard]] static Attribution& Instance();
    // None puts the stand-in back (tests).
    static void Set(std::unique_ptr<Attribution> service);
};

// Sends nothing anywhere.
class LoggingAttribution final : public Attribution {
public:
    void onEventStageLV(int levelNo) override;
};

}  // namespace ads
