/*
 * Checks particle systems from emission to draw commands, without a window. Fixture holds the
 * engine, and its Run turns seconds into fixed steps of the engine's frame loop, which updates the
 * systems; the seed test calls Simulate itself instead. OneBurst gives a system that ends and
 * Stream one that loops, both with a fixed lifetime, so the tests can work out who is alive at a
 * given time. The drawing tests then collect commands from a system through a DrawContext.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_fixtures.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_batcher.h"
#include "engine/render/sprite_cache.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

constexpr float kFrameSeconds = 0.05f;

// Both ends of the lifetime range are equal, so all particles of the burst die together. Emission
// lasts 0.2 s, less than the default lifetime of 0.5 s, so the particles outlive it.
ParticleSettings OneBurst(int minCount, int maxCount, float lifetime = 0.5f) {
    ParticleSettings s;
    s.duration = 0.2f;
    s.bursts = {{.time = 0.0f, .minCount = minCount, .maxCount = maxCount}};
    s.startLifetime = {lifetime, lifetime};
    s.maxParticles = 64;
    return s;
}

// At 40 particles a second a frame of 0.05 s adds 2, and with a lifetime of 0.5 s about 20 are
// alive once births and deaths balance.
ParticleSettings Stream(float lifetime) {
    ParticleSettings s;
    s.looping = true;
    s.rateOverTime = 40.0f;
    s.startLifetime = {lifetime, lifetime};
    return s;
}

struct Fixture {
    ParticleSystem& Add(ParticleSettings settings, GameObject* parent = nullptr) {
        return CreateGameObject("Effect", parent).AddComponent<ParticleSystem>(std::move(settings));
    }
    Fonts& DrawFonts() { return engine.GetService<RenderService>().GetFonts(); }
    // Frames until `seconds` have passed (the engine's frame loop runs the Update).
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, as a float quotient can fall just short of a
        // whole number: 0.15 s must give 3 frames, not 2. Less than half a frame runs nothing.
        engine.StepFrames(static_cast<int>(seconds / kFrameSeconds + 0.5f), kFrameSeconds);
    }

    Engine engine;
};

TEST(ParticleSystem, BurstCountsStayInsideMinMaxAndRepeatForASeed) {
    struct Case {
        int minCount;
        int maxCount;
    };
    for (const Case c : {Case{3, 3}, Case{2, 6}, Case{0, 4}, Case{10, 30}}) {
        SCOPED_TRACE(testing::Message() << c.minCount << ".." << c.maxCount);
        Fixture f;
        ParticleSystem& system = f.Add(OneBurst(c.minCount, c.maxCount));
        // The seeds set below must decide the counts, so automatic seeding is off.
        system.SetUseAutoRandomSeed(false);
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            // Clearing and rewinding let the burst at time 0 fire again, and keep the last run's
            // particles out of the count.
            system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
            system.SetTime(0.0f);
            system.SetRandomSeed(seed);
            system.Play();
            system.Simulate(kFrameSeconds);
            const int count = system.ParticleCount();
            EXPECT_GE(count, c.minCount);
            EXPECT_LE(count, c.maxCount);
            seen.insert(count);

            // The seed isn't set again here: playing from the start must repeat the same draw by
            // itself.
            system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
            system.SetTime(0.0f);
            system.Play();
            system.Simulate(kFrameSeconds);
            EXPECT_EQ(system.ParticleCount(), count) << "seed " << seed << " repeats";
        }
        // A range of three or more possible counts must show at least three of them over 40 seeds,
        // so a constant result fails. The 3..3 case has just one count and is left out.
        if (c.maxCount - c.minCount >= 2) {
            EXPECT_GT(seen.size(), 2u);
        }
    }
}

TEST(ParticleSystem, BurstBeyondCapacityIsCut) {
    Fixture f;
    ParticleSettings settings = OneBurst(50, 50);
    // The burst asks for 50 particles, but only 8 fit.
    settings.maxParticles = 8;
    ParticleSystem& system = f.Add(settings);
    system.Play();
    f.Run(kFrameSeconds);
    EXPECT_EQ(system.ParticleCount(), 8);
}

TEST(ParticleSystem, LifetimeEndsParticlesAndThenPlaying) {
    Fixture f;
    ParticleSystem& system = f.Add(OneBurst(5, 5, 0.5f));
    system.Play();
    f.Run(0.4f);
    EXPECT_EQ(system.ParticleCount(), 5);
    // Emission ended at 0.2 s, but a system counts as playing while its particles live.
    EXPECT_TRUE(system.IsPlaying());
    f.Run(0.2f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(HasLiveParticles());
}

TEST(ParticleSystem, SoftStopLetsLiveParticlesFinish) {
    Fixture f;
    ParticleSystem& system = f.Add(Stream(0.5f));
    system.Play();
    // Twice the lifetime, so the first particles have died and the stream runs at its steady
    // count.
    f.Run(1.0f);
    ASSERT_GT(system.ParticleCount(), 0);
    system.Stop();
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    const int live = system.ParticleCount();
    // Half a lifetime after the stop the older particles are gone and the younger ones still live.
    f.Run(0.25f);
    EXPECT_GT(system.ParticleCount(), 0);
    EXPECT_LT(system.ParticleCount(), live) << "no new particles after the stop";
    EXPECT_TRUE(HasLiveParticles());
    // This makes 0.6 s since the stop, longer than the 0.5 s that the youngest particle could
    // live.
    f.Run(0.35f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(HasLiveParticles());
}

TEST(ParticleSystem, HardStopClearsAtOnce) {
    Fixture f;
    ParticleSystem& system = f.Add(Stream(0.5f));
    system.Play();
    f.Run(0.5f);
    ASSERT_GT(system.ParticleCount(), 0);
    system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // No frame runs between the stop and these checks, so the clearing can't wait for an update.
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(HasLiveParticles());
}

TEST(ParticleSystem, ChildSystemsFollowTheParent) {
    Fixture f;
    ParticleSystem& parent = f.Add(OneBurst(1, 1, 0.2f));
    ParticleSettings childSettings = OneBurst(4, 4, 0.6f);
    // Without speed the particles stay at their object's origin, so the draw positions below equal
    // the parent's position.
    childSettings.startSpeed = {0.0f, 0.0f};
    ParticleSystem& child = f.Add(childSettings, &parent.gameObject());
    // Only the parent is played; the child must start with it.
    parent.Play();
    f.Run(kFrameSeconds);
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 4);

    // Local particles move with the object they belong to.
    std::vector<DrawCommand> commands;
    // The sprite is added while the particles are alive, and SetSettings must keep them: four
    // commands are expected below.
    child.SetSettings([&] {
        ParticleSettings s = child.Settings();
        s.sprite = Sprite::Whole(static_cast<TextureId>(7), 10, 10, 100.0f);
        return s;
    }());
    parent.transform().SetPosition({3.0f, -2.0f});
    DrawContext context{f.DrawFonts()};
    child.AppendDrawCommands(commands, context);
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_NEAR(commands[0].transform.tx, 3.0f, 1e-4f);
    EXPECT_NEAR(commands[0].transform.ty, -2.0f, 1e-4f);

    // At 0.35 s the parent's own particle, with a life of 0.2 s, is gone, while the child's live
    // for 0.6 s. IsPlaying(false) asks about the parent alone; the default includes its children.
    f.Run(0.3f);
    EXPECT_FALSE(parent.IsPlaying(false));
    EXPECT_TRUE(parent.IsPlaying()) << "a child still plays";
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_FALSE(parent.IsPlaying());
}

// Sprites loaded after the particles' own can grow its atlas page; the particles must follow.
TEST(ParticleSystem, ParticlesFollowTheirSpriteWhenItsAtlasPageGrows) {
    Fixture f;
    test::ScratchDir dir;
    NullRenderer renderer;
    SpriteCache cache(renderer);
    ParticleSettings settings = OneBurst(1, 1, 1.0f);
    settings.sprite = cache.Get(dir.WriteSolidSvg("spark.svg", 20, 20, "#ffffff").string());
    // Keeps the sprite as first handed out, with its old UV rectangle, for comparison after the
    // page has grown.
    const Sprite handedOut = settings.sprite;
    ParticleSystem& system = f.Add(settings);
    system.Play();
    f.Run(kFrameSeconds);
    for (int i = 0; i < 40; ++i)
        (void)cache.Get(dir.WriteSolidSvg(fmt::format("s{}.svg", i), 100, 100, "#123456").string());
    const Sprite current = cache.Refresh(handedOut);
    // If the page hadn't grown, old and new rectangles would be equal and the last check would
    // prove nothing.
    ASSERT_NE(current.UvRect(), handedOut.UvRect()) << "the page did not grow";

    std::vector<DrawCommand> commands;
    // The context carries the cache, through which the system can bring its stored sprite up to
    // date.
    DrawContext context{f.DrawFonts(), &cache};
    system.AppendDrawCommands(commands, context);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].uv, current.UvRect());
}

TEST(ParticleSystem, KeepsTimeHeadlessAndEndsItsCycle) {
    Fixture f;
    ParticleSettings settings = OneBurst(1, 1, 0.1f);
    settings.duration = 1.0f;
    settings.bursts.push_back({.time = 0.6f, .minCount = 2, .maxCount = 2});
    ParticleSystem& system = f.Add(settings);
    system.Play();
    f.Run(0.5f);
    EXPECT_NEAR(system.Time(), 0.5f, 1e-3f);
    EXPECT_TRUE(system.IsEmitting());
    // Now at 0.65 s: the first particle died after 0.1 s, so the two counted come from the burst
    // at 0.6 s alone.
    f.Run(0.15f);
    EXPECT_EQ(system.ParticleCount(), 2) << "the second burst came at 0.6 s";
    // Time is now past the 1 s duration, and the second burst's particles have died too.
    f.Run(0.5f);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_FALSE(system.IsPlaying());
    // Played again, the finished cycle starts over.
    system.Play();
    f.Run(kFrameSeconds);
    EXPECT_EQ(system.ParticleCount(), 1);
}

TEST(ParticleSystem, SheetFrameFollowsTheParticlesLife) {
    struct Case {
        std::optional<int> row;
        float life;
        int frame;
    };
    // The frame is the life fraction times the frame count, rounded down. The whole sheet has 4 *
    // 2 = 8 frames, so 0.6 gives 4.8 and frame 4; a single row has 4, so 0.6 gives 2.4 and frame
    // 2. In a row, frames count from the row's start, not the sheet's.
    const Case cases[] = {
        {std::nullopt, 0.0f, 0},
        {std::nullopt, 0.3f, 2},
        {std::nullopt, 0.6f, 4},
        {std::nullopt, 0.99f, 7},
        {1, 0.0f, 0},
        {1, 0.6f, 2},
        {1, 0.99f, 3},
    };
    Fixture f;
    ParticleSettings settings;
    settings.sheet = {
        .tilesX = 4, .tilesY = 2, .rowIndex = std::nullopt, .frameOverTime = {0.0f, 1.0f}};
    ParticleSystem& system = f.Add(settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "life " << c.life << (c.row ? " in a row" : ""));
        system.SetRowIndex(c.row);
        Particle particle;
        particle.lifetime = 2.0f;
        // Age is set from the wanted fraction, since a lifetime of 2 s would give other frames if
        // the age in seconds were used.
        particle.age = c.life * particle.lifetime;
        EXPECT_EQ(system.FrameOf(particle), c.frame);
    }
    system.SetRowIndex(std::nullopt);
    // A single value holds for the whole life: 3/8 of 8 frames is frame 3, even at nine tenths of
    // it.
    system.SetFrameOverTime(3.0f / 8.0f);
    Particle late;
    late.age = 0.9f;
    late.lifetime = 1.0f;
    EXPECT_EQ(system.FrameOf(late), 3) << "a constant frame";
}

TEST(ParticleSystem, AllParticlesOfASystemBatchIntoOneDraw) {
    Fixture f;
    ParticleSettings settings = OneBurst(30, 30, 1.0f);
    settings.sprite = Sprite::Whole(static_cast<TextureId>(3), 32, 32, 100.0f);
    settings.sheet = {
        .tilesX = 2, .tilesY = 2, .rowIndex = std::nullopt, .frameOverTime = {0.0f, 1.0f}};
    ParticleSystem& system = f.Add(settings);
    system.Play();
    f.Run(0.3f);
    std::vector<DrawCommand> commands;
    DrawContext context{f.DrawFonts()};
    system.AppendDrawCommands(commands, context);
    ASSERT_EQ(commands.size(), 30u);
    SpriteBatcher batcher;
    batcher.Build(commands);
    EXPECT_EQ(batcher.QuadCount(), 30u);
    // All thirty quads use the same texture, so nothing forces a second batch.
    EXPECT_EQ(batcher.Batches().size(), 1u);
}

}  // namespace
}  // namespace engine
