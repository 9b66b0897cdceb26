/*
 * Plays the combos made when special items merge, using the real item factory on boards built for
 * the purpose. A test places specials, taps one of them, and steps the board until a condition
 * holds or a time runs out. It then compares which cells lost their items, which scores were
 * raised and which specials were made. Nearly every test ends with the board's counters at rest,
 * since a combo holds cells and gravity while it runs and must release them however it ends.
 * Handles are used where a combo may disappear while the board is stepped.
 */
#include "../obstacles/obstacle_board.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/item_capabilities.h"
#include "board/core/item_factory.h"
#include "board/core/shake_animation.h"
#include "board/core/sprite_based_item.h"
#include "board/core/sprite_slot.h"
#include "combo_board.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "fixtures/board/shadow_of.h"
#include "items/combos/disco_ball_and_rocket_item.h"
#include "items/combos/double_bomb_item.h"
#include "items/combos/double_disco_ball_item.h"
#include "items/combos/rocket_and_bomb_item.h"
#include "items/specials/vertical_rocket_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using board::TiledEditorId;
using Rows = std::vector<std::string>;

struct Special {
    int x;
    int y;
    // The type alone does not fix the item: both rocket directions share one type and differ by
    // tile, and the tile also gives a disco ball its colour.
    ItemType type;
    TiledEditorId tile;
};

// One combo on a board of red cubes: the specials placed, then a tap on the first of them.
struct ComboCase {
    const char* name;
    int width;
    int height;
    // The first entry is the one tapped, so its cell is where the combo appears and the centre
    // from which its hits spread.
    std::vector<Special> specials;
    ItemType combo;
    // Written as HitMap::Rows prints them: top row first, one space between cells, one string per
    // board row.
    Rows hits;      // whose items went
    int score = 0;  // the combo's one score, raised first
};

constexpr Special Rocket(int x, int y) {
    return {x, y, ItemType::Rocket, TiledEditorId::RocketHorizantal};
}
constexpr Special VerticalRocket(int x, int y) {
    return {x, y, ItemType::Rocket, TiledEditorId::RocketVertical};
}
constexpr Special Bomb(int x, int y) {
    return {x, y, ItemType::Bomb, TiledEditorId::Bomb};
}
constexpr Special Ball(int x, int y) {
    return {x, y, ItemType::DiscoBall, test::kRedBall};
}

// A score is the combo's own value, plus the values of the merged specials, plus 10 for each cube
// hit. In the first case three full rows of 9 make 27 cells, and the three columns add 6 more in
// the outer two rows. Of those 33, two held the merged pair, leaving 31 cubes: 750 + 250 + 500 +
// 310 = 1810. In the last case the extra rocket is not counted either: 81 - 3 = 78.
const ComboCase kComboCases[] = {
    // The rockets along the rows still have cells to hit after the columns' rockets are out.
    {"rocket and bomb near the left edge of a board wider than tall",
     9,
     5,
     {Rocket(1, 2), Bomb(2, 2)},
     ItemType::RocketAndBomb,
     {"x x x . . . . . .", "x x x x x x x x x", "x x x x x x x x x", "x x x x x x x x x",
      "x x x . . . . . ."},
     750 + 250 + 500 + 31 * 10},
    {"rocket and bomb on a board taller than wide",
     5,
     9,
     {Rocket(2, 4), Bomb(2, 5)},
     ItemType::RocketAndBomb,
     {". x x x .", ". x x x .", ". x x x .", "x x x x x", "x x x x x", "x x x x x", ". x x x .",
      ". x x x .", ". x x x ."},
     750 + 250 + 500 + 31 * 10},
    {"rocket and bomb in column 0: the rockets of column -1 hit nothing",
     4,
     4,
     {VerticalRocket(0, 1), Bomb(0, 2)},
     ItemType::RocketAndBomb,
     {"x x . .", "x x x x", "x x x x", "x x x x"},
     750 + 250 + 500 + 12 * 10},
    {"double rocket in a corner",
     5,
     3,
     {Rocket(0, 0), Rocket(1, 0)},
     ItemType::DoubleRocket,
     {"x . . . .", "x . . . .", "x x x x x"},
     500 + 500 + 5 * 10},
    {"double rocket on a board taller than wide",
     3,
     6,
     {Rocket(1, 2), VerticalRocket(1, 3)},
     ItemType::DoubleRocket,
     {". x .", ". x .", ". x .", "x x x", ". x .", ". x ."},
     500 + 500 + 6 * 10},
    {"double bomb: the 7 x 7 square",
     9,
     9,
     {Bomb(4, 4), Bomb(5, 4)},
     ItemType::DoubleBomb,
     {". . . . . . . . .", ". x x x x x x x .", ". x x x x x x x .", ". x x x x x x x .",
      ". x x x x x x x .", ". x x x x x x x .", ". x x x x x x x .", ". x x x x x x x .",
      ". . . . . . . . ."},
     1000 + 500 + 500 + 47 * 10},
    {"double disco ball on a full board, a rocket in the square goes without firing",
     9,
     9,
     {Ball(4, 4), Ball(4, 5), Rocket(0, 0)},
     ItemType::DoubleDiscoBall,
     test::FullRows(9, 9, 'x'),
     8000 + 1000 + 1000 + 78 * 10},
};

