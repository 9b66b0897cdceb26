#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace board {

// The level editor's tile ids as level files store them. Numbers are fixed by the files.
enum class TiledEditorId : std::int32_t {
    None = 0,  // no cell
    SolidColor1 = 1,
    SolidColor2 = 2,
    SolidColor3 = 3,
    SolidColor4 = 4,
    SolidColor5 = 5,
    SolidColor6 = 6,
    Empty = 9,       // a cell without an item
    Seperator = 10,  // the row above which the predefined refills stand
    Group1 = 21,
    Group2 = 22,
    Group3 = 23,
    Group4 = 24,
    Group5 = 25,
    Group6 = 26,
    Group7 = 27,
    Group8 = 28,
    Group9 = 29,
    Group10 = 30,
    Group11 = 31,
    Duck1 = 41,
    Duck2 = 42,
    Duck3 = 43,
    Duck4 = 44,
    Duck5 = 45,
    Frame = 46,
    Bubble = 61,  // the bubble itself comes from the cell's bubble count
    Pinata = 62,
    Balloon = 63,
    LightBulb = 64,
    Crate = 65,
    CrateLayer1 = 66,  // two layers: the layer number counts the extra ones
    CrateLayer2 = 67,
    CrateLayer3 = 68,
    CanToss = 69,
    EasterEgg = 71,
    GiantPinata = 72,
    RocketHorizantal = 81,
    RocketVertical = 82,
    Bomb = 83,
    DiscoBallColor1 = 84,
    DiscoBallColor2 = 85,
    DiscoBallColor3 = 86,
    DiscoBallColor4 = 87,
    DiscoBallColor5 = 88,
    DiscoBallColor6 = 89,
    Oyster = 90,
    WaterMelon = 91,
    MetalCrate = 92,
    Fish1 = 93,
    Fish2 = 94,
    Honey = 95,
    DiamondOpen = 96,
    DiamondClose = 97,
    MagicHat = 103,
    ColoredBallon1 = 104,
    ColoredBallon2 = 105,
    ColoredBallon3 = 106,
    ColoredBallon4 = 107,
    ColoredBallon5 = 108,
    ColoredBallon6 = 109,
    ColorCrateYellow0 = 110,
    ColorCrateYellow1 = 111,
    ColorCrateYellow2 = 112,
    ColorCrateRed0 = 113,
    ColorCrateRed1 = 114,
    ColorCrateRed2 = 115,
    GiantDuck = 121,
    Jelly = 123,
    ColorCrateBlue0 = 124,
    ColorCrateBlue1 = 125,
    ColorCrateBlue2 = 126,
    ColorCrateGreen0 = 127,
    ColorCrateGreen1 = 128,
    ColorCrateGreen2 = 129,
    ColorCratePurple0 = 130,
    ColorCratePurple1 = 131,
    ColorCratePurple2 = 132,
    ColorCrateOrange0 = 133,
    ColorCrateOrange1 = 134,
    ColorCrateOrange2 = 135,
    Soda4 = 136,
    Soda5 = 138,
};

// The item generation groups of a level. Numbers are fixed: Group1 is 2.
enum class GroupId : std::int32_t {
    None = 0,
    All = 1,
    Group1 = 2,
    Group2 = 3,
    Group3 = 4,
    Group4 = 5,
    Group5 = 6,
    Group6 = 7,
    Group7 = 8,
    Group8 = 9,
    Group9 = 10,
    Group10 = 11,
    Group11 = 12,
};

inline constexpr int kGroupCount = 11;

struct TiledToGroupId final {
    // Group tiles 21..31 select Group1..Group11; every other id None.
    static constexpr GroupId AsGroupId(TiledEditorId id) {
        const int value = static_cast<int>(id);
        if (value < static_cast<int>(TiledEditorId::Group1) ||
            value > static_cast<int>(TiledEditorId::Group11)) {
            return GroupId::None;
        }
        return static_cast<GroupId>(value - 19);
    }

    // A group name is "group" and a decimal number: the first five characters are skipped
    // whatever they are. 1..11 select Group1..Group11, other numbers None. A name that is too
    // short or has no number after the fifth character gives no answer: the file is malformed.
    static constexpr std::optional<GroupId> AsGroupId(std::string_view name) {
        constexpr std::size_t kPrefixLength = 5;  // "group"
        if (name.size() <= kPrefixLength) return std::nullopt;
        std::string_view digits = name.substr(kPrefixLength);
        bool negative = false;
        if (digits.front() == '-' || digits.front() == '+') {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        if (digits.empty()) return std::nullopt;
        long long number = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            number = number * 10 + (c - '0');
            if (number > 2147483648LL) return std::nullopt;  // not an int32
        }
        if (negative) number = -number;
        if (number > 2147483647LL) return std::nullopt;
        if (number < 1 || number > kGroupCount) return GroupId::None;
        return static_cast<GroupId>(number + 1);
    }
};

static_assert(TiledToGroupId::AsGroupId(TiledEditorId::Group11) == GroupId::Group11);
static_assert(TiledToGroupId::AsGroupId(std::string_view{"group11"}) == GroupId::Group11);

}  // namespace board
