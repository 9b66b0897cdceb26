#pragma once
#include "board/kinds/item_type.h"

#include <array>
#include <string_view>

namespace board {

// The enumerator's own spelling, for log lines; one per value, in order.
inline constexpr std::array<std::string_view, kItemTypeCount> kItemTypeNames{
    "None",
    "Seperator",
    "ColoredBalloon",
    "RocketAndBomb",
    "DiscoBallAndBomb",
    "DiscoBallAndRocket",
    "DoubleDiscoBall",
    "DoubleBomb",
    "DoubleRocket",
    "Bomb",
    "Rocket",
    "DiscoBall",
    "SolidColor1",
    "SolidColor2",
    "SolidColor3",
    "SolidColor4",
    "SolidColor5",
    "SolidColor6",
    "Duck",
    "Balloon",
    "Pinata",
    "LightBulb",
    "Crate",
    "ColoredCrate",
    "Bubble",
    "GiantDuck",
    "GiantDuckFake",
    "EasterEgg",
    "MagicHat",
    "Carrot",
    "Jelly",
    "CanToss",
    "CanTossFake",
    "Frame",
    "GiantPinata",
    "GiantFakePinata",
    "Oyster",
    "Soda",
    "WaterMelon",
    "MetalCrate",
    "Fish",
    "Honey",
    "Diamond",
};

// "Unknown" for a value outside the enum (level data and casts).
constexpr std::string_view ItemTypeName(ItemType type) {
    const int value = ToInt(type);
    if (value < 0 || value >= kItemTypeCount) return "Unknown";
    return kItemTypeNames[static_cast<std::size_t>(value)];
}

static_assert(ItemTypeName(ItemType::Diamond) == "Diamond");
static_assert(ItemTypeName(ItemType::SolidColor1) == "SolidColor1");

}  // namespace board
