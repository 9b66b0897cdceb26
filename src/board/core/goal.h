#pragma once
#include "board/kinds/item_type.h"

#include <string_view>

namespace board {

// One objective of a level: collect Count more items of Type. Made from a goal name of the level
// file; a name outside the goal table leaves Type None, and such a goal is dropped from the level.
class Goal final {
public:
    Goal(std::string_view name, int count);

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] int Order() const { return _order; }
    [[nodiscard]] int TotalCount() const { return _totalCount; }
    [[nodiscard]] ItemType Type() const { return _type; }

    // Never below 0.
    void Decrease(int amount);
    // No upper bound; TotalCount stays what the level started with.
    void Increase(int amount);

    bool operator==(const Goal&) const = default;

private:
    int _count;
    int _order;
    int _totalCount;
    ItemType _type;
};

}  // namespace board
