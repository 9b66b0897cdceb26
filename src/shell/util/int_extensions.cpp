/*
 * Turns a whole number into display text through the engine's localization.
 */
#include "shell/util/int_extensions.h"

#include "engine/localization/localization.h"

namespace shell {

std::string IntExtensions::FormatInt(std::int64_t value) {
    return engine::FormatGroupedNumber(value);
}

}  // namespace shell
