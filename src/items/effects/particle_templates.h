#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Prefab;
}

namespace items {

// The effect templates the particle pool holds, in the order it makes their pools.
enum class ParticleTemplate : std::int32_t {
    AnvilHitParticle,
    BalloonExplosionParticle,
    BombExplodeParticle,
    BubbleExplodeParticle,
    CanExplosion,
    CanTossExplosion,
    CarrotTrailParticle,
    ColoredBalloon,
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
    DiamondTransformParticle
};
inline constexpr int kParticleTemplateCount = 50;

struct ParticleTemplateRow {
    ParticleTemplate id;
    std::string_view name;
    int prewarmCount;  // copies made in advance; an empty pool still makes more
};

// One row per template, in enum order (the pool's creation order).
inline constexpr std::array<ParticleTemplateRow, kParticleTemplateCount> kParticleTemplates{{
    {ParticleTemplate::AnvilHitParticle, "AnvilHitParticle", 1},
    {ParticleTemplate::BalloonExplosionParticle, "BalloonExplosionParticle", 10},
    {ParticleTemplate::BombExplodeParticle, "BombExplodeParticle", 10},
    {ParticleTemplate::BubbleExplodeParticle, "BubbleExplodeParticle", 10},
    {ParticleTemplate::CanExplosion, "CanExplosion", 9},
    {ParticleTemplate::CanTossExplosion, "CanTossExplosion", 2},
    {ParticleTemplate::CarrotTrailParticle, "CarrotTrailParticle", 5},
    {ParticleTemplate::ColoredBalloon, "ColoredBalloon", 5},
    {ParticleTemplate::ColoredCrateExploded, "ColoredCrateExploded", 4},
    {ParticleTemplate::ColoredCrateLayer2Or3Exploded, "ColoredCrateLayer2Or3Exploded", 4},
    {ParticleTemplate::ComboCreationParticle, "ComboCreationParticle", 2},
    {ParticleTemplate::ComboHintParticle, "ComboHintParticle", 4},
    {ParticleTemplate::CrateExploded, "CrateExploded", 4},
    {ParticleTemplate::CrateLayer2Or3Exploded, "CrateLayer2Or3Exploded", 4},
    {ParticleTemplate::FrameItemExploded, "FrameItemExploded", 4},
    {ParticleTemplate::DefaultExplosion, "DefaultExplosion", 10},
    {ParticleTemplate::DiscoExplodeParticle, "DiscoExplodeParticle", 2},
    {ParticleTemplate::DiscoRayParticle, "DiscoRayParticle", 10},
    {ParticleTemplate::DiscoRayReachedParticle, "DiscoRayReachedParticle", 2},
    {ParticleTemplate::DoubleBombExplodeParticle, "DoubleBombExplodeParticle", 5},
    {ParticleTemplate::DuckRescueParticle, "DuckRescueParticle", 2},
    {ParticleTemplate::EasterEggExplosion, "EasterEggExplosion", 5},
    {ParticleTemplate::EasterEggTransformExplosion, "EasterEggTransformExplosion", 5},
    {ParticleTemplate::JellyCreationDownParticle, "JellyCreationDownParticle", 1},
    {ParticleTemplate::JellyCreationSideParticle, "JellyCreationSideParticle", 1},
    {ParticleTemplate::JellyCreationUpParticle, "JellyCreationUpParticle", 1},
    {ParticleTemplate::JellyExplodeParticle, "JellyExplodeParticle", 2},
    {ParticleTemplate::LightBulbExplosion, "LightBulbExplosion", 5},
    {ParticleTemplate::LightBulbStateChange, "LightBulbStateChange", 5},
    {ParticleTemplate::MagicHatExplosion, "MagicHatExplosion", 5},
    {ParticleTemplate::PinataExplosionParticle, "PinataExplosionParticle", 5},
    {ParticleTemplate::RemainingMoveRayParticle, "RemainingMoveRayParticle", 10},
    {ParticleTemplate::RemainingMoveReplaceParticle, "RemainingMoveReplaceParticle", 10},
    {ParticleTemplate::RocketAndBombParticle, "RocketAndBombParticle", 1},
    {ParticleTemplate::SolidColorExplosion, "SolidColorExplosion", 50},
    {ParticleTemplate::SpecialItemCreationParticle, "SpecialItemCreationParticle", 5},
    {ParticleTemplate::OysterExplosionParticle, "OysterExplosionParticle", 3},
    {ParticleTemplate::OysterOpenParticle, "OysterOpenParticle", 3},
    {ParticleTemplate::OysterCloseParticle, "OysterCloseParticle", 3},
    {ParticleTemplate::SodaBottleParticleExplosion, "SodaBottleParticleExplosion", 3},
    {ParticleTemplate::SodaItemExplodeParticle, "SodaItemExplodeParticle", 3},
    {ParticleTemplate::WaterMelonExplosionParticle, "WaterMelonExplosionParticle", 3},
    {ParticleTemplate::WaterMelonStateParticle1, "WaterMelonStateParticle1", 3},
    {ParticleTemplate::WaterMelonStateParticle2, "WaterMelonStateParticle2", 3},
    {ParticleTemplate::MetalCrateParticle, "MetalCrateParticle", 5},
    {ParticleTemplate::BubbleSnapParticle, "BubbleSnapParticle", 5},
    {ParticleTemplate::HoneyTransformParticle, "HoneyTransformParticle", 5},
    {ParticleTemplate::HoneyExplodeParticle, "HoneyExplodeParticle", 5},
    {ParticleTemplate::DiamondExplosionParticle, "DiamondExplosionParticle", 5},
    {ParticleTemplate::DiamondTransformParticle, "DiamondTransformParticle", 5},
}};

constexpr bool ParticleTemplatesInEnumOrder() {
    for (int i = 0; i < kParticleTemplateCount; ++i) {
        if (static_cast<int>(kParticleTemplates[static_cast<std::size_t>(i)].id) != i) return false;
    }
    return true;
}
static_assert(ParticleTemplatesInEnumOrder());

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