// Real combos on the board, the case's specials on their cells.
void PlaceCase(test::PlayBoard& board, const ComboCase& c) {
    test::MakeRealCombos(board);
    // The board is already full, so a special takes the place of a red cube.
    for (const Special& special : c.specials)
        test::PlaceItem(board, special.x, special.y, special.type, special.tile);
}

TEST(Combos, EachComboHitsItsCellsRaisesOneScoreAndGivesEverythingBack) {
    for (const ComboCase& c : kComboCases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board(test::Views(test::FullRows(c.width, c.height, 'R')), {.refill = ""});
        PlaceCase(board, c);
        // The map subscribes to the items present at this moment. It therefore comes after the
        // specials are placed and before the tap removes anything.
        const test::HitMap hits(board.GetGrid());
        board.TapAt(c.specials[0].x, c.specials[0].y);
        // The merge is decided by the tap itself, so the combo is on record before a single frame
        // is stepped.
        ASSERT_EQ(board.Hooks().combosMade, std::vector<ItemType>{c.combo});
        test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
        ASSERT_FALSE(board.Hooks().scores.empty());
        EXPECT_EQ(board.Hooks().scores.front().score, c.score);
        EXPECT_EQ(board.Hooks().scores.size(), 1u);
        // A condition that stays false turns SecondsUntil into a plain wait, here of two seconds,
        // which lets the remaining hits land and the holds be released. The same idiom is used
        // throughout this file.
        test::SecondsUntil(
            board, [] { return false; }, 2.0f);
        EXPECT_EQ(hits.Rows(), c.hits);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST(Combos, EachComboDeactivatedMidEffectGivesEverythingBack) {
    for (const ComboCase& c : kComboCases) {
        SCOPED_TRACE(c.name);
        test::PlayBoard board(test::Views(test::FullRows(c.width, c.height, 'R')), {.refill = ""});
        PlaceCase(board, c);
        board.TapAt(c.specials[0].x, c.specials[0].y);
        // The combo already stands in the tapped cell right after the tap, while the merged items
        // are still sliding towards it.
        board::Item* combo =
            test::CellAt(board.GetGrid(), c.specials[0].x, c.specials[0].y).CurrentItem();
        ASSERT_NE(combo, nullptr);
        test::SecondsUntil(
            board, [] { return false; }, 0.8f);
        // Switching the object off cuts the effect short, so its normal ending is not reached. Two
        // frames later the counters must still be at rest, which means deactivation has to release
        // whatever the effect holds.
        combo->gameObject().SetActive(false);
        board.Step(2);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

TEST(Combos, MergedItemsSlideIntoTheTappedCellBeforeTheComboGoesOff) {
    test::PlayBoard board({"R Y B G", "B G R Y"}, {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 1, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    const engine::Handle<board::Item> bomb(
        test::PlaceItem(board, 2, 0, ItemType::Bomb, TiledEditorId::Bomb));
    const float from = bomb->transform().Position().x;
    // The target is the position of the tapped cell in column 1. The bomb starts in column 2, so
    // its x falls as it slides.
    const float to = test::CellAt(board.GetGrid(), 1, 0).GetFrozenPosition().x;
    board.TapAt(1, 0);
    test::SecondsUntil(
        board, [] { return false; }, 0.25f);
    // On its way (it draws back first, then slides): between the two cells, not yet gone.
    ASSERT_TRUE(bomb && !bomb->ReCycled());
    EXPECT_LT(bomb->transform().Position().x, from);
    EXPECT_GT(bomb->transform().Position().x, to);
    EXPECT_TRUE(board.Hooks().scores.empty());
    test::SecondsUntil(
        board, [] { return false; }, 0.1f);
    // Gone can mean destroyed, when the handle is null, or handed back for reuse, when ReCycled is
    // true. Either is accepted.
    EXPECT_TRUE(!bomb || bomb->ReCycled());
}

TEST(Combos, RocketAndBombHoldsItsThreeColumnsClampedToTheBoardUntilItsScore) {
    const Rows rows = test::FullRows(4, 4, 'R');
    test::PlayBoard board(test::Views(rows), {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 0, 1, ItemType::Rocket, TiledEditorId::RocketVertical);
    test::PlaceItem(board, 0, 2, ItemType::Bomb, TiledEditorId::Bomb);
    // The combo stands in column 0, so its three columns would be -1, 0 and 1. Only 0 and 1 exist
    // on the board.
    board.TapAt(0, 1);
    test::SecondsUntil(
        board, [] { return false; }, 0.8f);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            SCOPED_TRACE(test::CellAt(board.GetGrid(), x, y).ToString());
            // While the rockets fly, nothing may fall into columns 0 and 1, whereas 2 and 3 stay
            // open. A clamp that went wrong would hold too many columns or reach outside the grid.
            EXPECT_EQ(test::CellAt(board.GetGrid(), x, y).CanItemsFallInside(), x > 1);
        }
    }
    test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    board.Step(2);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// The rocket-and-bomb combo's rockets in flight under the board's item container.
std::vector<HorizontalRocketItem*> FlyingRockets(test::PlayBoard& board) {
    std::vector<HorizontalRocketItem*> rockets;
    for (const auto& child : board.Hooks().itemContainer->Children()) {
        auto* rocket = child->GetComponent<HorizontalRocketItem>();
        // The combo's rockets fly without a cell of their own, which sets them apart from rockets
        // resting on the board. Inactive children of the container are left out.
        if (rocket != nullptr && child->ActiveSelf() && rocket->CurrentCell() == nullptr) {
            rockets.push_back(rocket);
        }
    }
    return rockets;
}

// Its spin starts at a quarter speed and reaches full speed 0.6 s on; its twelve rockets leave
// with no trail, and each lights the trail of its one head 0.2 s after the spinning look goes.
TEST(Combos, RocketAndBombSpinsUpAndItsRocketsTrailAMomentAfterTheLaunch) {
    const Rows rows = test::FullRows(7, 7, 'R');
    test::PlayBoard board(test::Views(rows), {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 3, 3, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    test::PlaceItem(board, 4, 3, ItemType::Bomb, TiledEditorId::Bomb);
    board.TapAt(3, 3);
    auto* combo =
        dynamic_cast<RocketAndBombItem*>(test::CellAt(board.GetGrid(), 3, 3).CurrentItem());
    ASSERT_NE(combo, nullptr);
    // The spinning look comes on some time after the tap. Measuring starts here so that the ramp
    // is timed from its first visible frame.
    test::SecondsUntil(board, [&] { return combo->InUseObjects->ActiveSelf(); });
    ASSERT_TRUE(combo->InUseObjects->ActiveSelf());
    EXPECT_LT(combo->TheAnimator->Speed(), 0.3f);
    // The combo's own sprite is off while the spinning objects stand in for it.
    EXPECT_FALSE(combo->CurrentSpriteRenderer()->Enabled());
    const float rampedUp =
        test::SecondsUntil(board, [&] { return combo->TheAnimator->Speed() >= 1.0f; });
    // SecondsUntil returns the time it stepped. Two frames of tolerance cover the frame on which a
    // change is seen at either end.
    EXPECT_NEAR(rampedUp, RocketAndBombItem::kSpinRampSeconds, 2 * test::kFrameSeconds);

    test::SecondsUntil(board, [&] { return !combo->InUseAnimation; });
    const std::vector<HorizontalRocketItem*> launched = FlyingRockets(board);
    // Three rows and three columns, with one rocket each way: 6 x 2 = 12.
    ASSERT_EQ(launched.size(), 12u);
    // Counts the head trails that are playing, from 0 to 2. A launched rocket must go from 0 to
    // exactly 1, because it flies with one head.
    const auto trails = [](const HorizontalRocketItem& rocket) {
        return static_cast<int>(rocket.Head1TrailParticle->IsPlaying()) +
               static_cast<int>(rocket.Head2TrailParticle->IsPlaying());
    };
    for (const HorizontalRocketItem* rocket : launched)
        EXPECT_EQ(trails(*rocket), 0);
    // The wait watches the first rocket alone. The loop below then checks the others on that same
    // frame, so they must light together.
    const float lit = test::SecondsUntil(board, [&] { return trails(*launched[0]) > 0; });
    EXPECT_NEAR(lit, RocketAndBombItem::kTrailsSeconds, 2 * test::kFrameSeconds);
    for (const HorizontalRocketItem* rocket : launched)
        EXPECT_EQ(trails(*rocket), 1);
    test::SecondsUntil(board, [&] { return !board.Hooks().scores.empty(); });
    board.Step(2);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(Combos, ARocketTheComboSetsOffClearsItsLineToTheEdgeAndEverythingRests) {
    const Rows rows = test::FullRows(9, 5, 'R');
    test::PlayBoard board(test::Views(rows), {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 4, 2, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    test::PlaceItem(board, 5, 2, ItemType::Bomb, TiledEditorId::Bomb);
    // Met by the combo's downward rocket of column 4 while the combo's rockets still fly.
    test::PlaceItem(board, 4, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    // Built after the third special is in place, so the rocket in the bottom row is watched as
    // well.
    const test::HitMap hits(board.GetGrid());
    board.TapAt(4, 2);
    test::SecondsUntil(
        board, [] { return false; }, 4.0f);
    // The combo at (4,2) clears rows 1 to 3 and columns 3 to 5. The bottom row is full of hits
    // because the rocket met there swept it; the top row shows the combo's three columns alone.
    EXPECT_EQ(hits.Rows(), (Rows{". . . x x x . . .", "x x x x x x x x x", "x x x x x x x x x",
                                 "x x x x x x x x x", "x x x x x x x x x"}));
    // One score comes from the combo and one from the rocket it set off.
    ASSERT_EQ(board.Hooks().scores.size(), 2u);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(Combos, DoubleBombLeavesAnotherEffectsHoldOnGravityInPlace) {
    const Rows rows = test::FullRows(5, 5, 'R');
    test::PlayBoard board(test::Views(rows), {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 2, 2, ItemType::Bomb, TiledEditorId::Bomb);
    test::PlaceItem(board, 3, 2, ItemType::Bomb, TiledEditorId::Bomb);
    // Stands in for another effect that is holding gravity while the combo runs.
    board::FallManager::IncreaseWaitingFallBlocker();
    board.TapAt(2, 2);
    test::SecondsUntil(
        board, [] { return false; }, 4.0f);
    ASSERT_EQ(board.Hooks().scores.size(), 1u);
    // The combo must take back its own holds one by one. Setting the count to zero would also drop
    // the hold taken above, and items would fall under an effect still running.
    EXPECT_EQ(board.Falls().FallBlockerCount(), 1);
    // The test returns its own hold before the check below, which expects the counters at rest.
    board::FallManager::DecreaseWaitingFallBlocker();
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(Combos, DoubleBombShakesTheBoardsPanelsWhoseJitterEndsBeforeItLetsGo) {
    const Rows rows = test::FullRows(5, 5, 'R');
    test::PlayBoard board(test::Views(rows), {.refill = ""});
    test::MakeRealCombos(board);
    engine::GameObject& panel = engine::CreateGameObject("BoardPanel");
    panel.transform().SetLocalPosition({0.5f, -0.25f, 0.0f});
    const engine::Vec3 home = panel.transform().LocalPosition();
    // Replaces the hook set by MakeRealCombos with one whose factory knows the panel, so that the
    // combo it creates has something to shake.
    auto factory = std::make_shared<board::ItemFactory>();
    factory->SetItemContainer(*board.Hooks().itemContainer.Get());
    factory->SetCurrentLevel(&board.GetLevel());
    factory->SetShakePanels({engine::Handle<engine::GameObject>(panel)});
    board.Hooks().makeCombo = [factory](board::MatchGroup::Pooled group, engine::Vec3 position) {
        return factory->CreateComboItem(std::move(group), position);
    };
    test::PlaceItem(board, 2, 2, ItemType::Bomb, TiledEditorId::Bomb);
    test::PlaceItem(board, 3, 2, ItemType::Bomb, TiledEditorId::Bomb);
    board.TapAt(2, 2);
    auto* combo = dynamic_cast<DoubleBombItem*>(test::CellAt(board.GetGrid(), 2, 2).CurrentItem());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->ShakePanels().size(), 1u);
    // The loop below runs past the combo's end, so its life is followed through a handle and not
    // through the raw pointer.
    const engine::Handle<DoubleBombItem> handle(*combo);
    bool shook = false;
    bool jitterOverAtTheEnd = false;
    // The condition doubles as a per-frame probe. `shook` stays true once a jitter has been seen,
    // while `jitterOverAtTheEnd` is overwritten on each frame the combo lives and so keeps the
    // state of its last one.
    const float seconds = test::SecondsUntil(
        board,
        [&] {
            const auto* shake = panel.GetComponent<board::ShakeAnimation>();
            // A missing component counts as no jitter. The easing back home does not count either,
            // because it may go on after the combo has gone.
            const bool jittering =
                shake != nullptr && !shake->IsShakedCompleted && !shake->IsReturning();
            shook = shook || jittering;
            if (handle) {
                jitterOverAtTheEnd = !jittering;
                return false;
            }
            return true;
        },
        5.0f);
    // Shows that the loop stopped because the combo went, not because the five seconds ran out.
    EXPECT_LT(seconds, 5.0f);
    EXPECT_TRUE(shook) << "the blast shakes the panel";
    EXPECT_TRUE(jitterOverAtTheEnd) << "the panel's jitter ends before the combo goes";
    (void)test::SecondsUntil(
        board, [] { return false; }, 0.2f);
    EXPECT_EQ(panel.transform().LocalPosition(), home) << "and it eases back home";
    ASSERT_EQ(board.Hooks().scores.size(), 1u);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

// A can toss as the blasts see it: it takes no hit here, it only counts what it is asked.
class CountingCanToss final : public board::SpriteBasedItem, public board::ICanExplodeAtLeast2 {
public:
    [[nodiscard]] ItemType GetItemType() const override { return ItemType::CanToss; }
    // It has to stay in its corner when the cubes below it are cleared, and it must survive the
    // blast so that its counters can be read afterwards.
    [[nodiscard]] bool CanFall() const override { return false; }
    [[nodiscard]] bool CanBeExplodedBySpecialItem() const override { return false; }
    // The two calls are counted apart, because the blast must make both: the mark and the later
    // check.
    void MarkShouldExplodeAtLeast2() override { ++marks; }
    void CheckIfExtraExplodeNeeded() override { ++checks; }
    int marks = 0;
    int checks = 0;
};

TEST(Combos, DoubleBombAsksACanTossInItsSquareForItsSecondCan) {
    const Rows rows = test::FullRows(9, 9, 'R');
    test::PlayBoard board(test::Views(rows), {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 4, 4, ItemType::Bomb, TiledEditorId::Bomb);
    test::PlaceItem(board, 5, 4, ItemType::Bomb, TiledEditorId::Bomb);
    // This kind exists in this test alone, so the item is put together by hand: object, component,
    // sprite slot, then the pool initialisation that a factory would otherwise lead to.
    engine::GameObject& object =
        engine::CreateGameObject("CanToss", board.Hooks().itemContainer.Get());
    auto& canToss = object.AddComponent<CountingCanToss>();
    canToss.SetCurrentSpriteRenderer(object.AddComponent<board::SpriteSlot>());
    canToss.AfterPoolInit();
    // The square reaches three cells each way from (4,4), so it spans 1 to 7 on both axes.
    board::Cell& edge = test::CellAt(board.GetGrid(), 1, 7);  // a corner of the 7 x 7 square
    // The cube leaves first, so that the cell is free when the new item is set on it.
    edge.CurrentItem()->RemoveSelf();
    canToss.OnItemCreated(board.GetLevel());
    edge.SetCurrentItem(&canToss);
    board.TapAt(4, 4);
    test::SecondsUntil(
        board, [] { return false; }, 4.0f);
    EXPECT_EQ(canToss.marks, 1);
    // Once each: overlapping parts of the blast must not ask the same item twice.
    EXPECT_EQ(canToss.checks, 1);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(Combos, DiscoBallAndRocketWithNoCubeOfItsColourScoresTwiceAndGoes) {
    test::PlayBoard board({"Y B G Y", "B Y G B"}, {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 1, 0, ItemType::DiscoBall, test::kRedBall);
    test::PlaceItem(board, 2, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    board.TapAt(1, 0);
    test::SecondsUntil(
        board, [] { return false; }, 4.0f);
    // Merged: 1000 + 250. Set off: 1250 + merged; at its end that again plus the merged once more.
    std::vector<int> scores;
    for (const auto& score : board.Hooks().scores)
        scores.push_back(score.score);
    // With 1250 merged, setting off gives 1250 + 1250 = 2500 and the end gives 2500 + 1250 = 3750.
    // No cube adds to either sum.
    EXPECT_EQ(scores, (std::vector<int>{2500, 3750}));
    EXPECT_EQ(board.Hooks().specialsMade.size(), 0u);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(Combos, DiscoBallAndBombTurnsItsColourIntoBombsThatGoOffTopRowFirst) {
    // The merged pair stands in the top row, so nothing falls while the rays fly.
    test::PlayBoard board({"Y Y Y Y Y", "R Y Y Y R", "Y Y Y Y Y", "Y Y R Y Y", "Y Y Y Y Y"},
                          {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 0, 4, ItemType::DiscoBall, test::kRedBall);
    test::PlaceItem(board, 1, 4, ItemType::Bomb, TiledEditorId::Bomb);
    board.TapAt(0, 4);
    // The bomb version is an instance of the same class as the rocket version, so this cast fits
    // both merges.
    auto* combo =
        dynamic_cast<DiscoBallAndRocketItem*>(test::CellAt(board.GetGrid(), 0, 4).CurrentItem());
    ASSERT_NE(combo, nullptr);
    const engine::Handle<DiscoBallAndRocketItem> handle(*combo);
    std::string order;
    test::SecondsUntil(
        board,
        [&] {
            if (!handle) return true;
            // The list is rebuilt on each frame the combo lives. When the handle goes null, the
            // string still holds the last order seen, which can no longer be read from the combo.
            order.clear();
            for (const auto& cell : handle->ChangedCells())
                order += cell->ToString() + " ";
            return false;
        },
        8.0f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(board.Hooks().specialsMade,
              (std::vector<ItemType>{ItemType::Bomb, ItemType::Bomb, ItemType::Bomb}));
    // The red cubes stand at (0,3), (4,3) and (2,1). The higher row comes first, and within a row
    // the order runs left to right.
    EXPECT_EQ(order, test::CellAt(board.GetGrid(), 0, 3).ToString() + " " +
                         test::CellAt(board.GetGrid(), 4, 3).ToString() + " " +
                         test::CellAt(board.GetGrid(), 2, 1).ToString() + " ");
    test::SecondsUntil(
        board, [] { return false; }, 1.0f);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(Combos, DiscoBallAndRocketOnAFullBoardFiresEveryNewRocketInBoardOrder) {
    const Rows rows = test::FullRows(6, 6, 'R');
    test::PlayBoard board(test::Views(rows), {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 0, 5, ItemType::DiscoBall, test::kRedBall);
    test::PlaceItem(board, 1, 5, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    board.TapAt(0, 5);
    auto* combo =
        dynamic_cast<DiscoBallAndRocketItem*>(test::CellAt(board.GetGrid(), 0, 5).CurrentItem());
    ASSERT_NE(combo, nullptr);
    const engine::Handle<DiscoBallAndRocketItem> handle(*combo);
    std::vector<engine::Handle<board::Cell>> order;
    test::SecondsUntil(
        board,
        [&] {
            if (!handle) return true;
            order = handle->ChangedCells();
            return false;
        },
        20.0f);
    // The combo must have ended by itself within the limit; otherwise the order below might be an
    // unfinished one.
    EXPECT_FALSE(handle);
    // The rays come in a shuffled order; the rockets go off top row first, left to right.
    ASSERT_EQ(order.size(), 34u);
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Sorter is negative when its first cell goes before its second. Comparing neighbours is
        // enough to prove the whole order, and the strict sign also rules out the same cell twice
        // in a row.
        EXPECT_LT(DiscoBallAndRocketItem::Sorter(*order[i - 1].Get(), *order[i].Get()), 0) << i;
    }
    test::SecondsUntil(
        board, [] { return false; }, 2.0f);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(Combos, DiscoRayLeavesACubeThatMovedIntoItsTargetsCellAlone) {
    test::PlayBoard board({"R Y R", "Y Y Y"}, {.refill = ""});
    test::MakeRealCombos(board);
    test::PlaceItem(board, 0, 0, ItemType::DiscoBall, test::kRedBall);
    test::PlaceItem(board, 1, 0, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    board.TapAt(0, 0);
    auto* combo = dynamic_cast<DiscoBallItem*>(test::CellAt(board.GetGrid(), 0, 0).CurrentItem());
    ASSERT_NE(combo, nullptr);
    const engine::Handle<DiscoBallItem> handle(*combo);
    // The targets must have been chosen before the swap; otherwise the new cube would simply be
    // picked as a target itself.
    test::SecondsUntil(board, [&] { return handle && !handle->TargetCells().empty(); });
    // Before the rays land, the red cube at (0,1) is swapped for a new red one.
    board::Item& newcomer = test::ReplaceWithNewCube(board, 0, 1, board::MatchType::Red);
    const board::Cell& cell = test::CellAt(board.GetGrid(), 0, 1);
    test::SecondsUntil(
        board, [] { return false; }, 0.5f);
    // Red stood at (0,1) and (2,1), and only the latter turns into a rocket. A ray is meant for
    // the item it was aimed at, so a newcomer of the same colour in that cell does not take its
    // place.
    EXPECT_EQ(board.Hooks().specialsMade, std::vector<ItemType>{ItemType::Rocket});
    EXPECT_EQ(cell.CurrentItem(), &newcomer);
    test::SecondsUntil(
        board, [] { return false; }, 4.0f);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(Combos, DiscoBallAndRocketShowsANewRocketsShadowOnlyOverAnItemThatTakesIt) {
    test::PlayBoard board({"Y Y Y Y", "R Y R R", "Y Y Y R"}, {.refill = ""});
    test::MakeRealCombos(board);
    // Called again after MakeRealCombos so that new rockets come out vertical, which is the type
    // the lookup below casts to.
    test::MakeRealSpecials(board, TiledEditorId::RocketVertical);
    test::PlaceItem(board, 0, 2, ItemType::DiscoBall, test::kRedBall);
    test::PlaceItem(board, 1, 2, ItemType::Rocket, TiledEditorId::RocketHorizantal);
    test::PlaceItem(board, 0, 0, ItemType::Bomb, TiledEditorId::Bomb);
    const board::Item& balloon =
        test::PlaceItem(board, 2, 2, ItemType::Balloon, TiledEditorId::Balloon);
    // Shadows are brought up to date after the last placement, so the balloon starts with the
    // shadow it is later expected to lose.
    board::UpdateShadows(board.GetGrid());
    ASSERT_TRUE(test::ShadowShown(balloon));  // on the red cube, until that turns into a rocket
    struct Made {
        const char* name;
        int x;
        int y;
        bool shown;
    };
    // The four red cubes, with what lies under each. At (3,1) the cube below is red too and
    // becomes a rocket itself, so the shadow that would fit a cube does not apply there.
    const Made made[] = {
        {"over a cube", 2, 1, true},
        {"over a bomb", 0, 1, false},
        {"over another new rocket", 3, 1, false},
        {"in the bottom row", 3, 0, false},
    };
    const auto rocketAt = [&board](const Made& m) {
        return dynamic_cast<const VerticalRocketItem*>(
            test::CellAt(board.GetGrid(), m.x, m.y).CurrentItem());
    };
    board.TapAt(0, 2);
    // Waits for the frame on which all four rockets stand at once. They are read straight away,
    // before the board is stepped again and they go off.
    test::SecondsUntil(board, [&] {
        for (const Made& m : made) {
            if (rocketAt(m) == nullptr) return false;
        }
        return true;
    });
    for (const Made& m : made) {
        SCOPED_TRACE(m.name);
        const VerticalRocketItem* rocket = rocketAt(m);
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(test::ShadowShown(*rocket), m.shown);
    }
    // The red cube under the balloon is now a rocket, which takes no shadow.
    EXPECT_FALSE(test::ShadowShown(balloon));
    test::SecondsUntil(
        board, [] { return false; }, 8.0f);
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
}

TEST(Combos, RemovingAComboTwiceRunsItsRemovalOnce) {
    test::PlayBoard board({"Y B"}, {.refill = ""});
    test::MakeRealCombos(board);
    for (const ItemType type :
         {ItemType::RocketAndBomb, ItemType::DiscoBallAndBomb, ItemType::DiscoBallAndRocket,
          ItemType::DoubleDiscoBall, ItemType::DoubleBomb, ItemType::DoubleRocket}) {
        SCOPED_TRACE(board::ToInt(type));
        board::ItemFactory factory;
        factory.SetItemContainer(*board.Hooks().itemContainer.Get());
        // Created directly, without a merge, so the combo has no group and stands in no cell.
        // Removal must cope with that for all six kinds.
        board::Item* combo = factory.CreateItem({type, TiledEditorId::None});
        ASSERT_NE(combo, nullptr);
        int removals = 0;
        combo->SubscribeCleanUpResources([&removals] { ++removals; });
        combo->RemoveSelf();
        // Whoever still holds it and asks again gets no second removal.
        combo->SubscribeCleanUpResources([&removals] { ++removals; });
        combo->RemoveSelf();
        EXPECT_EQ(removals, 1);
        // The frame is stepped after the last use of the combo pointer, and before the next kind
        // is created.
        board.Step();
    }
}

}  // namespace
}  // namespace items
