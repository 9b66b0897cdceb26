/*
 * Recolours pooled effects to match the colour of the piece they come from. Most players look up a
 * match colour with ForColor in a constant table and tint their ParticlesToPaint; some also pick a
 * frame or a row of a sprite sheet. Systems are held by handle, and those addressed directly here
 * are checked before use, so an effect lacking one still shows the rest.
 */
#include "items/effects/colored_particle_players.h"

#include "items/effects/effect_colors.h"

namespace items {
namespace {

using board::MatchType;

// The entries of these tables follow one shared colour order, yellow first, so a reordering has to
// be made in each of them.
constexpr PerCubeColor<engine::Color> kCrateExplodeColors{Rgb(255, 230, 0),  Rgb(255, 49, 36),
                                                          Rgb(41, 167, 255), Rgb(93, 255, 41),
                                                          Rgb(217, 41, 255), Rgb(255, 110, 25)};
constexpr PerCubeColor<engine::Color> kCrateLayerColors{Rgb(255, 181, 0),  Rgb(234, 36, 36),
                                                        Rgb(8, 124, 255),  Rgb(18, 199, 31),
                                                        Rgb(179, 34, 255), Rgb(255, 121, 15)};
// The blue's blue channel is above one on purpose; drawing clamps it.
constexpr PerCubeColor<engine::Color> kBalloonColors{
    Rgb(255, 220, 0),
    Rgb(205, 5, 25),
    engine::Color{20.0f / 255.0f, 150.0f / 255.0f, 1.02f, 1.0f},
    Rgb(20, 180, 20),
    Rgb(180, 20, 205),
    Rgb(255, 90, 0)};
// Any colour that is not one of the first five, yellow included, bubbles yellow.
constexpr PerCubeColor<engine::Color> kSodaColors{
    engine::Color{1.0f, 1.0f, 0.22f, 1.0f}, engine::Color{1.0f, 0.0f, 0.0f, 1.0f},
    engine::Color{0.0f, 0.62f, 1.0f, 1.0f}, engine::Color{0.17f, 1.0f, 0.17f, 1.0f},
    engine::Color{0.96f, 0.2f, 1.0f, 1.0f}, engine::Color{1.0f, 1.0f, 0.22f, 1.0f}};
// Used by the balloon player that takes no match colour.
constexpr engine::Color kBalloonPink = Rgb(255, 65, 145);

// Frame numbers within the sheet, turned into fractions by ShowFrame when applied.
struct BalloonFrames {
    int head;
    int tail;
};
// Head and tail are both stored because their distance varies: 27 and 24 in the first entry, 26
// and 29 in the last.
constexpr PerCubeColor<BalloonFrames> kBalloonFrames{BalloonFrames{27, 24}, BalloonFrames{31, 28},
                                                     BalloonFrames{30, 27}, BalloonFrames{28, 25},
                                                     BalloonFrames{29, 26}, BalloonFrames{26, 29}};
constexpr PerCubeColor<int> kEasterEggFrames{0, 1, 2, 3, 4, 5};
constexpr PerCubeColor<int> kDiscoRows{10, 11, 15, 14, 12, 13};

// Frame-over-time of a constant frame, in tiles across of `sheet`'s texture.
float FrameFraction(int frame, const engine::ParticleSystem& sheet) {
    // Frame 3 on a sheet six tiles across gives 0.5. The lower bound of 1 avoids dividing by zero
    // when a sheet reports no tiles.
    return static_cast<float>(frame) / static_cast<float>(std::max(sheet.TilesX(), 1));
}

void ShowFrame(const engine::Handle<engine::ParticleSystem>& handle, int frame) {
    if (engine::ParticleSystem* system = handle.Get())
        system->SetFrameOverTime(FrameFraction(frame, *system));
}

}  // namespace

void ColoredCrateExplodeParticlePlayer::SetColor(MatchType color) {
    Tint(ParticlesToPaint, ForColor(kCrateExplodeColors, color));
}

void ColoredCrateLayerRemovedParticlePlayer::SetColor(MatchType color) {
    Tint(ParticlesToPaint, ForColor(kCrateLayerColors, color));
}

void ColoredBalloonParticlePlayer::SetColor(MatchType color) {
    Tint(ParticlesToPaint, ForColor(kBalloonColors, color));
    const BalloonFrames frames = ForColor(kBalloonFrames, color);
    ShowFrame(HeadParticle, frames.head);
    ShowFrame(TailParticle, frames.tail);
}

void EasterEggExplosionParticle::SetColor(MatchType color) {
    // Eggs share the balloon palette, so changing that table recolours both effects.
    Tint(ParticlesToPaint, ForColor(kBalloonColors, color));
    const engine::ParticleSystem* first = TexturedParticle1.Get();
    // The tint is already applied by now; without the first system there is no sheet to measure,
    // and the second keeps its frame.
    if (first == nullptr) return;
    // Measured on the first system's sheet and used for both, which relies on the two sheets
    // having the same number of tiles across.
    const float fraction = FrameFraction(ForColor(kEasterEggFrames, color), *first);
    for (const auto* handle : {&TexturedParticle1, &TexturedParticle2}) {
        if (engine::ParticleSystem* system = handle->Get()) system->SetFrameOverTime(fraction);
    }
}

// The caller supplies the colour itself, with no table lookup, and one sorting order that both
// renderers share.
void EasterEggTransformationParticle::SetStartColors(engine::Color color, int sortingOrder) {
    for (const auto* handle : {&MainParticle, &SubParticle}) {
        if (engine::ParticleSystem* system = handle->Get()) system->SetStartColor(color);
    }
    for (const auto* handle : {&MainRenderer, &SubRenderer}) {
        if (engine::ParticleSystem* renderer = handle->Get())
            renderer->SetSortingOrder(sortingOrder);
    }
}

void SodaBottleParticlePlayer::SetColor(MatchType color) {
    Tint(ParticlesToPaint, ForColor(kSodaColors, color));
}

void BalloonParticlePlayer::SetColor() {
    Tint(ParticlesToPaint, kBalloonPink);
}

void DiscoExplosionParticlePlayer::SetColor(MatchType color) {
    if (engine::ParticleSystem* system = ColorDependantParticleSystem.Get()) {
        // The colour is chosen by sheet row here, not by tinting.
        system->SetRowIndex(ForColor(kDiscoRows, color));
    }
}

}  // namespace items
