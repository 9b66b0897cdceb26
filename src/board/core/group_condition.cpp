/*
 * Decides whether a refill condition holds by comparing a value read from the level with a target,
 * and builds conditions from a file's key and value.
 */
#include "board/core/group_condition.h"

#include "board/core/level.h"
#include "engine/util/log.h"

namespace board {

// For a CountOfCondition with Operand "<" and Target 3, two items on the board meet it and three
// do not.
bool GroupCondition::IsMet(const Level& level) const {
    const int value = ReadConditionValue(level);
    if (Operand == "=") return value == Target;
    if (Operand == ">") return value > Target;
    if (Operand == "<") return value < Target;
    if (Operand == ">=") return value >= Target;
    if (Operand == "<=") return value <= Target;
    if (Operand == "!=") return value != Target;
    engine::LogError("Unknown operand type:", Operand);
    return false;
}

int CountOfCondition::ReadConditionValue(const Level& level) const {
    return level.ItemCount(_itemType);
}

std::unique_ptr<GroupCondition> CreateCondition(std::string_view key, std::string_view value) {
    const std::optional<ItemType> type = ConditionItemType(key);
    std::optional<ConditionText> text = ParseConditionText(value);
    // Both halves must parse; either one missing gives no condition.
    if (!type || !text) return nullptr;
    return std::make_unique<CountOfCondition>(*type, std::move(*text));
}

}  // namespace board
