#pragma once
#include "board/kinds/item_type.h"
#include "board/levelfile/condition_text.h"

#include <memory>
#include <string>
#include <string_view>

namespace board {

class Level;

// A rule a refill group checks before it produces an item: a value read from the level compared
// with a number ("< 3").
class GroupCondition {
public:
    explicit GroupCondition(ConditionText text)
        : Operand(std::move(text.Operand)), Target(text.Target) {}
    virtual ~GroupCondition() = default;

    [[nodiscard]] virtual int ReadConditionValue(const Level& level) const = 0;
    // An operand outside the six is logged and never met.
    [[nodiscard]] bool IsMet(const Level& level) const;

    std::string Operand;
    int Target = 0;
};

// Compares the number of items of one kind now on the board.
class CountOfCondition final : public GroupCondition {
public:
    CountOfCondition(ItemType itemType, ConditionText text)
        : GroupCondition(std::move(text)), _itemType(itemType) {}

    [[nodiscard]] int ReadConditionValue(const Level& level) const override;
    [[nodiscard]] ItemType CountedType() const { return _itemType; }

private:
    ItemType _itemType;
};

// The condition for a file's key and value; none for a key outside the six or a value without an
// operator and a number (the load checks refuse such files, so this only guards).
[[nodiscard]] std::unique_ptr<GroupCondition> CreateCondition(std::string_view key,
                                                              std::string_view value);

}  // namespace board
