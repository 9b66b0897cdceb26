/*
 * Checks the life of pooled particle effects: copies are made ahead, lent out by PlayParticle or
 * Play, and handed back when they finish or are stopped. The tests follow a copy by its Acting
 * flag and by the number of idle copies left in shell::ObjectPool. Since a copy is used again and
 * again, several tests make sure that an owner, a colour or a scaled burst from one use does not
 * leak into the next. Fixture supplies a fresh engine and pool, and time moves only through its
 * Step.
 */
#include "items/effects/particle_pool.h"

#include "board/core/item.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/util/log.h"
#include "items/effects/particle_player.h"
#include "items/effects/particle_templates.h"
#include "items/effects/shadow_particle_player.h"
#include "items/effects/solid_color_particle_player.h"
#include "shell/pools/object_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace items {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFramesToFinish = 120;  // every template's one-shot is over well within 2 s

// A bare item to own effects.
class OwnerItem final : public board::Item {
public:
    board::ItemType GetItemType() const override { return board::ItemType::SolidColor1; }
    void ChangeSorting(board::Sorting /*sorting*/) override {}
    board::Sorting GetSorting() const override { return {}; }
};

// Members are built before the constructor body and destroyed after the destructor body, so the
// engine is already running when the pool is made and still there when the pool is dropped.
struct Fixture {
    Fixture() {
        ParticlePool::ResetSelf();
        pool = &CreateParticlePool();
    }
    ~Fixture() { ParticlePool::ResetSelf(); }
    void Step(int frames = 1) { engine.StepFrames(frames, kFrameSeconds); }
    OwnerItem& MakeOwner() { return engine::CreateGameObject("Owner").AddComponent<OwnerItem>(); }
    // Counts idle copies only; one that is playing is missing from the number until it is
    // recycled.
    static int Pooled(ParticleTemplate id) {
        return shell::ObjectPool::Instance().CountPooled(ParticlePrefab(id));
    }

    engine::Engine engine;
    ParticlePool* pool = nullptr;
};

TEST(ParticlePool, PrewarmsEveryTemplateWithItsCountInOrder) {
    Fixture f;
    ASSERT_EQ(ParticlePool::Instance(), f.pool);
    std::vector<std::string> expected;
    // Repeats each name as often as its row asks, in table order: a row with count 3 followed by
    // one with count 1 gives A, A, A, B.
    for (const ParticleTemplateRow& row : kParticleTemplates) {
        EXPECT_EQ(Fixture::Pooled(row.id), row.prewarmCount) << row.name;
        for (int i = 0; i < row.prewarmCount; ++i)
            expected.emplace_back(row.name);
    }
    // Fixed numbers beside the table loop, so that a changed count in the table itself is noticed
    // too.
    EXPECT_EQ(Fixture::Pooled(ParticleTemplate::SolidColorExplosion), 50);
    EXPECT_EQ(Fixture::Pooled(ParticleTemplate::AnvilHitParticle), 1);
    // Spare copies lie at the scene root in the order they were made.
    std::vector<std::string> made;
    for (const auto& root : f.engine.Roots()) {
        // Other objects may sit at the root as well, so only those named after a template are
        // compared.
        if (ParticleTemplateNamed(root->Name())) made.push_back(root->Name());
    }
    EXPECT_EQ(made, expected);
}

TEST(ParticlePool, EveryTemplateCarriesAPlayerWithAMainSystem) {
    Fixture f;
    for (const ParticleTemplateRow& row : kParticleTemplates) {
        SCOPED_TRACE(row.name);
        ParticlePlayer* player = f.pool->PlayParticle(row.id, engine::Vec3{});
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->MainParticle.IsAlive());
        // A player may have gone back to the pool by itself during PlayParticle, so only one still
        // acting is stopped.
        if (player->Acting) player->HardStop();
    }
    EXPECT_NE(dynamic_cast<SolidColorParticlePlayer*>(
                  f.pool->PlayParticle(ParticleTemplate::SolidColorExplosion, engine::Vec3{})),
              nullptr);
}

