#pragma once
#include <cstdint>
#include <optional>

namespace persistence {

// Base of every stored row: the "id" primary key that SQLite hands out, none until stored.
struct Entity {
    std::optional<std::int32_t> Id;

    [[nodiscard]] std::optional<std::int32_t> GetPrimaryKey() const { return Id; }
    void SetPrimaryKey(std::optional<std::int32_t> value) { Id = value; }
};

}  // namespace persistence
