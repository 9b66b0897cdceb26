#pragma once
#include "board/kinds/item_kind_table.h"
#include "board/kinds/item_type.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace board {

// One goal name of the level files: the kind it collects and its display rank (lower first).
struct GoalName {
    std::string_view name;  // lower case
    ItemType type;
    int order;
};

namespace goal_detail {
constexpr std::size_t CountGoalNames() {
    std::size_t count = 0;
    for (const ItemKindRow& row : kItemKinds) {
        for (std::size_t i = 0; i < row.goalNames.size(); ++i)
            count += row.goalNames[i].empty() ? 0 : 1;
    }
    return count;
}
}  // namespace goal_detail

// Every goal name of the kind rows; two names share a kind where the editor has aliases.
inline constexpr auto kGoalNames = [] {
    std::array<GoalName, goal_detail::CountGoalNames()> names{};
    std::size_t next = 0;
    for (const ItemKindRow& row : kItemKinds) {
        for (std::size_t i = 0; i < row.goalNames.size(); ++i) {
            if (!row.goalNames[i].empty())
                names[next++] = {row.goalNames[i], row.type, row.goalOrder};
        }
    }
    return names;
}();

namespace goal_detail {
constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

constexpr bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (AsciiLower(text[i]) != lower[i]) return false;
    }
    return true;
}
}  // namespace goal_detail

// The row of a goal name, compared without regard to ASCII case; none for an unknown name.
constexpr std::optional<GoalName> FindGoalName(std::string_view name) {
    for (const GoalName& row : kGoalNames) {
        if (goal_detail::EqualsIgnoringAsciiCase(name, row.name)) return row;
    }
    return std::nullopt;
}

static_assert(FindGoalName("RedCubeGoal")->type == ItemType::SolidColor2);
static_assert(!FindGoalName("redcube").has_value());
static_assert(FindGoalName("GumGoal")->type == ItemType::Honey && kGoalNames.size() == 32);

}  // namespace board
