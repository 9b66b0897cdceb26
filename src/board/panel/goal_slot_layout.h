#pragma once
#include <array>

namespace board {

inline constexpr int kGoalSlotCount = 4;

// Where the goal slots of a level stand: n slots of uniform scale share a band of
// kGoalBandUnits centred on the goal panel, with equal gaps between and around them.
struct GoalSlotLayout {
    static constexpr float kGoalBandUnits = 3.6f;
    static constexpr float kSlotScale = 0.8f;
    static constexpr float kFourGoalSlotScale = 0.7f;

    int count = 0;  // slots in use; 0 places nothing
    float scale = kSlotScale;
    std::array<float, kGoalSlotCount> x{};  // local x of slot i < count
};

// For 0 to 4 goals; more are laid out as four.
[[nodiscard]] constexpr GoalSlotLayout PlaceGoalSlots(int goalCount) {
    GoalSlotLayout layout;
    const int n = goalCount < 0 ? 0 : (goalCount > kGoalSlotCount ? kGoalSlotCount : goalCount);
    layout.count = n;
    if (n == 0) return layout;
    const float s =
        n == kGoalSlotCount ? GoalSlotLayout::kFourGoalSlotScale : GoalSlotLayout::kSlotScale;
    layout.scale = s;
    const auto count = static_cast<float>(n);
    const float gap = (GoalSlotLayout::kGoalBandUnits - s * count) / (count + 1);
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<float>(i);
        layout.x[static_cast<std::size_t>(i)] =
            s * 0.5f + s * index + gap * (index + 1) - GoalSlotLayout::kGoalBandUnits / 2;
    }
    return layout;
}

}  // namespace board
