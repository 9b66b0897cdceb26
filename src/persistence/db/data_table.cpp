/*
 * Holds query results as rows keyed by column name, with typed reads that all go through one
 * lookup. Absent columns and values of another type give none instead of an error or a conversion.
 */
#include "persistence/db/data_table.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace persistence {

const DbValue& DataRow::operator[](std::string_view column) const {
    // Static because the operator returns a reference, which must outlive the call.
    static const DbValue kNull;
    const auto it = _values.find(column);
    return it == _values.end() ? kNull : it->second;
}

void DataRow::Set(std::string column, DbValue value) {
    _values.insert_or_assign(std::move(column), std::move(value));
}

bool DataRow::IsNull(std::string_view column) const {
    return std::holds_alternative<std::monostate>((*this)[column]);
}

std::optional<std::int32_t> DataRow::Int(std::string_view column) const {
    const auto value = Int64(column);
    if (!value) return std::nullopt;
    // A stored 3,000,000,000 reads as 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(*value, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

std::optional<std::int64_t> DataRow::Int64(std::string_view column) const {
    const auto* value = std::get_if<std::int64_t>(&(*this)[column]);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> DataRow::Text(std::string_view column) const {
    const auto* value = std::get_if<std::string>(&(*this)[column]);
    return value ? std::optional(*value) : std::nullopt;
}

void DataTable::AddRow(std::vector<DbValue> values) {
    assert(values.size() == Columns.size());
    DataRow row;
    // Bounded by both sizes, so where the assert is compiled out, columns without a value read as
    // NULL. If two columns share a name, the later value replaces the earlier.
    for (std::size_t i = 0; i < Columns.size() && i < values.size(); ++i) {
        row.Set(Columns[i], std::move(values[i]));
    }
    Rows.push_back(std::move(row));
}

}  // namespace persistence
