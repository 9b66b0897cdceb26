#include "board/core/goal_list.h"

#include <algorithm>
#include <utility>

namespace board {
namespace {

// Only a strictly smaller Order counts as "less"; everything else, equal included, is "greater".
void SwapIfGreater(std::vector<Goal>& goals, std::size_t first, std::size_t second) {
    if (!(goals[first].Order() < goals[second].Order())) std::swap(goals[first], goals[second]);
}

}  // namespace

std::vector<Goal> MakeGoals(std::span<const GoalMetaData> records) {
    std::vector<Goal> goals;
    goals.reserve(records.size());
    for (const GoalMetaData& record : records) {
        Goal goal(record.Name, record.Count);
        if (goal.Type() != ItemType::None) goals.push_back(goal);
    }
    SortGoals(goals);
    return goals;
}

void SortGoals(std::vector<Goal>& goals) {
    switch (goals.size()) {
        case 0:
        case 1:
            return;
        case 2:
            SwapIfGreater(goals, 0, 1);
            return;
        case 3:
            // The three compare-swaps of the editor's small-list sort, in its order.
            SwapIfGreater(goals, 0, 1);
            SwapIfGreater(goals, 0, 2);
            SwapIfGreater(goals, 1, 2);
            return;
        default:
            std::stable_sort(goals.begin(), goals.end(),
                             [](const Goal& a, const Goal& b) { return a.Order() < b.Order(); });
    }
}

}  // namespace board
