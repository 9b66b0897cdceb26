#pragma once
#include "engine/render/render_component.h"
#include "engine/render/sprite.h"
#include "engine/util/math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A uniform pick in [min, max]; min == max is a constant.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

// Emits a number of particles at once, `time` seconds into each cycle of the system; with cycles
// > 1 it repeats every `interval` seconds.
struct ParticleBurst {
    float time = 0.0f;
    int minCount = 0;
    int maxCount = 0;
    int cycles = 1;
    float interval = 0.01f;
    constexpr bool operator==(const ParticleBurst&) const = default;
};

// Frames of a texture split into tilesX × tilesY tiles. With a row, a particle's frames run along
// that row only (row 0 is the top one); otherwise over the whole sheet, row by row from the top.
// frameOverTime is a fraction of the frames, from the particle's birth to its death.
struct ParticleSheet {
    int tilesX = 1;
    int tilesY = 1;
    std::optional<int> rowIndex;
    FloatRange frameOverTime;
};

// Particles move with the system's object (Local) or stay where they were born (World).
enum class ParticleSpace : std::int32_t { Local, World };

// How Stop ends a system: emitting stops and live particles finish, or they go at once.
enum class ParticleStopBehavior : std::int32_t { StopEmitting, StopEmittingAndClear };

// Everything that shapes one system. Times in seconds, distances in world units, angles in
// degrees (counter-clockwise, 0 pointing right).
struct ParticleSettings {
    float duration = 1.0f;  // one emission cycle
    bool looping = false;
    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{1.0f, 1.0f};
    FloatRange startSize{0.2f, 0.2f};
    FloatRange startRotation;
    FloatRange rotationSpeed;  // degrees per second
    Color startColor = Color::White();
    float gravity = 0.0f;  // world units per second², pulling down
    float drag = 0.0f;     // share of the speed lost per second
    // Multiplies the start colour from birth (start) to death (end) when enabled.
    bool colorOverLifetime = false;
    Color lifetimeStartColor = Color::White();
    Color lifetimeEndColor = Color::White();
    FloatRange sizeOverLifetime{1.0f, 1.0f};  // size multiplier from birth (min) to death (max)
    float rateOverTime = 0.0f;                // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    // Particles start on a circle of this radius (anywhere inside it) and fly outwards, in
    // directions from arcStart over arcDegrees, turned with the system's object.
    float shapeRadius = 0.0f;
    float arcStart = 0.0f;
    float arcDegrees = 360.0f;
    ParticleSpace space = ParticleSpace::Local;
    int maxParticles = 64;  // preallocated; bursts beyond it are cut
    Sprite sprite;          // empty: keeps time and particles, draws nothing
    ParticleSheet sheet;
};

// One live particle. Position, rotation and size in the system's space (see ParticleSpace).
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    float rotation = 0.0f;
    float rotationSpeed = 0.0f;
    Color color = Color::White();
};

// A particle emitter that draws its particles as quads through the sprite batcher (one command
// per particle, one batch per run of the same texture). It keeps time and particles headless too,
// so is-playing answers the same with and without drawing. Child objects' systems follow Play and
// Stop. The particle buffer is allocated once, when the system wakes; nothing allocates per frame.
class ParticleSystem final : public RenderComponent {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings);
    ~ParticleSystem() override;

    [[nodiscard]] const ParticleSettings& Settings() const { return _settings; }
    // Takes effect for new particles; a larger maxParticles reallocates (set it before playing).
    void SetSettings(ParticleSettings settings);

    [[nodiscard]] Color StartColor() const { return _settings.startColor; }
    void SetStartColor(Color color) { _settings.startColor = color; }
    [[nodiscard]] std::span<const ParticleBurst> Bursts() const { return _settings.bursts; }
    void SetBursts(std::span<const ParticleBurst> bursts);
    [[nodiscard]] const ParticleSheet& Sheet() const { return _settings.sheet; }
    // A constant frame, as a fraction of the frames (see ParticleSheet).
    void SetFrameOverTime(float fraction) { _settings.sheet.frameOverTime = {fraction, fraction}; }
    void SetRowIndex(std::optional<int> row) { _settings.sheet.rowIndex = row; }
    [[nodiscard]] int TilesX() const { return _settings.sheet.tilesX; }

    // With the auto seed on (the default) every Play draws a seed from the engine's looks
    // source; with it off the set seed repeats the same particles.
    void SetRandomSeed(std::uint32_t seed) { _randomSeed = seed; }
    [[nodiscard]] std::uint32_t RandomSeed() const { return _randomSeed; }
    void SetUseAutoRandomSeed(bool autoSeed) { _autoRandomSeed = autoSeed; }

    // Starts a cycle from the current time (a playing system just goes on).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the live particles; emission goes on if it was on.
    void Clear(bool withChildren = true);
    // True from Play until emission has ended and the last particle died.
    [[nodiscard]] bool IsPlaying(bool withChildren = true) const;
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_liveCount); }
    [[nodiscard]] std::span<const Particle> Particles() const {
        return {_particles.data(), _liveCount};
    }
    // Seconds into the current cycle.
    [[nodiscard]] float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }

    // The sheet frame a particle shows now.
    [[nodiscard]] int FrameOf(const Particle& particle) const;
    // Advances by `dt` seconds (Update does it with the frame's scaled time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) override;

private:
    void Reserve();
    void SetPlaying(bool playing);
    void EmitBursts(float from, float to);
    void Emit(int count);
    void Age(float dt);
    [[nodiscard]] std::uint32_t NextRandom();
    [[nodiscard]] float RandomIn(FloatRange range);
    [[nodiscard]] int RandomCount(int min, int max);

    ParticleSettings _settings;
    std::vector<Particle> _particles;  // sized maxParticles once; the first _liveCount are live
    std::size_t _liveCount = 0;
    float _time = 0.0f;
    float _rateRemainder = 0.0f;  // particles owed by rateOverTime, below one
    bool _playing = false;
    bool _emitting = false;
    bool _autoRandomSeed = true;
    std::uint32_t _randomSeed = 0;
    std::uint32_t _randomState = 1;
};

// Whether any particle system of the current engine is playing: a frame loop that sleeps when
// nothing changes must keep drawing while this holds. Cheap: a counter, no walk.
[[nodiscard]] bool HasLiveParticles();

}  // namespace engine
