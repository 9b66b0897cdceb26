/*
 * Each particle system keeps a pool of particles with the live ones packed at the front, advances
 * them in time and turns them into draw commands. A Simulate step first ages and moves the live
 * particles, then emits bursts and rate particles for the same slice of time. Simulate does
 * nothing until Play has set _playing, which stays on while the system emits or has live
 * particles. Changes to _playing go through SetPlaying, because it also keeps the per-engine count
 * that HasLiveParticles reads.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_cache.h"
#include "engine/time/time.h"
#include "engine/util/random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// How many systems of one engine are playing; read by HasLiveParticles.
class PlayingParticleSystems final : public Service {
public:
    explicit PlayingParticleSystems(Engine& /*engine*/) {}
    int count = 0;
};

// Visits the descendants depth first but not the object itself. Callers pass false for
// withChildren to each child, since this walk already reaches the grandchildren.
void ForEachChildSystem(const GameObject& object, auto&& action) {
    for (const auto& child : object.Children()) {
        if (auto* system = child->GetComponent<ParticleSystem>()) action(*system);
        ForEachChildSystem(*child, action);
    }
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::SetSettings(ParticleSettings settings) {
    _settings = std::move(settings);
    // An empty pool is left alone here; Awake or Play sizes it.
    if (!_particles.empty()) Reserve();
}

void ParticleSystem::SetBursts(std::span<const ParticleBurst> bursts) {
    // Same size (the usual case: counts scaled and restored) copies in place, no allocation.
    if (bursts.size() == _settings.bursts.size()) {
        std::copy(bursts.begin(), bursts.end(), _settings.bursts.begin());
    } else {
        _settings.bursts.assign(bursts.begin(), bursts.end());
    }
}

void ParticleSystem::Awake() {
    Reserve();
}

void ParticleSystem::Reserve() {
    // A negative maximum counts as zero; cast directly to an unsigned size it would become huge.
    const auto capacity = static_cast<std::size_t>(std::max(_settings.maxParticles, 0));
    if (_particles.size() != capacity) _particles.resize(capacity);
    // Shrinking cuts the live particles past the new end: 40 live in a pool cut to 16 leaves 16.
    _liveCount = std::min(_liveCount, capacity);
}

void ParticleSystem::SetPlaying(bool playing) {
    // Only a real change touches the count, so a system adds one at most and takes it back once.
    if (_playing == playing) return;
    _playing = playing;
    gameObject().engine().GetService<PlayingParticleSystems>().count += playing ? 1 : -1;
}

void ParticleSystem::Play(bool withChildren) {
    // Children start before the checks on this system, so an inactive or already playing parent
    // still passes Play on.
    if (withChildren)
        ForEachChildSystem(gameObject(), [](ParticleSystem& child) { child.Play(false); });
    // An inactive system would never finish, and would hold the frame loop awake for good.
    if (!IsActiveAndEnabled() || _playing) return;
    if (_particles.empty()) Reserve();
    if (_autoRandomSeed) {
        _randomSeed =
            static_cast<std::uint32_t>(LooksRandom().Range(0, std::numeric_limits<int>::max()));
    }
    // xorshift never leaves a zero state, so seed 0 runs as 1 and gives the same stream as seed 1.
    _randomState = _randomSeed != 0 ? _randomSeed : 1;
    // A finished one-shot starts its cycle again.
    if (!_settings.looping && _time >= _settings.duration) _time = 0.0f;
    // The fraction of a particle owed from an earlier run is dropped, so a fixed seed starts from
    // the same remainder.
    _rateRemainder = 0.0f;
    _emitting = true;
    SetPlaying(true);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    if (withChildren) {
        ForEachChildSystem(gameObject(),
                           [behavior](ParticleSystem& child) { child.Stop(false, behavior); });
    }
    _emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) _liveCount = 0;
    // With particles still alive the system keeps playing, and Simulate switches it off when the
    // last one dies.
    if (_liveCount == 0) SetPlaying(false);
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren)
        ForEachChildSystem(gameObject(), [](ParticleSystem& child) { child.Clear(false); });
    _liveCount = 0;
    // A system that still emits goes on counting as playing, even with no particle left.
    if (!_emitting) SetPlaying(false);
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
    if (_playing) return true;
    if (!withChildren) return false;
    bool any = false;
    ForEachChildSystem(gameObject(),
                       [&any](const ParticleSystem& child) { any = any || child._playing; });
    return any;
}

