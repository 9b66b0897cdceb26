/*
 * Checks which board items cast a shadow and which let one fall on them, and that a cast shadow
 * shows or hides as the item under its caster changes. Boards are built from text rows,
 * PlaceObstacle puts real items on them, and GiveShadow hangs a shadow sprite on the caster. The
 * tests that move items call UpdateShadows by hand for the starting state, then tap a group of
 * cubes and look at the same sprite again.
 */
#include "board/items/shadows.h"

#include <gtest/gtest.h>

#include "board/grid/grid.h"
#include "board/items/sprite_slot.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "fixtures/board/counters_at_rest.h"
#include "obstacle_board.h"

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;

struct ShadowAnswers {
    const char* name;
    ItemType type;
    TiledEditorId tile;
    bool casts;
    bool takes;
};

// No kind here does both: the crates take a shadow and cast none, the others cast one and take
// none. That is why a pinata on a pinata shows no shadow further down.
constexpr ShadowAnswers kAnswers[] = {
    {"crate", ItemType::Crate, TiledEditorId::Crate, false, true},
    {"metal crate", ItemType::MetalCrate, TiledEditorId::MetalCrate, false, true},
    {"coloured crate", ItemType::ColoredCrate, TiledEditorId::ColorCrateRed0, false, true},
    {"light bulb", ItemType::LightBulb, TiledEditorId::LightBulb, true, false},
    {"watermelon", ItemType::WaterMelon, TiledEditorId::WaterMelon, true, false},
    {"balloon", ItemType::Balloon, TiledEditorId::Balloon, true, false},
    {"pinata", ItemType::Pinata, TiledEditorId::Pinata, true, false},
    {"coloured balloon", ItemType::ColoredBalloon, TiledEditorId::ColoredBallon3, true, false},
    {"easter egg", ItemType::EasterEgg, TiledEditorId::EasterEgg, true, false},
};

TEST(ItemShadows, EachKindCastsOrTakesShadowsByItsTable) {
    for (const ShadowAnswers& kind : kAnswers) {
        SCOPED_TRACE(kind.name);
        test::PlayBoard board({"-"}, {.refill = ""});
        const board::Item& item = test::PlaceObstacle(board, 0, 0, kind.type, kind.tile);
        EXPECT_EQ(item.CanCastShadow(), kind.casts);
        EXPECT_EQ(item.CanShadowDrop(), kind.takes);
    }
}

// Gives the item a shadow sprite behind its own sprite, as a template with shadow art does.
board::SpriteSlot& GiveShadow(board::Item& item) {
    auto& caster = item.gameObject().AddComponent<board::CanCastShadowComponent>();
    engine::GameObject& shadowObject = engine::CreateGameObject("Shadow", &item.gameObject());
    auto& shadow = shadowObject.AddComponent<board::SpriteSlot>();
    // Starts off, so a shadow seen later was turned on by an update and not left on from here.
    shadow.SetEnabled(false);
    caster.ShadowSpriteRenderer = shadow;
    // An item that is not sprite based, or has no current renderer, keeps ShadowBehindReference
    // unset.
    if (const auto* sprited = dynamic_cast<const board::SpriteBasedItem*>(&item)) {
        if (board::SpriteSlot* reference = sprited->CurrentSpriteRenderer()) {
            caster.ShadowBehindReference = *reference;
        }
    }
    return shadow;
}

struct LandingCase {
    const char* name;
    ItemType below;
    TiledEditorId tile;
    bool shown;
};

TEST(ItemShadows, ALandedItemShowsItsShadowOnlyOnAnItemThatTakesIt) {
    const LandingCase cases[] = {
        {"on a metal crate", ItemType::MetalCrate, TiledEditorId::MetalCrate, true},
        {"on another pinata", ItemType::Pinata, TiledEditorId::Pinata, false},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows are listed top first: the pinata goes in at row 2, the blue pair is row 1 and the
        // case's item sits in row 0.
        test::PlayBoard board({"- G", "B B", "- Y"}, {.refill = ""});
        test::PlaceObstacle(board, 0, 0, c.below, c.tile);
        board::Item& pinata =
            test::PlaceObstacle(board, 0, 2, ItemType::Pinata, TiledEditorId::Pinata);
        const board::SpriteSlot& shadow = GiveShadow(pinata);
        board::UpdateShadows(board.GetGrid());
        EXPECT_TRUE(shadow.Visible());  // resting on a cube

        // Breaking the blue pair empties row 1, so the pinata drops one cell onto the item in row
        // 0.
        board.TapAt(0, 1);
        board.Settle();
        ASSERT_EQ(pinata.CurrentCell(), &test::CellAt(board.GetGrid(), 0, 1));
        EXPECT_EQ(shadow.Visible(), c.shown);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST(ItemShadows, TheShadowHidesWhenTheItemBelowBreaks) {
    test::PlayBoard board({"- G", "- B", "Y B"}, {.refill = ""});
    test::PlaceObstacle(board, 0, 1, ItemType::Crate, TiledEditorId::Crate);
    board::Item& pinata = test::PlaceObstacle(board, 0, 2, ItemType::Pinata, TiledEditorId::Pinata);
    const board::SpriteSlot& shadow = GiveShadow(pinata);
    board::UpdateShadows(board.GetGrid());
    ASSERT_TRUE(shadow.Visible());

    board.TapAt(1, 0);  // the blast beside breaks the crate
    // Read before Settle: the shadow must go when its support breaks, not when the pinata lands.
    EXPECT_FALSE(shadow.Visible());
    board.Settle();
    // Landed on the yellow cube, which takes shadows.
    EXPECT_TRUE(shadow.Visible());
}

}  // namespace
}  // namespace items
