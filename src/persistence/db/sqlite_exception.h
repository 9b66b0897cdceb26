#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace persistence {

// The one error the database layer raises. The message always ends with "(ErrorCode:<code>)".
// It is caught inside persistence (the entity layer logs it and degrades); nothing above sees it.
class SqliteException final : public std::runtime_error {
public:
    SqliteException(std::int32_t errorCode, std::string_view message);

    [[nodiscard]] std::int32_t ErrorCode() const { return _errorCode; }

private:
    std::int32_t _errorCode;
};

}  // namespace persistence
