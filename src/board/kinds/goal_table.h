#pragma once
#include "board/kinds/item_type.h"

#include <array>
#include <optional>
#include <string_view>

namespace board {

inline constexpr int kDefaultGoalOrder = 100;

// One goal name of the level files: the kind it collects and its display rank (lower first).
struct GoalName {
    std::string_view name;  // lower case
    ItemType type;
    int order;
};

// Two or three names share a kind where the editor has aliases.
inline constexpr std::array<GoalName, 32> kGoalNames{{
    {"yellowcubegoal", ItemType::SolidColor1, kDefaultGoalOrder},
    {"redcubegoal", ItemType::SolidColor2, kDefaultGoalOrder},
    {"bluecubegoal", ItemType::SolidColor3, kDefaultGoalOrder},
    {"greencubegoal", ItemType::SolidColor4, kDefaultGoalOrder},
    {"purplecubegoal", ItemType::SolidColor5, kDefaultGoalOrder},
    {"orangecubegoal", ItemType::SolidColor6, kDefaultGoalOrder},
    {"bubblegoal", ItemType::Bubble, 10},
    {"crategoal", ItemType::Crate, 56},
    {"framegoal", ItemType::Frame, 56},
    {"coloredcrategoal", ItemType::ColoredCrate, 55},
    {"colorcrategoal", ItemType::ColoredCrate, 55},
    {"balloongoal", ItemType::Balloon, 50},
    {"pumpkingoal", ItemType::WaterMelon, 50},
    {"watermelongoal", ItemType::WaterMelon, 50},
    {"giantduckgoal", ItemType::GiantDuck, 1},
    {"giantpinatagoal", ItemType::GiantPinata, 1},
    {"carrotgoal", ItemType::Carrot, 50},
    {"duckgoal", ItemType::Duck, 5},
    {"coloredballoongoal", ItemType::ColoredBalloon, 50},
    {"colorballoongoal", ItemType::ColoredBalloon, 50},
    {"lightbulbgoal", ItemType::LightBulb, 50},
    {"jellygoal", ItemType::Jelly, 50},
    {"pinatagoal", ItemType::Pinata, 50},
    {"cangoal", ItemType::CanToss, 50},
    {"easteregggoal", ItemType::EasterEgg, 50},
    {"oystergoal", ItemType::Oyster, 50},
    {"sodagoal", ItemType::Soda, 50},
    {"metalcrategoal", ItemType::MetalCrate, 50},
    {"honeygoal", ItemType::Honey, 50},
    {"gumgoal", ItemType::Honey, 50},
    {"flipflopgoal", ItemType::Diamond, 50},
    {"diamondgoal", ItemType::Diamond, 50},
}};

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

}  // namespace board
