#pragma once
#include <cstdint>

namespace persistence {

// The kinds of the player's stock; the value is what table "Cache" stores as "itemId".
enum class InventoryItemType : std::int32_t {
    None = 0,
    Coins = 1,
    Hammer = 2,
    Anvil = 3,
    BoxingGlove = 4,
    Rocket = 5,  // the three specials can be placed on the board before a level
    Bomb = 6,
    DiscoBall = 7,
    Extra5Moves = 8,
    Dice = 9,  // the shuffle booster
    UserType = 10,
    Stars = 11,
    Life = 12,
    PaintBrush = 50,
};

}  // namespace persistence
