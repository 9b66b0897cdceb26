/*
 * Holds the process-wide slots through which persistence reaches audio and locale, and works out a
 * language code from the environment.
 */
#include "persistence/upward/persistence_upward.h"

#include <cctype>
#include <cstdlib>

namespace persistence {

PersistenceUpward::Slots& PersistenceUpward::Installed() {
    static Slots slots;
    return slots;
}

void PersistenceUpward::Clear() {
    // Assigning an empty tuple destroys the installed objects, so pointers obtained from Get must
    // not be kept past this call.
    Installed() = Slots{};
}

std::string EnvironmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        // The first non-empty variable decides: "de_DE.UTF-8" gives "de", and "C.UTF-8" gives "en"
        // without looking at the later ones.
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
