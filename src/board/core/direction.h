#pragma once
#include <array>
#include <cstdint>

namespace board {

// A step from one cell to a neighbour. Up is row + 1, right is column + 1.
enum class Direction : std::int32_t {
    None = 0,
    Up = 1,
    Down = 2,
    LeftUp = 3,
    Left = 4,
    LeftDown = 5,
    RightUp = 6,
    Right = 7,
    RightDown = 8,
};

struct DirectionStep {
    int dx = 0;
    int dy = 0;
};

// Indexed by the enum's value; None is no step.
inline constexpr std::array<DirectionStep, 9> kDirectionSteps{{
    {0, 0},    // None
    {0, 1},    // Up
    {0, -1},   // Down
    {-1, 1},   // LeftUp
    {-1, 0},   // Left
    {-1, -1},  // LeftDown
    {1, 1},    // RightUp
    {1, 0},    // Right
    {1, -1},   // RightDown
}};

constexpr bool IsStep(Direction direction) {
    const auto value = static_cast<std::int32_t>(direction);
    return value >= 1 && value <= 8;
}

constexpr DirectionStep StepOf(Direction direction) {
    return IsStep(direction) ? kDirectionSteps[static_cast<std::size_t>(direction)]
                             : DirectionStep{};
}

static_assert(StepOf(Direction::RightDown).dx == 1 && StepOf(Direction::RightDown).dy == -1);
static_assert(StepOf(Direction::LeftUp).dx == -1 && StepOf(Direction::LeftUp).dy == 1);

}  // namespace board
