/*
 * Strikes obstacles on small boards and checks what can be heard and seen of it. The table-driven
 * test swaps in recording services just before the watched hit, then looks for that hit's sound
 * and particle request in the recording. The bulb test installs the real effects player with a
 * fresh particle pool instead, because it needs the spawned glow itself to check its parent and
 * sorting. The balloon test leaves effects aside and watches the fall listener while a cube comes
 * down. Boards are written top row first, while y counts from the bottom, so the last string is
 * row 0.
 */
#include "../specials/special_board.h"
#include "board/core/grid.h"
#include "board/core/squash_and_strech_on_fall.h"
#include "board/upward/board_upward.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/effects/board_effects_player.h"
#include "items/effects/particle_pool.h"
#include "items/effects/particle_templates.h"
#include "items/effects/sorting_particle_player.h"
#include "items/obstacles/light_bulb_item.h"
#include "obstacle_board.h"
#include "shell/pools/object_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

namespace items {
namespace {

using board::ItemType;
using board::MatchType;
using board::TiledEditorId;
using shell::AudioTag;

// One watched hit of one item. The watermelon has three rows, for hits 1, 2 and 3 of the same
// tile, while the crate's two rows start from different tiles and watch the first hit of each.
struct EffectCase {
    const char* name;
    ItemType type;
    TiledEditorId tile;
    int hit;  // which hit of the item is watched, from 1
    // Empty means the hit must make no sound at all, not that its sound goes unchecked.
    std::optional<AudioTag> sound;
    ParticleTemplate particle;
    // The request must carry the cube item type of this colour. Rows that leave it out get None,
    // which expects ItemType::None.
    MatchType tint = MatchType::None;
};

const EffectCase kEffectCases[] = {
    {"crate loses a layer", ItemType::Crate, TiledEditorId::CrateLayer1, 1, AudioTag::ItemCrate23,
     ParticleTemplate::CrateLayer2Or3Exploded},
    {"crate breaks", ItemType::Crate, TiledEditorId::Crate, 1, AudioTag::ItemCrate1,
     ParticleTemplate::CrateExploded},
    {"metal crate breaks", ItemType::MetalCrate, TiledEditorId::MetalCrate, 1, AudioTag::MetalCrate,
     ParticleTemplate::MetalCrateParticle},
    {"light bulb lights", ItemType::LightBulb, TiledEditorId::LightBulb, 1,
     AudioTag::ItemLightbulb1, ParticleTemplate::LightBulbStateChange},
    {"light bulb breaks", ItemType::LightBulb, TiledEditorId::LightBulb, 2,
     AudioTag::ItemLightbulb2, ParticleTemplate::LightBulbExplosion},
    {"watermelon cracks", ItemType::WaterMelon, TiledEditorId::WaterMelon, 1,
     AudioTag::ItemWaterMelon1, ParticleTemplate::WaterMelonStateParticle1},
    {"watermelon opens", ItemType::WaterMelon, TiledEditorId::WaterMelon, 2,
     AudioTag::ItemWaterMelon1, ParticleTemplate::WaterMelonStateParticle2},
    {"watermelon goes", ItemType::WaterMelon, TiledEditorId::WaterMelon, 3,
     AudioTag::ItemWaterMelon2, ParticleTemplate::WaterMelonExplosionParticle},
    {"balloon pops", ItemType::Balloon, TiledEditorId::Balloon, 1, AudioTag::ItemBalloon,
     ParticleTemplate::BalloonExplosionParticle},
    {"pinata bursts", ItemType::Pinata, TiledEditorId::Pinata, 1, AudioTag::PinataExplode,
     ParticleTemplate::PinataExplosionParticle},
    {"green crate loses a layer", ItemType::ColoredCrate, TiledEditorId::ColorCrateGreen1, 1,
     std::nullopt, ParticleTemplate::ColoredCrateLayer2Or3Exploded, MatchType::Green},
    {"green crate breaks", ItemType::ColoredCrate, TiledEditorId::ColorCrateGreen0, 1,
     AudioTag::ItemCrate1, ParticleTemplate::ColoredCrateExploded, MatchType::Green},
    {"orange balloon pops", ItemType::ColoredBalloon, TiledEditorId::ColoredBallon6, 1,
     AudioTag::ItemBalloon, ParticleTemplate::ColoredBalloon, MatchType::Orange},
    {"egg takes a colour", ItemType::EasterEgg, TiledEditorId::EasterEgg, 1,
     AudioTag::EasterEggTransform, ParticleTemplate::EasterEggTransformExplosion, MatchType::Blue},
    {"egg breaks", ItemType::EasterEgg, TiledEditorId::EasterEgg, 2, AudioTag::EasterEggExplode,
     ParticleTemplate::EasterEggExplosion, MatchType::Blue},
};

// Frames given to the watched hit before the recording is read, so that an effect starting a
// little after the hit still counts.
constexpr int kFramesForEffects = 10;

TEST(ObstacleEffects, EachHitSoundsAndBurstsAsItsKindDoes) {
    for (const EffectCase& c : kEffectCases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board({"Y B -"}, {.refill = ""});
        test::PlaceItem(board, 2, 0, c.type, c.tile);
        board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
        // Brings the item to the state before the watched hit: for hit 3 the loop strikes twice,
        // with a step ahead of each strike, and for hit 1 it does not run.
        for (int hit = 1; hit < c.hit; ++hit) {
            board.Step();
            board.GetGrid().ExplodeCell(&cell, nullptr);
        }
        board.Step();
        // Recording starts after the earlier hits. Watermelon hits 1 and 2 both expect
        // ItemWaterMelon1, so a recording begun sooner would let the first hit's sound pass for
        // the second's.
        const test::ScopedRecordingServices recorded;
        board.GetGrid().ExplodeCell(&cell, nullptr);
        board.Step(kFramesForEffects);
        const auto& sounds = recorded->sounds;
        if (c.sound) {
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), *c.sound), sounds.end());
        } else {
            EXPECT_TRUE(sounds.empty());
        }
        // Requests are told apart by name, so the template is first turned into the name in its
        // table row.
        const std::string_view name = RowOf(c.particle).name;
        const auto& particles = recorded->particles;
        const auto played =
            std::find_if(particles.begin(), particles.end(),
                         [name](const board::ParticleRequest& p) { return p.name == name; });
        // Has to stop the test when nothing matched, since the next check reads through the
        // iterator.
        ASSERT_NE(played, particles.end()) << name;
        EXPECT_EQ(played->colorType,
                  c.tint == MatchType::None ? ItemType::None : board::CubeItemType(c.tint));
    }
}

