#pragma once
#include "shell/audio/audio_tag.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace shell {

inline constexpr std::size_t kMaxClipsPerTag = 4;

// How a tag with several clips chooses one.
enum class ClipPick : std::uint8_t {
    Only,    // one clip
    InTurn,  // each request the next clip, round and round
    Random,  // uniformly, from the audio manager's own random source
};

// The clips of one tag, as file names under kSoundsFolder without the extension (unused entries
// empty), and whether it is a blocking sound: while one sounds, cube blasts are muted.
struct AudioTagClips {
    AudioTag tag = AudioTag::None;
    std::array<std::string_view, kMaxClipsPerTag> clips{};
    ClipPick pick = ClipPick::Only;
    bool blocks = false;
};

inline constexpr std::string_view kSoundsFolder = "sounds/";
inline constexpr std::string_view kSoundExtension = ".ogg";

// One row per tag, in tag order. A tag's clip is the file named after the tag: where a scene
// would hold a clip field per tag (BoosterAnvilClip, UiClickClip, ...), a row holds its file, and
// the clip arrays (BubbleClip, ItemBalloonClip, ClassicExplodeClip) are rows of several files.
inline constexpr std::array<AudioTagClips, kAudioTagCount> kAudioTagClips{{
    {.tag = AudioTag::None, .clips = {}},
    {.tag = AudioTag::BoosterAnvil, .clips = {"BoosterAnvil"}},
    {.tag = AudioTag::BoosterBoxing, .clips = {"BoosterBoxing"}},
    {.tag = AudioTag::BoosterDice, .clips = {"BoosterDice"}},
    {.tag = AudioTag::BoosterHammerEnter, .clips = {"BoosterHammerEnter"}},
    {.tag = AudioTag::BoosterHammerExit, .clips = {"BoosterHammerExit"}},
    {.tag = AudioTag::BoosterHammerUse, .clips = {"BoosterHammerUse"}},
    // Several clips: a blast series steps through them in turn, the others pick at random.
    {.tag = AudioTag::Bubble,
     .clips = {"Bubble", "Bubble2", "Bubble3"},
     .pick = ClipPick::Random,
     .blocks = true},
    {.tag = AudioTag::ChestCardFly, .clips = {"ChestCardFly"}},
    // The card lands with the life-fill clip (UiLifeFillClip); it has none of its own.
    {.tag = AudioTag::ChestCardLand, .clips = {"UiLifeFill"}},
    {.tag = AudioTag::ChestCardTurn, .clips = {"ChestCardTurn"}},
    {.tag = AudioTag::ChestFly, .clips = {"ChestFly"}},
    {.tag = AudioTag::ClassicExplode,
     .clips = {"ClassicExplode", "ClassicExplode2", "ClassicExplode3", "ClassicExplode4"},
     .pick = ClipPick::InTurn},
    {.tag = AudioTag::ComboBombBomb, .clips = {"ComboBombBomb"}, .blocks = true},
    {.tag = AudioTag::ComboDiscoDisco, .clips = {"ComboDiscoDisco"}, .blocks = true},
    {.tag = AudioTag::ComboMerge, .clips = {"ComboMerge"}, .blocks = true},
    // The rocket-and-bomb combo's clips (ComboRocketBombExplodeClip, ComboRocketBombSpinClip,
    // ComboRocketRocketClip).
    {.tag = AudioTag::ComboLineBombExplode, .clips = {"ComboLineBombExplode"}, .blocks = true},
    {.tag = AudioTag::ComboLineBombSpin, .clips = {"ComboLineBombSpin"}, .blocks = true},
    {.tag = AudioTag::ComboLineBomb, .clips = {"ComboLineBomb"}, .blocks = true},
    {.tag = AudioTag::Duck, .clips = {"Duck"}},
    {.tag = AudioTag::EasterEggExplode, .clips = {"EasterEggExplode"}, .blocks = true},
    {.tag = AudioTag::EasterEggTransform, .clips = {"EasterEggTransform"}, .blocks = true},
    {.tag = AudioTag::FireworkExplode1, .clips = {"FireworkExplode1"}},
    {.tag = AudioTag::FireworkExplode2, .clips = {"FireworkExplode2"}},
    {.tag = AudioTag::FireworkUp1, .clips = {"FireworkUp1"}},
    {.tag = AudioTag::FireworkUp2, .clips = {"FireworkUp2"}},
    {.tag = AudioTag::GoalBannerIn, .clips = {"GoalBannerIn"}},
    {.tag = AudioTag::GoalBannerOut, .clips = {"GoalBannerOut"}},
    // The invalid-tap clip (InvalidTapClip).
    {.tag = AudioTag::DisableTap, .clips = {"DisableTap"}},
    {.tag = AudioTag::ItemBalloon,
     .clips = {"ItemBalloon", "ItemBalloon2", "ItemBalloon3"},
     .pick = ClipPick::Random,
     .blocks = true},
    {.tag = AudioTag::ItemCan1, .clips = {"ItemCan1"}, .blocks = true},
    {.tag = AudioTag::ItemCan2, .clips = {"ItemCan2"}, .blocks = true},
    {.tag = AudioTag::ItemCan3, .clips = {"ItemCan3"}, .blocks = true},
    {.tag = AudioTag::ItemCanClear, .clips = {"ItemCanClear"}, .blocks = true},
    {.tag = AudioTag::ItemCrate1, .clips = {"ItemCrate1"}, .blocks = true},
    {.tag = AudioTag::ItemCrate23, .clips = {"ItemCrate23"}, .blocks = true},
    {.tag = AudioTag::ItemFrame, .clips = {"ItemFrame"}, .blocks = true},
    {.tag = AudioTag::ItemGiantDuck, .clips = {"ItemGiantDuck"}, .blocks = true},
    {.tag = AudioTag::ItemGiantPinata_1_2, .clips = {"ItemGiantPinata_1_2"}, .blocks = true},
    {.tag = AudioTag::ItemGiantPinata_3, .clips = {"ItemGiantPinata_3"}, .blocks = true},
    {.tag = AudioTag::ItemLightbulb1, .clips = {"ItemLightbulb1"}, .blocks = true},
    {.tag = AudioTag::ItemLightbulb2, .clips = {"ItemLightbulb2"}, .blocks = true},
    {.tag = AudioTag::ItemMagichat, .clips = {"ItemMagichat"}, .blocks = true},
    {.tag = AudioTag::ItemSpecialBomb, .clips = {"ItemSpecialBomb"}, .blocks = true},
    {.tag = AudioTag::ItemSpecialCreate, .clips = {"ItemSpecialCreate"}, .blocks = true},
    {.tag = AudioTag::ItemSpecialDiscoExplode,
     .clips = {"ItemSpecialDiscoExplode"},
     .blocks = true},
    {.tag = AudioTag::ItemSpecialDiscoRay, .clips = {"ItemSpecialDiscoRay"}, .blocks = true},
    {.tag = AudioTag::ItemSpecialRocket, .clips = {"ItemSpecialRocket"}, .blocks = true},
    // The watermelon's clips (ItemWatermelon1Clip, ItemWatermelon2Clip).
    {.tag = AudioTag::ItemWaterMelon1, .clips = {"ItemWaterMelon1"}, .blocks = true},
    {.tag = AudioTag::ItemWaterMelon2, .clips = {"ItemWaterMelon2"}, .blocks = true},
    {.tag = AudioTag::ItemFish, .clips = {"ItemFish"}, .blocks = true},
    {.tag = AudioTag::ItemBubblePlace, .clips = {"ItemBubblePlace"}, .blocks = true},
    // Clips without the suffix: ItemSHoneyBreak, ItemHoneyExplode, ItemOysterOpen,
    // ItemOysterExplode, ItemSoda1, MetalCrate, Turntable.
    {.tag = AudioTag::ItemHoneyBreak, .clips = {"ItemHoneyBreak"}},
    {.tag = AudioTag::ItemHoneyExplode, .clips = {"ItemHoneyExplode"}},
    {.tag = AudioTag::ItemDiamond1, .clips = {"ItemDiamond1"}},
    {.tag = AudioTag::ItemDiamond2, .clips = {"ItemDiamond2"}},
    {.tag = AudioTag::JellyBreak, .clips = {"JellyBreak"}},
    {.tag = AudioTag::JellySpread, .clips = {"JellySpread"}},
    {.tag = AudioTag::PinataExplode, .clips = {"PinataExplode"}},
    {.tag = AudioTag::RemainingPlace, .clips = {"RemainingPlace"}},
    {.tag = AudioTag::RemainingThrow, .clips = {"RemainingThrow"}},
    // The star chest's three collect clips (StarChesCollect 0 to 2), one per tag.
    {.tag = AudioTag::StarChestOpen1, .clips = {"StarChestOpen1"}},
    {.tag = AudioTag::StarChestOpen2, .clips = {"StarChestOpen2"}},
    {.tag = AudioTag::StarChestOpen3, .clips = {"StarChestOpen3"}},
    {.tag = AudioTag::UiBuyBooster, .clips = {"UiBuyBooster"}},
    {.tag = AudioTag::UiBuyCoin, .clips = {"UiBuyCoin"}},
    {.tag = AudioTag::UiClick, .clips = {"UiClick"}},
    {.tag = AudioTag::UiClose, .clips = {"UiClose"}},
    {.tag = AudioTag::UiGameplayStar1, .clips = {"UiGameplayStar1"}},
    {.tag = AudioTag::UiGameplayStar2, .clips = {"UiGameplayStar2"}},
    {.tag = AudioTag::UiGameplayStar3, .clips = {"UiGameplayStar3"}},
    {.tag = AudioTag::UiGoalComplete, .clips = {"UiGoalComplete"}},
    {.tag = AudioTag::UiLevelUnlock, .clips = {"UiLevelUnlock"}},
    {.tag = AudioTag::UiLifeFill, .clips = {"UiLifeFill"}},
    {.tag = AudioTag::UiPopupStar1, .clips = {"UiPopupStar1"}},
    {.tag = AudioTag::UiPopupStar2, .clips = {"UiPopupStar2"}},
    {.tag = AudioTag::UiPopupStar3, .clips = {"UiPopupStar3"}},
    {.tag = AudioTag::OysterOpen, .clips = {"OysterOpen"}},
    {.tag = AudioTag::OysterExplode, .clips = {"OysterExplode"}},
    {.tag = AudioTag::Soda1, .clips = {"Soda1"}},
    {.tag = AudioTag::MetalCrate, .clips = {"MetalCrate"}},
    {.tag = AudioTag::Turntable, .clips = {"Turntable"}},
}};

// The jingles' clips (StingerBoosterUnlockedClip to StingerLogoClip), in Stingers order.
inline constexpr std::array<std::string_view, kStingerCount> kStingerClips{
    "StingerBoosterUnlocked", "StingerLevelComplete", "StingerLevelFailed",
    "StingerLevelStart",      "StingerCelebration",   "StingerLogo",
};

constexpr bool TagClipsInTagOrder() {
    for (std::size_t i = 0; i < kAudioTagClips.size(); ++i) {
        if (static_cast<std::size_t>(kAudioTagClips[i].tag) != i) return false;
    }
    return true;
}
static_assert(TagClipsInTagOrder());

constexpr const AudioTagClips& ClipsOf(AudioTag tag) {
    return kAudioTagClips[static_cast<std::size_t>(tag)];
}

}  // namespace shell
