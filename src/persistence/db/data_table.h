#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace persistence {

// One SQL value: NULL, INTEGER (all 64 bits), FLOAT, TEXT or BLOB. Also what statements bind.
using DbValue =
    std::variant<std::monostate, std::int64_t, double, std::string, std::vector<std::byte>>;

// One result row: column name -> value. A column that is not in the row reads as NULL.
class DataRow final {
public:
    [[nodiscard]] const DbValue& operator[](std::string_view column) const;
    void Set(std::string column, DbValue value);

    [[nodiscard]] bool IsNull(std::string_view column) const;
    // The INTEGER value of the column, pinned to the ends of int32; none when it is NULL,
    // missing or of another type.
    [[nodiscard]] std::optional<std::int32_t> Int(std::string_view column) const;
    // The same in full.
    [[nodiscard]] std::optional<std::int64_t> Int64(std::string_view column) const;
    // The TEXT value of the column; none when it is NULL, missing or of another type.
    [[nodiscard]] std::optional<std::string> Text(std::string_view column) const;

private:
    std::map<std::string, DbValue, std::less<>> _values;
};

// The rows of one query, with the column names in result order (kept when there is no row).
struct DataTable final {
    std::vector<std::string> Columns;
    std::vector<DataRow> Rows;

    // One value per column, in column order.
    void AddRow(std::vector<DbValue> values);
};

}  // namespace persistence