TEST(ObstacleEffects, ALitBulbShowsItsSocketInItsRowAndItsGlowRidesOnIt) {
    test::PlayBoard board({"Y B -"}, {.refill = ""});
    // The pool is reached through static calls, not owned by the board, so it is reset first: a
    // glow left from elsewhere would spoil the count of one below.
    ParticlePool::ResetSelf();
    CreateParticlePool();
    board::BoardUpward::Install<board::BoardEffects>(std::make_unique<BoardEffectsPlayer>());
    auto& bulb = dynamic_cast<LightBulbItem&>(
        test::PlaceItem(board, 2, 0, ItemType::LightBulb, TiledEditorId::LightBulb));
    board.Step();
    board.GetGrid().ExplodeCell(&test::CellAt(board.GetGrid(), 2, 0), nullptr);
    ASSERT_TRUE(bulb.IsLit());
    // The base for the sorting checks: the socket shares this order, the light on the bulb stands
    // a fixed offset over it and the glow's first particle one over it.
    const int order = bulb.GetSorting().Order;
    ASSERT_NE(bulb.LightOnBase(), nullptr);
    EXPECT_TRUE(bulb.LightOnBase()->Visible());
    EXPECT_EQ(bulb.LightOnBase()->GetSorting().Order, order);
    EXPECT_EQ(bulb.LightOnBulb()->GetSorting().Order,
              order + LightBulbItem::kLightOnBulbOrderOffset);
    const auto glows = shell::ObjectPool::Instance().GetSpawned<SortingParticlePlayer>(
        ParticlePrefab(ParticleTemplate::LightBulbStateChange));
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_TRUE(glows[0]->Acting);
    EXPECT_EQ(glows[0]->gameObject().Parent(), &bulb.gameObject()) << "it rides on the bulb";
    ASSERT_NE(glows[0]->FirstParticle.Get(), nullptr);
    EXPECT_EQ(glows[0]->FirstParticle->SortingOrder(), order + 1);
    ParticlePool::ResetSelf();
}

TEST(ObstacleEffects, AnItemLandingOnABalloonMakesItGive) {
    // Column 0: a red cube over a gap over the balloon; the yellow pair's blast starts the fall.
    test::PlayBoard board({"R Y Y", "- B G", "- G B"}, {.refill = ""});
    board::Item& balloon = test::PlaceItem(board, 0, 0, ItemType::Balloon, TiledEditorId::Balloon);
    auto* give = dynamic_cast<board::SquashAndStrechOnFall*>(balloon.GetFallListener());
    ASSERT_NE(give, nullptr);
    board.TapAt(1, 2);
    // Remembers a deformation once seen, since the balloon may have sprung back by the time of the
    // check. The wait can also run out, so this flag decides the test and the returned seconds are
    // dropped.
    bool gave = false;
    (void)test::SecondsUntil(board, [&] {
        gave = gave || give->IsDeforming();
        return gave;
    });
    EXPECT_TRUE(gave);
    board.Settle();
    // Compares addresses: the same balloon must still be there, neither popped nor replaced by the
    // cube that fell on it.
    EXPECT_EQ(test::CellAt(board.GetGrid(), 0, 0).CurrentItem(), &balloon) << "it only gave";
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

}  // namespace
}  // namespace items
