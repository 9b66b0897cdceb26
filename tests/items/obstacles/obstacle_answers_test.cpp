/*
 * Runs one table of obstacle kinds through each way of being hit: a blast beside, a rocket, a
 * bomb, a disco ball, repeated hits and a plain tap. AnswerTo places the kind, applies the effect
 * and sorts the result into untouched, lost a layer or removed, by a handle and by the item's
 * look. OneHit and BesideAnswer derive the expected result from the table, so a new kind needs
 * just a new row. Rows of a board are written top first, with y counting from 0 at the bottom.
 */
#include "../specials/special_board.h"
#include "board/core/goal.h"
#include "board/core/grid.h"
#include "board/kinds/match_type.h"
#include "fixtures/board/counters_at_rest.h"
#include "items/specials/special_prefabs.h"
#include "obstacle_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace items {
namespace {

using board::ItemType;
using board::MatchType;
using board::TiledEditorId;

// How a kind reacts to a group blasted next to it, by the colour of that group. It says nothing
// about direct hits: a metal crate is Beside::No, yet one rocket removes it.
enum class Beside { Any, Own, No, FirstAnyThenOwn };
// Result of one effect. LostLayer means the item is alive and looks different from before.
enum class Answer { Untouched, LostLayer, Removed };

// One obstacle as first placed. hitsToRemove counts hits in separate frames, so a tile that starts
// with more layers has a row of its own. own matters for kinds that answer to one colour and is
// None for the others.
struct Kind {
    const char* name;
    ItemType type;
    TiledEditorId tile;
    const char* goal;
    int hitsToRemove;
    Beside beside;
    MatchType own = MatchType::None;
};

constexpr std::array<Kind, 12> kKinds{{
    {"crate of one", ItemType::Crate, TiledEditorId::Crate, "crategoal", 1, Beside::Any},
    {"crate of two", ItemType::Crate, TiledEditorId::CrateLayer1, "crategoal", 2, Beside::Any},
    {"crate of four", ItemType::Crate, TiledEditorId::CrateLayer3, "crategoal", 4, Beside::Any},
    {"metal crate", ItemType::MetalCrate, TiledEditorId::MetalCrate, "metalcrategoal", 1,
     Beside::No},
    {"light bulb", ItemType::LightBulb, TiledEditorId::LightBulb, "lightbulbgoal", 2, Beside::Any},
    {"watermelon", ItemType::WaterMelon, TiledEditorId::WaterMelon, "watermelongoal", 3,
     Beside::Any},
    {"balloon", ItemType::Balloon, TiledEditorId::Balloon, "balloongoal", 1, Beside::Any},
    {"pinata", ItemType::Pinata, TiledEditorId::Pinata, "pinatagoal", 1, Beside::No},
    {"red crate of one", ItemType::ColoredCrate, TiledEditorId::ColorCrateRed0, "coloredcrategoal",
     1, Beside::Own, MatchType::Red},
    {"purple crate of two", ItemType::ColoredCrate, TiledEditorId::ColorCratePurple1,
     "coloredcrategoal", 2, Beside::Own, MatchType::Purple},
    {"blue balloon", ItemType::ColoredBalloon, TiledEditorId::ColoredBallon3, "coloredballoongoal",
     1, Beside::Own, MatchType::Blue},
    {"easter egg", ItemType::EasterEgg, TiledEditorId::EasterEgg, "easteregggoal", 2,
     Beside::FirstAnyThenOwn},
}};

// Indexed by the number of a MatchType, so the letters must keep the order of that enum. Otherwise
// a board would be built in one colour and the answer expected for another.
constexpr std::array<char, board::kCubeColorCount> kColorLetters{'Y', 'R', 'B', 'G', 'P', 'O'};

// The answer to one counted hit: a crate of one is removed, a crate of four loses a layer.
Answer OneHit(const Kind& kind) {
    return kind.hitsToRemove == 1 ? Answer::Removed : Answer::LostLayer;
}

// The answer to one blast beside the kind. A red crate of one is removed by a red pair and
// untouched by a blue one; a purple crate of two loses a layer to a purple pair. The egg takes two
// hits, so its first blast leaves it alive whatever the colour.
Answer BesideAnswer(const Kind& kind, MatchType color) {
    switch (kind.beside) {
        case Beside::Any:
            return OneHit(kind);
        case Beside::Own:
            return color == kind.own ? OneHit(kind) : Answer::Untouched;
        case Beside::FirstAnyThenOwn:
            return Answer::LostLayer;  // the first blast only colours it
        case Beside::No:
            break;
    }
    return Answer::Untouched;
}

// Turns an answer into words, so that a failed comparison prints them and not a number.
const char* NameOf(Answer answer) {
    switch (answer) {
        case Answer::Untouched:
            return "untouched";
        case Answer::LostLayer:
            return "lost a layer";
        case Answer::Removed:
            return "removed";
    }
    return "?";
}

// Places the kind on (x, y), runs `effect`, lets the board settle, and tells what became of it.
template <class Effect>
Answer AnswerTo(test::PlayBoard& board, const Kind& kind, int x, int y, Effect effect) {
    board::Item& item = test::PlaceItem(board, x, y, kind.type, kind.tile);
    // The effect may destroy the item, so after settling it is reached through this handle alone;
    // the reference may no longer be valid.
    const engine::Handle<board::Item> handle(item);
    // Taken before the effect, as a lost layer is recognised purely by a changed look. A hit that
    // altered nothing visible would be reported as untouched.
    const std::string before = test::LookOf(item);
    board.Step();
    effect();
    board.Settle();
    EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    if (handle.Get() == nullptr) return Answer::Removed;
    return test::LookOf(*handle.Get()) == before ? Answer::Untouched : Answer::LostLayer;
}

// A colour that is sure to count when the kind has one of its own. Kinds without one get yellow,
// because None has no letter in kColorLetters.
MatchType OwnOrYellow(const Kind& kind) {
    return kind.own == MatchType::None ? MatchType::Yellow : kind.own;
}

TEST(ObstacleAnswers, ABlastBesideHitsByTheKindsColourRule) {
    for (const Kind& kind : kKinds) {
        for (int c = 0; c < board::kCubeColorCount; ++c) {
            const auto color = static_cast<MatchType>(c);
            SCOPED_TRACE(std::string(kind.name) + " beside a " + kColorLetters[c] + " pair");
            // Builds a row such as "R R -": the pair to tap at x 0 and 1, and the obstacle's cell
            // next to it at x 2.
            const std::string pair = {kColorLetters[c], ' ', kColorLetters[c], ' ', '-'};
            test::PlayBoard board({pair}, {.refill = ""});
            const Answer answer = AnswerTo(board, kind, 2, 0, [&] { board.TapAt(0, 0); });
            EXPECT_STREQ(NameOf(answer), NameOf(BesideAnswer(kind, color)));
        }
    }
}

TEST(ObstacleAnswers, TwoCubesOfOneGroupBesideItCountOnce) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const char letter = kColorLetters[static_cast<std::size_t>(OwnOrYellow(kind))];
        const std::string top = {letter, ' ', '-'};
        // With the row above, this gives a group of three around (1,1), two of which touch the
        // obstacle. A crate of two shows the rule: counted once it loses a layer, counted twice it
        // would be gone.
        const std::string bottom = {letter, ' ', letter};
        test::PlayBoard board({top, bottom}, {.refill = ""});
        const Answer answer = AnswerTo(board, kind, 1, 1, [&] { board.TapAt(0, 0); });
        EXPECT_STREQ(NameOf(answer), NameOf(BesideAnswer(kind, OwnOrYellow(kind))));
    }
}

