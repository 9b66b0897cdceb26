/*
 * Folds the code into the what() text, while _errorCode keeps the bare number for callers.
 */
#include "persistence/db/sqlite_exception.h"

#include <fmt/format.h>

namespace persistence {

SqliteException::SqliteException(std::int32_t errorCode, std::string_view message)
    : std::runtime_error(fmt::format("{}(ErrorCode:{})", message, errorCode)),
      _errorCode(errorCode) {}

}  // namespace persistence
