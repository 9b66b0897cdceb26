#pragma once
#include <cstdint>
#include <optional>

namespace board {

// The named sprites of the image library. Frame is the frame item's icon, not a play mode.
enum class LibrarySprite : std::int32_t {
    Anvil,
    Balloon,
    WaterMelon,
    Pinata,
    Bomb,
    BoxingGlove,
    Carrot,
    CarrotCollectingImage,
    Coin,
    Coins,
    ColoredCrateGoal,
    Crate,
    Frame,
    Shuffle,
    Jelly,
    GiantDuck,
    EasterEggGoal,
    ColoredBalloonGoal,
    Hammer,
    LightBulb,
    Rocket,
    Can,
    Life,
    OysterGoal,
    Pearl,
    Soda,
    MetalCrate,
    Bubble,
    HoneyCube,
    Diamond,
    DiscoBallUi,
    DefaultImage,
};
inline constexpr int kLibrarySpriteCount = 32;

// The library's sets, indexed by colour (MatchType 0 to 5) or by stage.
enum class LibrarySpriteSet : std::int32_t {
    GiantPinata,
    BlueCrateLayerSprites,
    CrateLayerSprites,
    DuckSprites,
    ColoredBalloonSprites,
    GreenCrateLayerSprites,
    OrangeCrateLayerSprites,
    PurpleCrateLayerSprites,
    RedCrateLayerSprites,
    SolidColorHintBombSprites,
    SolidColorHintDiscoSprites,
    SolidColorHintRocketSprites,
    SolidColorSprites,
    YellowCrateLayerSprites,
    DiscoBallSprites,
    EasterEggSprites,
    MedalImages,
};
inline constexpr int kLibrarySpriteSetCount = 17;

// A named sprite, or entry `index` of a set.
struct LibrarySpriteRef {
    std::optional<LibrarySprite> sprite;
    LibrarySpriteSet set = LibrarySpriteSet::SolidColorSprites;
    int index = 0;

    constexpr bool operator==(const LibrarySpriteRef&) const = default;
};

constexpr LibrarySpriteRef Named(LibrarySprite sprite) {
    return {sprite, LibrarySpriteSet::SolidColorSprites, 0};
}
constexpr LibrarySpriteRef InSet(LibrarySpriteSet set, int index) {
    return {std::nullopt, set, index};
}

}  // namespace board