// Direct hits ignore the rules for blasts beside, so each kind is expected to give its OneHit
// answer, whatever its colour.
TEST(ObstacleAnswers, SpecialItemsHitEveryKindOnce) {
    struct Special {
        const char* name;
        std::vector<std::string_view> rows;
        ItemType type;
        TiledEditorId tile;
    };
    const Special specials[] = {
        {"rocket", {"Y B - G"}, ItemType::Rocket, TiledEditorId::RocketHorizantal},
        {"bomb", {"Y B G", "R - P"}, ItemType::Bomb, TiledEditorId::Bomb},
    };
    for (const Special& special : specials) {
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(std::string(kind.name) + " under a " + special.name);
            test::PlayBoard board(special.rows, {.refill = ""});
            test::PlaceItem(board, 0, 0, special.type, special.tile);
            // The rocket flies along the row and meets the kind at x 2, past a blue cube. The bomb
            // has the kind right beside it at x 1.
            const Answer answer = AnswerTo(board, kind, special.type == ItemType::Rocket ? 2 : 1, 0,
                                           [&] { board.TapAt(0, 0); });
            EXPECT_STREQ(NameOf(answer), NameOf(OneHit(kind)));
        }
    }
}

TEST(ObstacleAnswers, ADiscoBallPassesEveryKindBy) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // The ball gets the kind's own colour where it has one, the case in which a match would be
        // most likely to hit it.
        const MatchType color = OwnOrYellow(kind);
        const char letter = kColorLetters[static_cast<std::size_t>(color)];
        const std::string top = {letter, ' ', '-', ' ', letter};
        test::PlayBoard board({top, "G Y R B"}, {.refill = ""});
        test::PlaceItem(
            board, 0, 0, ItemType::DiscoBall,
            static_cast<TiledEditorId>(static_cast<int>(TiledEditorId::DiscoBallColor1) +
                                       static_cast<int>(color)));
        const Answer answer = AnswerTo(board, kind, 2, 1, [&] { board.TapAt(0, 0); });
        EXPECT_STREQ(NameOf(answer), NameOf(Answer::Untouched));
    }
}

