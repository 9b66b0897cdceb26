#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace persistence {

// What player state asks of the layers above it. The shell fills these in at start-up; an empty
// hook does nothing (or gives the stated default), so persistence runs headless in tests.
struct PlayerStateHooks final {
    // The life-fill sound (audio tag UiLifeFill, played at most once per frame).
    std::function<void()> playLifeFillSound;
    // The audio manager's music and effects switches.
    std::function<void(bool on)> setMusicEnabled;
    std::function<void(bool on)> setFxEnabled;
    // Localized text of a term; default: the English text of "timeLeft" ("left").
    std::function<std::string(std::string_view term)> localize;
    // The device's language as a two-letter code; default: from LC_ALL / LC_MESSAGES / LANG.
    std::function<std::string()> systemLanguage;
};

[[nodiscard]] PlayerStateHooks& Hooks();
void SetHooks(PlayerStateHooks hooks);

// The two-letter code of the device language by the default rule ("en" when none is set).
[[nodiscard]] std::string EnvironmentLanguage();

}  // namespace persistence
