#pragma once
#include "persistence/clock/double_date.h"

#include <string_view>

namespace persistence {

// The game's clock: hands out the current DoubleDate and keeps the last trusted time under
// "key_chc" to notice a device clock moved back. Without a trusted time source (the normal
// case) Now carries the device clock alone and "key_chc" is never written.
class VelmoraDateTime final {
public:
    static constexpr std::string_view KeyLastTime = "key_chc";

    VelmoraDateTime() = delete;

    [[nodiscard]] static DoubleDate Now();
    // Stores Now under "key_chc" when it has an online time; false (nothing stored) otherwise.
    static bool SaveCurrentTimeAsLatest();
    static void ResetTime();
    // Compares the stored time with Now, then stores Now; true when the clock went back, which
    // the caller answers (the lives take their backup).
    [[nodiscard]] static bool RecordTime();
    static void GoOffline();
    // Entry point for a trusted time source: from now on Now carries `online` plus elapsed time.
    static void SetOnlineTime(DateTime online);

    // Back to start-up state: no online time.
    static void Reset();

private:
    static inline DateTime _setTime;
    static inline DateTime _onlineTime;
    static inline bool _ready = false;
};

}  // namespace persistence
