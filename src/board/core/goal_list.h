#pragma once
#include "board/core/goal.h"
#include "board/levelfile/level_meta_data.h"

#include <span>
#include <vector>

namespace board {

// The level's goals in display order: one goal per record of a known name (others are dropped),
// sorted by SortGoals.
[[nodiscard]] std::vector<Goal> MakeGoals(std::span<const GoalMetaData> records);

// Ascending Order. Levels were tuned on the editor's sort, which treats equal orders as "greater":
// two or three goals of equal Order come out in reverse file order, four or more keep file order.
void SortGoals(std::vector<Goal>& goals);

}  // namespace board
