#pragma once
#include "board/kinds/match_type.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "engine/util/math.h"
#include "items/effects/particle_player.h"

#include <vector>

// Effects that take the colour of the item they belong to. "Tint" sets the start colour of every
// system in ParticlesToPaint; colour-dependent texture sheets pick their frame or row by colour.
namespace items {

using ParticleSystems = std::vector<engine::Handle<engine::ParticleSystem>>;

class ColoredCrateExplodeParticlePlayer final : public ParticlePlayer {
public:
    ParticleSystems ParticlesToPaint;
    void SetColor(board::MatchType color);
    void SetMatchColor(board::MatchType color) override { SetColor(color); }
};

class ColoredCrateLayerRemovedParticlePlayer final : public ParticlePlayer {
public:
    ParticleSystems ParticlesToPaint;
    void SetColor(board::MatchType color);
    void SetMatchColor(board::MatchType color) override { SetColor(color); }
};

// A coloured balloon's pop; its head and tail sheets show the balloon's own pieces.
class ColoredBalloonParticlePlayer final : public ParticlePlayer {
public:
    ParticleSystems ParticlesToPaint;
    engine::Handle<engine::ParticleSystem> HeadParticle;
    engine::Handle<engine::ParticleSystem> TailParticle;
    void SetColor(board::MatchType color);
    void SetMatchColor(board::MatchType color) override { SetColor(color); }
};

class EasterEggExplosionParticle final : public ParticlePlayer {
public:
    ParticleSystems ParticlesToPaint;
    engine::Handle<engine::ParticleSystem> TexturedParticle1;
    engine::Handle<engine::ParticleSystem> TexturedParticle2;
    void SetColor(board::MatchType color);
    void SetMatchColor(board::MatchType color) override { SetColor(color); }
};

class EasterEggTransformationParticle final : public ParticlePlayer {
public:
    engine::Handle<engine::ParticleSystem> SubParticle;
    engine::Handle<engine::ParticleSystem> MainRenderer;
    engine::Handle<engine::ParticleSystem> SubRenderer;
    // Start colour of both systems, sorting order of both renderers.
    void SetStartColors(engine::Color color, int sortingOrder);
};

class SodaBottleParticlePlayer final : public ParticlePlayer {
public:
    ParticleSystems ParticlesToPaint;
    void SetColor(board::MatchType color);
};

// The plain balloon: always the same pink.
class BalloonParticlePlayer final : public ParticlePlayer {
public:
    ParticleSystems ParticlesToPaint;
    void SetColor();
};

class DiscoExplosionParticlePlayer final : public ParticlePlayer {
public:
    engine::Handle<engine::ParticleSystem> ColorDependantParticleSystem;
    ParticleSystems SortOrder;
    // Picks the sheet row of the colour.
    void SetColor(board::MatchType color);
};

}  // namespace items
