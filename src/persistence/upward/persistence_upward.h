#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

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

// The installed slots, one per interface above; ResetPlayerState empties them.
class PersistenceUpward final {
public:
    using Slots = std::tuple<std::unique_ptr<PlayerAudio>, std::unique_ptr<PlayerLocale>>;

    // The slot of one system; none when empty.
    template <class Slot>
    [[nodiscard]] static Slot* Get() {
        return std::get<std::unique_ptr<Slot>>(Installed()).get();
    }
    // Returns the slot it replaces; none empties the slot.
    template <class Slot>
    static std::unique_ptr<Slot> Install(std::unique_ptr<Slot> slot) {
        return std::exchange(std::get<std::unique_ptr<Slot>>(Installed()), std::move(slot));
    }
    static void Clear();

private:
    [[nodiscard]] static Slots& Installed();
};

// The two-letter code of the device language by the default rule ("en" when none is set).
[[nodiscard]] std::string EnvironmentLanguage();

}  // namespace persistence