TEST(ParticlePool, EveryTemplatesMainParticlesShowAtSomePointOfTheirLife) {
    Fixture f;
    for (const ParticleTemplateRow& row : kParticleTemplates) {
        SCOPED_TRACE(row.name);
        ParticlePlayer* player = f.pool->PlayParticle(row.id, engine::Vec3{});
        ASSERT_NE(player, nullptr);
        const engine::ParticleSystem* main = player->MainParticle.Get();
        ASSERT_NE(main, nullptr);
        const engine::ParticleSettings& settings = main->Settings();
        // Visibility is the start alpha times the lifetime alpha. Taking the larger end of the
        // lifetime range lets an effect fade in or out: start 0.5 with a range of 0 to 1 gives
        // 0.5, while 0 at both ends gives 0 and fails.
        float alpha = settings.startColor.a;
        if (settings.colorOverLifetime) {
            alpha *= std::max(settings.lifetimeStartColor.a, settings.lifetimeEndColor.a);
        }
        EXPECT_GT(alpha, 0.0f);
        if (player->Acting) player->HardStop();
    }
}

TEST(ParticlePool, PlayAtAPositionPlaysThereAndRecyclesWhenDone) {
    Fixture f;
    ParticlePlayer* player =
        f.pool->PlayParticle(ParticleTemplate::DefaultExplosion, engine::Vec3{1.5f, -2.0f});
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Acting);
    EXPECT_TRUE(player->CreatedFromPool);
    EXPECT_EQ(player->transform().Position(), (engine::Vec3{1.5f, -2.0f}));
    EXPECT_TRUE(player->MainParticle->IsPlaying());
    EXPECT_TRUE(engine::HasLiveParticles());
    // One of the ten copies is out while it plays; it returns below without any call to stop it.
    EXPECT_EQ(Fixture::Pooled(ParticleTemplate::DefaultExplosion), 9);
    f.Step(kFramesToFinish);
    // The pointer may still be read here because a recycled player is kept in the pool and not
    // destroyed.
    EXPECT_FALSE(player->Acting);
    EXPECT_EQ(Fixture::Pooled(ParticleTemplate::DefaultExplosion), 10);
    EXPECT_FALSE(engine::HasLiveParticles());
}

TEST(ParticlePool, SoftStopFinishesTheParticlesHardStopRecyclesAtOnce) {
    Fixture f;
    ParticlePlayer* trail =
        f.pool->PlayParticle(ParticleTemplate::CarrotTrailParticle, engine::Vec3{});
    f.Step(30);
    ASSERT_TRUE(trail->Acting) << "a trail plays until stopped";
    // A soft stop ends emission but lets living particles run out, so the player is still acting
    // two frames later and is recycled only after the longer wait.
    trail->SoftStop();
    f.Step(2);
    EXPECT_TRUE(trail->Acting) << "its last particles still fade";
    f.Step(kFramesToFinish);
    EXPECT_FALSE(trail->Acting);

    ParticlePlayer* other =
        f.pool->PlayParticle(ParticleTemplate::CarrotTrailParticle, engine::Vec3{});
    f.Step(10);
    // No step follows the hard stop: the copy must be back at once. With the first trail returned
    // earlier, all five are idle again.
    other->HardStop();
    EXPECT_FALSE(other->Acting);
    EXPECT_EQ(Fixture::Pooled(ParticleTemplate::CarrotTrailParticle), 5);
}

TEST(ParticlePool, OwnersRemovalHardStopsTheEffectUnlessReparented) {
    for (const bool reparented : {false, true}) {
        SCOPED_TRACE(reparented ? "re-parented" : "still the owner's");
        // Built inside the loop, so both runs start with all four copies idle.
        Fixture f;
        OwnerItem& owner = f.MakeOwner();
        ParticlePlayer* player = f.pool->PlayParticle(ParticleTemplate::ComboHintParticle, owner);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->gameObject().Parent(), &owner.gameObject());
        EXPECT_EQ(player->transform().LocalPosition(), engine::Vec3{});
        engine::GameObject& elsewhere = engine::CreateGameObject("Elsewhere");
        // Moving the effect to another parent takes it out of the owner's hands although the owner
        // started it.
        if (reparented) player->gameObject().SetParent(&elsewhere);
        f.Step(5);
        owner.OnBeforeRemove();
        EXPECT_EQ(player->Acting, reparented);
        // The owner's own effect returns, making 4 idle copies; the moved one plays on, leaving 3.
        EXPECT_EQ(Fixture::Pooled(ParticleTemplate::ComboHintParticle), reparented ? 3 : 4);
        if (!reparented) {
            // A recycled copy must no longer hang under the item that is about to be removed.
            EXPECT_EQ(player->gameObject().Parent(), nullptr);
        }
    }
}

