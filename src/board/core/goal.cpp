/*
 * Builds a level goal from its name and keeps its remaining count; changes are worked out in 64
 * bits and clamped back to int.
 */
#include "board/core/goal.h"

#include "board/kinds/goal_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace board {
namespace {

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

// A name FindGoalName does not know keeps kDefaultGoalOrder and ItemType::None.
Goal::Goal(std::string_view name, int count)
    : _count(count), _order(kDefaultGoalOrder), _totalCount(count), _type(ItemType::None) {
    if (const auto row = FindGoalName(name)) {
        _type = row->type;
        _order = row->order;
    }
}

// With 2 left, Decrease(5) gives -3, which becomes 0.
void Goal::Decrease(int amount) {
    _count = std::max(0, ClampToInt(std::int64_t{_count} - amount));
}

void Goal::Increase(int amount) {
    _count = ClampToInt(std::int64_t{_count} + amount);
}

}  // namespace board