// Both hits fall in one frame with no step between them. A crate of two must still be there with
// one layer less; kinds of one hit are gone either way, so the rows with more layers carry this
// test.
TEST(ObstacleAnswers, ASecondHitInTheSameFrameDoesNotCount) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        test::PlayBoard board({"Y B -"}, {.refill = ""});
        const Answer answer = AnswerTo(board, kind, 2, 0, [&] {
            board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
            board.GetGrid().ExplodeCell(&cell, nullptr);
            board.GetGrid().ExplodeCell(&cell, nullptr);
        });
        EXPECT_STREQ(NameOf(answer), NameOf(OneHit(kind)));
    }
}

TEST(ObstacleAnswers, EachHitTakesOneVisibleLayerAndTheLastLowersTheGoal) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        test::PlayBoard board({"Y B -"}, {.refill = ""});
        // A goal of one makes the moment of counting visible. For the crate of four it must still
        // read 1 before each of the four hits and 0 after the last.
        board.GetLevel().Goals = {board::Goal(kind.goal, 1)};
        board::Item& item = test::PlaceItem(board, 2, 0, kind.type, kind.tile);
        const engine::Handle<board::Item> handle(item);
        // Starts with the look before any hit, so a first hit that changes nothing is caught as
        // well.
        std::vector<std::string> looks{test::LookOf(item)};
        board::Cell& cell = test::CellAt(board.GetGrid(), 2, 0);
        int hits = 0;
        // The limit of ten is well above the largest hitsToRemove, four, and ends the loop if a
        // kind refuses to break.
        while (handle.Get() != nullptr && hits < 10) {
            // Moves to a new frame, since a second hit in the same frame would not count.
            board.Step();
            EXPECT_EQ(board.GetLevel().Goals[0].Count(), 1) << "before hit " << hits + 1;
            board.GetGrid().ExplodeCell(&cell, nullptr);
            ++hits;
            // Gives the hit one frame to show before the look is read.
            board.Step();
            if (board::Item* alive = handle.Get()) {
                EXPECT_EQ(std::find(looks.begin(), looks.end(), test::LookOf(*alive)), looks.end())
                    << "hit " << hits << " shows a look seen before";
                looks.push_back(test::LookOf(*alive));
            }
        }
        EXPECT_EQ(hits, kind.hitsToRemove);
        EXPECT_EQ(board.GetLevel().Goals[0].Count(), 0);
        board.Settle();
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

}  // namespace
}  // namespace items

namespace items {
namespace {

// A tap straight on an obstacle is a refused move: it shakes, keeps all its layers and leaves the
// move count at 0.
TEST(ObstacleAnswers, ATapOnAnyKindShakesItAndCostsNoMove) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        test::PlayBoard board({"Y B -"}, {.refill = ""});
        board::Item& item = test::PlaceItem(board, 2, 0, kind.type, kind.tile);
        const engine::Handle<board::Item> handle(item);
        const std::string before = test::LookOf(item);
        board.Step();
        board.TapAt(2, 0);
        ASSERT_NE(handle.Get(), nullptr);
        // Checked before settling, while the shake is still playing.
        EXPECT_TRUE(item.IsWrongMovePlaying());
        EXPECT_EQ(board.GetLevel().MovesUserPerformed, 0);
        board.Settle();
        // Compared after settling, so that the shake is over and cannot itself pass for a changed
        // look.
        EXPECT_EQ(test::LookOf(item), before);
        EXPECT_TRUE(test::CountersAtRest(board.GetLevel(), board.GetGrid()));
    }
}

}  // namespace
}  // namespace items