void ParticleSystem::Update() {
    Simulate(engine::Time::DeltaTime());
}

// _time is kept, so a later Play goes on from the same point of the cycle unless a one-shot had
// already finished.
void ParticleSystem::OnDisable() {
    // A hidden system shows nothing and must not count as playing.
    _liveCount = 0;
    _emitting = false;
    SetPlaying(false);
}

void ParticleSystem::Simulate(float dt) {
    if (!_playing || dt <= 0.0f) return;
    // Aging comes first so that dying particles free their slots for this step's emission, and
    // newborns keep age 0 until the next step.
    Age(dt);
    if (_emitting) {
        // The floor keeps fmod below from dividing by zero when the duration is 0.
        const float duration = std::max(_settings.duration, 1e-4f);
        const float from = _time;
        float to = _time + dt;
        // The window is cut at the cycle's end and the rest is handled after the wrap. With
        // duration 1, _time 0.9 and dt 0.3, bursts in [0.9, 1.0) fire here and those in [0, 0.2)
        // below.
        EmitBursts(from, std::min(to, duration));
        if (_settings.rateOverTime > 0.0f) {
            // Whole particles are emitted and the fraction carried over: at rate 10 and dt 0.25,
            // 2.5 are owed, 2 come out and 0.5 stays, so the next step emits 3.
            _rateRemainder += _settings.rateOverTime * dt;
            const int whole = static_cast<int>(_rateRemainder);
            _rateRemainder -= static_cast<float>(whole);
            Emit(whole);
        }
        if (to >= duration) {
            if (_settings.looping) {
                to = std::fmod(to - duration, duration);
                EmitBursts(0.0f, to);
            } else {
                to = duration;
                _emitting = false;
            }
        }
        _time = to;
    }
    if (!_emitting && _liveCount == 0) SetPlaying(false);
}

void ParticleSystem::Age(float dt) {
    const float fall = _settings.gravity * dt;
    // Clamped at zero because a large drag or a long step would otherwise turn the velocity
    // around. Drag 2 with dt 0.1 keeps 0.8 of the speed.
    const float keep = std::max(0.0f, 1.0f - _settings.drag * dt);
    std::size_t i = 0;
    while (i < _liveCount) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Order doesn't matter to the look, so the last live one fills the hole.
            p = _particles[--_liveCount];
            // i stays put, because the particle just moved into this slot has not been aged yet.
            continue;
        }
        p.velocity.y -= fall;
        p.velocity = p.velocity * keep;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
        ++i;
    }
}

// The window includes from but not to, so a burst on the border of two steps fires once. A burst
// at 0.2 with 3 cycles and interval 0.1 is due at 0.2, 0.3 and 0.4; zero or negative cycles count
// as one.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : _settings.bursts) {
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            if (at >= from && at < to) Emit(RandomCount(burst.minCount, burst.maxCount));
        }
    }
}

void ParticleSystem::Emit(int count) {
    // World particles store their place in the world from birth; Local ones start around zero and
    // get the object's transform when drawn.
    const Vec2 origin =
        _settings.space == ParticleSpace::World ? transform().Position().XY() : Vec2{};
    const float turn = transform().Rotation();
    for (int n = 0; n < count && _liveCount < _particles.size(); ++n) {
        // The order of the random picks in this loop is part of what a seed means: moving one
        // changes the particles a fixed seed gives.
        const float angle = (turn + _settings.arcStart + RandomIn({0.0f, _settings.arcDegrees})) *
                            kDegreesToRadians;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        Particle& p = _particles[_liveCount++];
        // The distance is uniform along the radius, so particles lie denser near the centre.
        p.position = origin + direction * RandomIn({0.0f, _settings.shapeRadius});
        p.velocity = direction * RandomIn(_settings.startSpeed);
        p.age = 0.0f;
        // Kept above zero because the age is divided by the lifetime when drawing and picking
        // frames.
        p.lifetime = std::max(RandomIn(_settings.startLifetime), 1e-3f);
        p.size = RandomIn(_settings.startSize);
        p.rotation = RandomIn(_settings.startRotation);
        p.rotationSpeed = RandomIn(_settings.rotationSpeed);
        p.color = _settings.startColor;
    }
}

std::uint32_t ParticleSystem::NextRandom() {
    // xorshift32: tiny state per system, the same stream for the same seed on every platform.
    std::uint32_t x = _randomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    _randomState = x;
    return x;
}

