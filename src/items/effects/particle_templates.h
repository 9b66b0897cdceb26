/*
 * Holds the constant table that describes each particle effect: its name, how many copies to make
 * ahead, its look, its player and its tint. The enum value doubles as the row index, so RowOf is a
 * plain array access with no search. That works only while rows and enumerators stay in the same
 * order, which a compile-time check over the table enforces. Look and player are separate choices:
 * the Burst look, for one, is paired with plain, balloon, Easter egg and soda bottle players. The
 * two functions declared last turn a name into a template and a template into its prefab.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
// A declaration is enough here, because the prefab is only handed out by reference.
class Prefab;
}

namespace items {

// The effect templates the particle pool holds, in the order it makes their pools.
enum class ParticleTemplate : std::int32_t {
    // Values start at 0 and rise by one with no gaps, because each one is used directly as an
    // index into kParticleTemplates.
    AnvilHitParticle,
    BalloonExplosionParticle,
    BombExplodeParticle,
    BubbleExplodeParticle,
    // The row gives this one the Toss look, while CanTossExplosion below gets BigBlast, so the
    // names are no guide to the looks.
    CanExplosion,
    CanTossExplosion,
    CarrotTrailParticle,
    ColoredBalloon,
    // This and the next one share the Crate look but carry different players, so a caller cannot
    // treat one as the other.
    ColoredCrateExploded,
    ColoredCrateLayer2Or3Exploded,
    ComboCreationParticle,
    ComboHintParticle,
    CrateExploded,
    CrateLayer2Or3Exploded,
    FrameItemExploded,
    DefaultExplosion,
    DiscoExplodeParticle,
    DiscoRayParticle,
    DiscoRayReachedParticle,
    DoubleBombExplodeParticle,
    DuckRescueParticle,
    EasterEggExplosion,
    EasterEggTransformExplosion,
    // The rows of the three jelly creation effects differ only in id and name; look, player, tint
    // and prewarm count are the same.
    JellyCreationDownParticle,
    JellyCreationSideParticle,
    JellyCreationUpParticle,
    JellyExplodeParticle,
    LightBulbExplosion,
    LightBulbStateChange,
    MagicHatExplosion,
    PinataExplosionParticle,
    RemainingMoveRayParticle,
    RemainingMoveReplaceParticle,
    RocketAndBombParticle,
    SolidColorExplosion,
    SpecialItemCreationParticle,
    OysterExplosionParticle,
    OysterOpenParticle,
    OysterCloseParticle,
    SodaBottleParticleExplosion,
    SodaItemExplodeParticle,
    WaterMelonExplosionParticle,
    WaterMelonStateParticle1,
    WaterMelonStateParticle2,
    MetalCrateParticle,
    BubbleSnapParticle,
    HoneyTransformParticle,
    HoneyExplodeParticle,
    DiamondExplosionParticle,
    // The last value is 49, one less than kParticleTemplateCount. Anything added, here or in
    // between, shifts or extends the indices and needs its row at the same position.
    DiamondTransformParticle
};
// Sets the size of the table, so it must rise with each new row. Raised to 51 with only 50 rows,
// it would leave a zeroed last row whose id is 0 instead of 50, and the order check would stop the
// build.
inline constexpr int kParticleTemplateCount = 50;

// How an effect looks; the player kind decides which parts its callers can reach.
enum class ParticleLook : std::uint8_t {
    CubeBlast,
    Burst,
    Crate,
    Ring,
    BigBlast,
    Sparkle,
    Trail,
    Glow,
    Toss
};
// Names the player component a template's effect carries. Callers rely on its type to reach calls
// such as Sort or SetColor, so changing a row's kind also changes what its callers can do with the
// effect.
enum class ParticlePlayerKind : std::uint8_t {
    Plain,
    // Two rows use this: the combo hint and the light bulb's state change.
    Sorting,
    // Used by the two uncoloured wooden crate rows; the metal crate has the Crate look too, but a
    // plain player.
    Shadow,
    SolidColor,
    ColoredCrateExplode,
    ColoredCrateLayerRemoved,
    ColoredBalloon,
    Balloon,
    EasterEggExplosion,
    EasterEggTransformation,
    SodaBottle,
    DiscoExplosion,
    DiscoRay,
};

// An aggregate of plain values, which lets the whole table be built and checked at compile time.
struct ParticleTemplateRow {
    // Repeats the row's own index, so that the order check has something to compare with the
    // position.
    ParticleTemplate id;
    // Spelled exactly like the enumerator in each row. It views a string literal, so it stays
    // valid for the whole program.
    std::string_view name;
    int prewarmCount;  // copies made in advance; an empty pool still makes more
    ParticleLook look;
    ParticlePlayerKind player;
    std::uint32_t tint;  // 0xRRGGBB, opaque
};

namespace particle_detail {
using T = ParticleTemplate;
using L = ParticleLook;
using P = ParticlePlayerKind;

// The SolidColorExplosion row uses white as well; its player sets the cube's colour on the
// particle systems at run time.
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
// Reads as red 0xD6 (214), green 0x96 (150) and blue 0x54 (84).
inline constexpr std::uint32_t kWood = 0xD69654;
inline constexpr std::uint32_t kGold = 0xFFD65A;
inline constexpr std::uint32_t kSky = 0x78C8FF;
inline constexpr std::uint32_t kPink = 0xFF78BE;
inline constexpr std::uint32_t kGreen = 0x78E66E;
inline constexpr std::uint32_t kHoney = 0xFFB028;
inline constexpr std::uint32_t kSteel = 0xB4BECD;
inline constexpr std::uint32_t kJelly = 0xFF6EC8;

// One row per template, in enum order (the pool's creation order). A new effect is its
// enumerator and one row.
inline constexpr std::array<ParticleTemplateRow, kParticleTemplateCount> kParticleTemplates{{
    {T::AnvilHitParticle, "AnvilHitParticle", 1, L::BigBlast, P::Plain, kSteel},
    {T::BalloonExplosionParticle, "BalloonExplosionParticle", 10, L::Burst, P::Balloon, kPink},
    {T::BombExplodeParticle, "BombExplodeParticle", 10, L::BigBlast, P::Plain, kGold},
    {T::BubbleExplodeParticle, "BubbleExplodeParticle", 10, L::Ring, P::Plain, kSky},
    {T::CanExplosion, "CanExplosion", 9, L::Toss, P::Plain, kSteel},
    {T::CanTossExplosion, "CanTossExplosion", 2, L::BigBlast, P::Plain, kSteel},
    {T::CarrotTrailParticle, "CarrotTrailParticle", 5, L::Trail, P::Plain, 0xFF9632},
    {T::ColoredBalloon, "ColoredBalloon", 5, L::Burst, P::ColoredBalloon, kWhite},
    {T::ColoredCrateExploded, "ColoredCrateExploded", 4, L::Crate, P::ColoredCrateExplode, kWhite},
    {T::ColoredCrateLayer2Or3Exploded, "ColoredCrateLayer2Or3Exploded", 4, L::Crate,
     P::ColoredCrateLayerRemoved, kWhite},
    {T::ComboCreationParticle, "ComboCreationParticle", 2, L::Ring, P::Plain, kGold},
    {T::ComboHintParticle, "ComboHintParticle", 4, L::Glow, P::Sorting, 0xFFF0A0},
    {T::CrateExploded, "CrateExploded", 4, L::Crate, P::Shadow, kWood},
    {T::CrateLayer2Or3Exploded, "CrateLayer2Or3Exploded", 4, L::Crate, P::Shadow, kWood},
    {T::FrameItemExploded, "FrameItemExploded", 4, L::Burst, P::Plain, kWood},
    {T::DefaultExplosion, "DefaultExplosion", 10, L::Burst, P::Plain, kWhite},
    {T::DiscoExplodeParticle, "DiscoExplodeParticle", 2, L::BigBlast, P::DiscoExplosion, kWhite},
    {T::DiscoRayParticle, "DiscoRayParticle", 10, L::Trail, P::DiscoRay, kWhite},
    {T::DiscoRayReachedParticle, "DiscoRayReachedParticle", 2, L::Sparkle, P::Plain, kWhite},
    {T::DoubleBombExplodeParticle, "DoubleBombExplodeParticle", 5, L::BigBlast, P::Plain, 0xFFAA3C},
    {T::DuckRescueParticle, "DuckRescueParticle", 2, L::Sparkle, P::Plain, kGold},
    {T::EasterEggExplosion, "EasterEggExplosion", 5, L::Burst, P::EasterEggExplosion, kWhite},
    {T::EasterEggTransformExplosion, "EasterEggTransformExplosion", 5, L::Sparkle,
     P::EasterEggTransformation, kWhite},
    {T::JellyCreationDownParticle, "JellyCreationDownParticle", 1, L::Burst, P::Plain, kJelly},
    {T::JellyCreationSideParticle, "JellyCreationSideParticle", 1, L::Burst, P::Plain, kJelly},
    {T::JellyCreationUpParticle, "JellyCreationUpParticle", 1, L::Burst, P::Plain, kJelly},
    {T::JellyExplodeParticle, "JellyExplodeParticle", 2, L::Burst, P::Plain, kJelly},
    {T::LightBulbExplosion, "LightBulbExplosion", 5, L::Burst, P::Plain, 0xFFFAAA},
    {T::LightBulbStateChange, "LightBulbStateChange", 5, L::Sparkle, P::Sorting, 0xFFFAAA},
    {T::MagicHatExplosion, "MagicHatExplosion", 5, L::Sparkle, P::Plain, 0xBE78FF},
    {T::PinataExplosionParticle, "PinataExplosionParticle", 5, L::Burst, P::Plain, kPink},
    {T::RemainingMoveRayParticle, "RemainingMoveRayParticle", 10, L::Trail, P::Plain, kGold},
    {T::RemainingMoveReplaceParticle, "RemainingMoveReplaceParticle", 10, L::Ring, P::Plain, kGold},
    {T::RocketAndBombParticle, "RocketAndBombParticle", 1, L::BigBlast, P::Plain, 0xFFAA3C},
    {T::SolidColorExplosion, "SolidColorExplosion", 50, L::CubeBlast, P::SolidColor, kWhite},
    {T::SpecialItemCreationParticle, "SpecialItemCreationParticle", 5, L::Ring, P::Plain, kWhite},
    {T::OysterExplosionParticle, "OysterExplosionParticle", 3, L::Burst, P::Plain, 0xE6DCFF},
    {T::OysterOpenParticle, "OysterOpenParticle", 3, L::Sparkle, P::Plain, 0xE6DCFF},
    {T::OysterCloseParticle, "OysterCloseParticle", 3, L::Sparkle, P::Plain, 0xE6DCFF},
    {T::SodaBottleParticleExplosion, "SodaBottleParticleExplosion", 3, L::Burst, P::SodaBottle,
     kWhite},
    {T::SodaItemExplodeParticle, "SodaItemExplodeParticle", 3, L::Ring, P::Plain, kSky},
    {T::WaterMelonExplosionParticle, "WaterMelonExplosionParticle", 3, L::Burst, P::Plain, kGreen},
    {T::WaterMelonStateParticle1, "WaterMelonStateParticle1", 3, L::Burst, P::Plain, kGreen},
    {T::WaterMelonStateParticle2, "WaterMelonStateParticle2", 3, L::Burst, P::Plain, 0xFF5A5A},
    {T::MetalCrateParticle, "MetalCrateParticle", 5, L::Crate, P::Plain, kSteel},
    {T::BubbleSnapParticle, "BubbleSnapParticle", 5, L::Ring, P::Plain, kSky},
    {T::HoneyTransformParticle, "HoneyTransformParticle", 5, L::Sparkle, P::Plain, kHoney},
    {T::HoneyExplodeParticle, "HoneyExplodeParticle", 5, L::Burst, P::Plain, kHoney},
    {T::DiamondExplosionParticle, "DiamondExplosionParticle", 5, L::Burst, P::Plain, 0xA0EBFF},
    {T::DiamondTransformParticle, "DiamondTransformParticle", 5, L::Sparkle, P::Plain, 0xA0EBFF},
}};
}  // namespace particle_detail

using particle_detail::kParticleTemplates;

// Walks the rows and compares each id with its position. Two swapped rows, say 3 and 4, fail at i
// = 3, because the id found there is 4.
constexpr bool ParticleTemplatesInEnumOrder() {
    for (int i = 0; i < kParticleTemplateCount; ++i) {
        if (static_cast<int>(kParticleTemplates[static_cast<std::size_t>(i)].id) != i) return false;
    }
    return true;
}
// Without this, a misplaced row would still compile and RowOf would quietly return another
// effect's settings.
static_assert(ParticleTemplatesInEnumOrder());

// Does no range check: the id must be one of the enumerators, since a number cast from outside
// 0..49 would index past the table. The reference points into the constant table and never
// expires.
[[nodiscard]] constexpr const ParticleTemplateRow& RowOf(ParticleTemplate id) {
    return kParticleTemplates[static_cast<std::size_t>(id)];
}
// The template of that name; none for an unknown name.
[[nodiscard]] std::optional<ParticleTemplate> ParticleTemplateNamed(std::string_view name);

// The template's prefab (built once, lives for the program): an effect object carrying the
// particle player its callers expect (the cube explosion a SolidColorParticlePlayer, the combo
// hint a SortingParticlePlayer, ...).
[[nodiscard]] const engine::Prefab& ParticlePrefab(ParticleTemplate id);

}  // namespace items
