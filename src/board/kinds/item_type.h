#pragma once
#include <cstdint>

namespace board {

// The kind of a board item. Stored in level goals and used as the index of the level's per-type
// counters, so the values are fixed.
enum class ItemType : std::int32_t {
    None = 0,
    Seperator = 1,  // the level editor's separator row; never created
    ColoredBalloon = 2,
    RocketAndBomb = 3,
    DiscoBallAndBomb = 4,
    DiscoBallAndRocket = 5,
    DoubleDiscoBall = 6,
    DoubleBomb = 7,
    DoubleRocket = 8,
    Bomb = 9,
    Rocket = 10,
    DiscoBall = 11,
    SolidColor1 = 12,
    SolidColor2 = 13,
    SolidColor3 = 14,
    SolidColor4 = 15,
    SolidColor5 = 16,
    SolidColor6 = 17,
    Duck = 18,
    Balloon = 19,
    Pinata = 20,
    LightBulb = 21,
    Crate = 22,
    ColoredCrate = 23,
    Bubble = 24,  // the bubble overlay of a cell, as a goal and collect type only
    GiantDuck = 25,
    GiantDuckFake = 26,
    EasterEgg = 27,
    MagicHat = 28,
    Carrot = 29,
    Jelly = 30,
    CanToss = 31,
    CanTossFake = 32,
    Frame = 33,
    GiantPinata = 34,
    GiantFakePinata = 35,
    Oyster = 36,
    Soda = 37,
    WaterMelon = 38,
    MetalCrate = 39,
    Fish = 40,
    Honey = 41,
    Diamond = 42,
};

// Slots of the level's per-type counters: one per value above.
inline constexpr int kItemTypeCount = 43;
static_assert(static_cast<int>(ItemType::Diamond) == kItemTypeCount - 1);

constexpr int ToInt(ItemType type) {
    return static_cast<int>(type);
}

}  // namespace board
