#pragma once
#include <cstdint>

namespace shell {

// Every sound effect the game asks for, by name. Values are stable: tables are indexed by them.
enum class AudioTag : std::int32_t {
    None,
    BoosterAnvil,
    BoosterBoxing,
    BoosterDice,
    BoosterHammerEnter,
    BoosterHammerExit,
    BoosterHammerUse,
    Bubble,
    ChestCardFly,
    ChestCardLand,
    ChestCardTurn,
    ChestFly,
    ClassicExplode,
    ComboBombBomb,
    ComboDiscoDisco,
    ComboMerge,
    ComboLineBombExplode,
    ComboLineBombSpin,
    ComboLineBomb,
    Duck,
    EasterEggExplode,
    EasterEggTransform,
    FireworkExplode1,
    FireworkExplode2,
    FireworkUp1,
    FireworkUp2,
    GoalBannerIn,
    GoalBannerOut,
    DisableTap,
    ItemBalloon,
    ItemCan1,
    ItemCan2,
    ItemCan3,
    ItemCanClear,
    ItemCrate1,
    ItemCrate23,
    ItemFrame,
    ItemGiantDuck,
    ItemGiantPinata_1_2,
    ItemGiantPinata_3,
    ItemLightbulb1,
    ItemLightbulb2,
    ItemMagichat,
    ItemSpecialBomb,
    ItemSpecialCreate,
    ItemSpecialDiscoExplode,
    ItemSpecialDiscoRay,
    ItemSpecialRocket,
    ItemWaterMelon1,
    ItemWaterMelon2,
    ItemFish,
    ItemBubblePlace,
    ItemHoneyBreak,
    ItemHoneyExplode,
    ItemDiamond1,
    ItemDiamond2,
    JellyBreak,
    JellySpread,
    PinataExplode,
    RemainingPlace,
    RemainingThrow,
    StarChestOpen1,
    StarChestOpen2,
    StarChestOpen3,
    UiBuyBooster,
    UiBuyCoin,
    UiClick,
    UiClose,
    UiGameplayStar1,
    UiGameplayStar2,
    UiGameplayStar3,
    UiGoalComplete,
    UiLevelUnlock,
    UiLifeFill,
    UiPopupStar1,
    UiPopupStar2,
    UiPopupStar3,
    OysterOpen,
    OysterExplode,
    Soda1,
    MetalCrate,
    Turntable,
};
inline constexpr int kAudioTagCount = 82;
static_assert(static_cast<int>(AudioTag::Turntable) == kAudioTagCount - 1);

// How a request meets the same tag's earlier ones. Board sounds use Frame, button clicks Multiple.
enum class PlayMode : std::int32_t {
    Multiple = 0,  // always plays
    Single = 1,    // skipped while the tag's previous clip would still be sounding
    Frame = 2,     // skipped when the tag already played this frame
};

// The short jingles; they play on the effects source, mostly with the music faded out.
enum class Stingers : std::int32_t {
    StingerBoosterUnlocked = 0,
    StingerLevelComplete = 1,
    StingerLevelFailed = 2,
    StingerLevelStart = 3,
    StingerCelebration = 4,
    StingerLogo = 5,
};
inline constexpr int kStingerCount = 6;
static_assert(static_cast<int>(Stingers::StingerLogo) == kStingerCount - 1);

}  // namespace shell
