#include "persistence/upward/persistence_upward.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace persistence {
namespace {

struct Slots {
    std::unique_ptr<PlayerAudio> audio;
    std::unique_ptr<PlayerLocale> locale;
};

Slots& Installed() {
    static Slots slots;
    return slots;
}

}  // namespace

PlayerAudio* PersistenceUpward::Audio() {
    return Installed().audio.get();
}

PlayerLocale* PersistenceUpward::Locale() {
    return Installed().locale.get();
}

std::unique_ptr<PlayerAudio> PersistenceUpward::Install(std::unique_ptr<PlayerAudio> slot) {
    return std::exchange(Installed().audio, std::move(slot));
}

std::unique_ptr<PlayerLocale> PersistenceUpward::Install(std::unique_ptr<PlayerLocale> slot) {
    return std::exchange(Installed().locale, std::move(slot));
}

void PersistenceUpward::Clear() {
    Installed() = Slots{};
}

std::string EnvironmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view locale(value);
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "en";
        std::string code;
        for (const char c : locale.substr(0, 2)) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return code;
    }
    return "en";
}

}  // namespace persistence