float ParticleSystem::RandomIn(FloatRange range) {
    // A constant range takes no number from the stream, so making it vary shifts the later picks
    // of the same seed.
    if (range.max == range.min) return range.min;
    // The top 24 bits fit a float exactly, which keeps unit below 1; all 32 could round up to it.
    const float unit = static_cast<float>(NextRandom() >> 8) / static_cast<float>(1u << 24);
    return Lerp(range.min, range.max, unit);
}

int ParticleSystem::RandomCount(int min, int max) {
    if (max <= min) return std::max(min, 0);
    // Both ends can come up: for 2 to 5 the span is 4, the remainder 0 to 3 and the result 2 to 5.
    const auto span = static_cast<std::uint32_t>(max - min + 1);
    return min + static_cast<int>(NextRandom() % span);
}

int ParticleSystem::FrameOf(const Particle& particle) const {
    const ParticleSheet& sheet = _settings.sheet;
    const int tilesX = std::max(sheet.tilesX, 1);
    const int frames = sheet.rowIndex ? tilesX : tilesX * std::max(sheet.tilesY, 1);
    const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    const float fraction = Lerp(sheet.frameOverTime.min, sheet.frameOverTime.max, life);
    const int frame = static_cast<int>(std::floor(fraction * static_cast<float>(frames)));
    // At fraction 1 the floor lands one past the end: 8 frames give 8, clamped to 7.
    return std::clamp(frame, 0, frames - 1);
}

void ParticleSystem::AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) {
    // The atlas page may have grown since the sprite was handed out: stale UVs show a neighbour.
    if (context.sprites != nullptr) _settings.sprite = context.sprites->Refresh(_settings.sprite);
    const Sprite& sprite = _settings.sprite;
    if (_liveCount == 0 || sprite.IsEmpty()) return;
    const ParticleSheet& sheet = _settings.sheet;
    const int tilesX = std::max(sheet.tilesX, 1);
    const int tilesY = std::max(sheet.tilesY, 1);
    const Rect whole = sprite.UvRect();
    const Vec2 tileUv{whole.width / static_cast<float>(tilesX),
                      whole.height / static_cast<float>(tilesY)};
    const Vec2 spriteSize = sprite.WorldSize();
    // A particle's size is its width, and the height follows the sprite: a 2 x 1 sprite at size
    // 0.4 is drawn 0.4 x 0.2.
    const float aspect = spriteSize.x > 0 ? spriteSize.y / spriteSize.x : 1.0f;
    const bool animated = tilesX > 1 || tilesY > 1;

    DrawCommand base = BaseCommand();
    base.texture = sprite.texture;
    base.uv = whole;
    const Affine2D world = base.transform;
    const bool local = _settings.space == ParticleSpace::Local;
    for (std::size_t i = 0; i < _liveCount; ++i) {
        const Particle& p = _particles[i];
        const float life = p.age / p.lifetime;
        const float size =
            p.size * Lerp(_settings.sizeOverLifetime.min, _settings.sizeOverLifetime.max, life);
        DrawCommand& command = out.emplace_back(base);
        const Affine2D own = Affine2D::FromTRS(p.position, p.rotation, {size, size * aspect});
        command.transform = local ? own.Then(world) : own;
        command.size = {1.0f, 1.0f};
        command.color = _settings.colorOverLifetime
                            ? Multiply(p.color, Lerp(_settings.lifetimeStartColor,
                                                     _settings.lifetimeEndColor, life))
                            : p.color;
        if (animated) {
            const int frame = FrameOf(p);
            // On a 4 x 2 sheet frame 5 is column 1, row 1. With a fixed row FrameOf stays below
            // tilesX, so the frame is the column itself.
            const int column = frame % tilesX;
            const int row =
                sheet.rowIndex ? std::clamp(*sheet.rowIndex, 0, tilesY - 1) : frame / tilesX;
            // Rows count from the top; texture v from the bottom.
            command.uv = {whole.x + static_cast<float>(column) * tileUv.x,
                          whole.y + whole.height - static_cast<float>(row + 1) * tileUv.y, tileUv.x,
                          tileUv.y};
        }
    }
}

bool HasLiveParticles() {
    // Without a current engine or a counter in it, nothing counts as playing.
    const Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return false;
    const auto* playing = engine->FindService<PlayingParticleSystems>();
    return playing != nullptr && playing->count > 0;
}

}  // namespace engine