TEST(ParticlePool, RecycledPlayerForgetsItsFormerOwner) {
    Fixture f;
    OwnerItem& first = f.MakeOwner();
    // One copy only, so the next effect is the same object again.
    ParticlePlayer* player = f.pool->PlayParticle(ParticleTemplate::AnvilHitParticle, first);
    f.Step(kFramesToFinish);
    ASSERT_FALSE(player->Acting);
    ParticlePlayer* again =
        f.pool->PlayParticle(ParticleTemplate::AnvilHitParticle, engine::Vec3{2.0f, 0.0f});
    // The rest of the test means something only if the very same copy was handed out again.
    ASSERT_EQ(again, player);
    EXPECT_EQ(again->Owner(), nullptr);
    // Had the first item kept a link to the copy, this call would stop an effect that now belongs
    // to someone else.
    first.OnBeforeRemove();
    EXPECT_TRUE(again->Acting) << "the former owner's removal leaves the new effect alone";
}

TEST(ParticlePool, ShadowPlayerWithoutShadowsGoesStraightBack) {
    Fixture f;
    // Static, so that it outlives f. A plain local declared after f would be destroyed before f's
    // destructor resets the pool that was filled from it.
    static const engine::Prefab empty{"NoShadows", [](engine::GameObject& root) {
                                          auto& player = root.AddComponent<ShadowParticlePlayer>();
                                          player.MainParticle =
                                              root.AddComponent<engine::ParticleSystem>();
                                      }};
    f.pool->CreatePool(empty, 1);
    ParticlePlayer* player = f.pool->PlayParticle(empty, engine::Vec3{});
    // With Shadows left empty there is nothing to play, so PlayParticle returns a player that is
    // already idle and back in its pool of one.
    EXPECT_FALSE(player->Acting);
    EXPECT_FALSE(player->MainParticle->IsPlaying());
    EXPECT_EQ(shell::ObjectPool::Instance().CountPooled(empty), 1);
}

TEST(ParticlePool, ShadowPairsShareASeed) {
    Fixture f;
    auto* player = dynamic_cast<ShadowParticlePlayer*>(
        f.pool->PlayParticle(ParticleTemplate::CrateExploded, {}));
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->Shadows.size(), 2u);
    // Equal seeds make both systems draw the same random numbers, so each particle and its shadow
    // move alike.
    EXPECT_EQ(player->Shadows[0]->RandomSeed(), player->Shadows[1]->RandomSeed());
    // A few frames let both systems emit, since index 0 is read from each list below.
    f.Step(3);
    EXPECT_EQ(player->Shadows[0]->Particles()[0].velocity,
              player->Shadows[1]->Particles()[0].velocity);
}

TEST(ParticlePool, CubeExplosionTakesTheColourOfTheCube) {
    struct Case {
        board::ItemType type;
        engine::Color color;
    };
    const Case cases[] = {
        {board::ItemType::SolidColor1, Rgb(255, 209, 0)},
        {board::ItemType::SolidColor2, Rgb(255, 45, 25)},
        {board::ItemType::SolidColor3, Rgb(12, 151, 253)},
        {board::ItemType::SolidColor4, Rgb(40, 234, 57)},
        {board::ItemType::SolidColor5, Rgb(223, 49, 209)},
        {board::ItemType::SolidColor6, Rgb(253, 119, 49)},
        {board::ItemType::Duck, Rgb(255, 45, 25)},
    };
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        f.pool->Play({.name = "SolidColorExplosion", .position = {}, .colorType = c.type});
        auto spawned = shell::ObjectPool::Instance().GetSpawned<SolidColorParticlePlayer>(
            ParticlePrefab(ParticleTemplate::SolidColorExplosion));
        ASSERT_FALSE(spawned.empty());
        SolidColorParticlePlayer& cube = *spawned.back();
        EXPECT_EQ(cube.MainParticle->StartColor(), c.color);
        EXPECT_EQ(cube.CubeFragments->StartColor(), c.color);
        EXPECT_EQ(cube.BigPieces->StartColor(), c.color);
        // Stopping it leaves no copy spawned, so back() in the next round can only be the new one.
        cube.HardStop();
    }
}

