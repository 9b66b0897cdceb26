#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace persistence {

// What player state asks of the systems above it: one small interface per system. This folder
// sits at the bottom of persistence/ and names no other folder of it. Each system (or app/)
// installs its own slot; an empty slot gives the default written beside it, so persistence
// runs on its own in tests.

// The audio the player's switches and lives reach (app/ installs the shell's audio manager).
// Empty: silence, and the switches only stored.
class PlayerAudio {
public:
    virtual ~PlayerAudio() = default;
    // The life-fill sound (audio tag UiLifeFill, played at most once per frame).
    virtual void PlayLifeFillSound() = 0;
    virtual void SetMusicEnabled(bool on) = 0;
    virtual void SetFxEnabled(bool on) = 0;
};

// The device's texts and language. Empty: the English text of "timeLeft" ("left"), and the
// language from LC_ALL / LC_MESSAGES / LANG.
class PlayerLocale {
public:
    virtual ~PlayerLocale() = default;
    [[nodiscard]] virtual std::string Localize(std::string_view term) = 0;
    // A two-letter code.
    [[nodiscard]] virtual std::string SystemLanguage() = 0;
};

// The installed slots; PlayerState::ResetStatics empties them.
class PersistenceUpward final {
public:
    [[nodiscard]] static PlayerAudio* Audio();
    [[nodiscard]] static PlayerLocale* Locale();

    // Each returns the slot it replaces; none empties the slot.
    static std::unique_ptr<PlayerAudio> Install(std::unique_ptr<PlayerAudio> slot);
    static std::unique_ptr<PlayerLocale> Install(std::unique_ptr<PlayerLocale> slot);
    static void Clear();
};

// The two-letter code of the device language by the default rule ("en" when none is set).
[[nodiscard]] std::string EnvironmentLanguage();

}  // namespace persistence
