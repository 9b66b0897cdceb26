#pragma once
#include <cstdint>
#include <string>

namespace shell {

struct IntExtensions final {
    // The number with the group separators of the player's culture and no decimals
    // ("1,234,567"; "1.234.567" for a Turkish player): engine::Localization::SetCulture, which
    // the start-up sets from the language setting or else the device's locale.
    static std::string FormatInt(std::int64_t value);
};

}  // namespace shell