TEST(ParticlePool, ColourBoundEffectsTakeTheColourOfTheirItem) {
    const ParticleTemplate effects[] = {
        ParticleTemplate::ColoredCrateExploded, ParticleTemplate::ColoredCrateLayer2Or3Exploded,
        ParticleTemplate::ColoredBalloon, ParticleTemplate::EasterEggExplosion};
    Fixture f;
    for (const ParticleTemplate effect : effects) {
        SCOPED_TRACE(RowOf(effect).name);
        std::vector<engine::Color> colors;
        for (const board::ItemType type :
             {board::ItemType::SolidColor2, board::ItemType::SolidColor3}) {
            f.pool->Play({.name = RowOf(effect).name, .position = {}, .colorType = type});
            auto spawned =
                shell::ObjectPool::Instance().GetSpawned<ParticlePlayer>(ParticlePrefab(effect));
            ASSERT_FALSE(spawned.empty());
            colors.push_back(spawned.back()->MainParticle->StartColor());
            spawned.back()->HardStop();
        }
        // Compares the two results with each other and not with fixed values: an effect that
        // ignored colorType would give the same colour twice.
        EXPECT_NE(colors[0], colors[1]);
    }
}

TEST(ParticlePool, ScaledCubeBurstsAreRestoredForTheNextUser) {
    Fixture f;
    const auto& prefab = ParticlePrefab(ParticleTemplate::SolidColorExplosion);
    // The false hands out the copy without starting it, so its bursts are read as the prefab set
    // them; Play is called separately below.
    auto* plain = dynamic_cast<SolidColorParticlePlayer*>(
        f.pool->PlayParticle(prefab, engine::Vec3{}, false));
    // Copied into a vector because the bursts are compared again after a later use has scaled
    // them.
    const std::vector<engine::ParticleBurst> own(plain->CubeFragments->Bursts().begin(),
                                                 plain->CubeFragments->Bursts().end());
    plain->Play();
    plain->HardStop();
    // The anvil's hit: no smoke, twice the pieces.
    f.pool->Play({.name = "SolidColorExplosion",
                  .position = {},
                  .colorType = board::ItemType::SolidColor2,
                  .smoke = false,
                  .burstCount = 2});
    auto spawned = shell::ObjectPool::Instance().GetSpawned<SolidColorParticlePlayer>(prefab);
    ASSERT_EQ(spawned.size(), 1u);
    SolidColorParticlePlayer& anvil = *spawned.front();
    // A burstCount of 2 doubles the pieces, so a burst of at most 6 would become one of at most
    // 12.
    EXPECT_EQ(anvil.CubeFragments->Bursts()[0].maxCount, own[0].maxCount * 2);
    EXPECT_FALSE(anvil.SmokeParticle->gameObject().ActiveSelf());
    anvil.HardStop();
    // Looks through all idle copies, so the check does not depend on which one the scaled burst
    // had used.
    for (SolidColorParticlePlayer* copy :
         shell::ObjectPool::Instance().GetPooled<SolidColorParticlePlayer>(prefab)) {
        const auto bursts = copy->CubeFragments->Bursts();
        EXPECT_TRUE(std::equal(bursts.begin(), bursts.end(), own.begin(), own.end()));
    }
}

TEST(ParticlePool, UnknownEffectNameLogsOnceAndPlaysNothing) {
    Fixture f;
    engine::LogCapture log;
    f.pool->Play({.name = "NoSuchParticle", .position = {}});
    // The same unknown name again must add no second warning, so the count stays 1 after two
    // calls.
    f.pool->Play({.name = "NoSuchParticle", .position = {}});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("NoSuchParticle"));
    EXPECT_FALSE(engine::HasLiveParticles());
}

}  // namespace
}  // namespace items
