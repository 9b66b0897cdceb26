/*
 * Checks that two special items side by side merge into the right combo when one is tapped. For
 * each pair the test starts the level, replaces two neighbouring cubes with the specials and taps
 * the left one through the scripted input. It then looks for the combo object in the scene, and
 * after a long run checks the score and that the board's counters are at rest. The app is torn
 * down and set up again between pairs, so no pair plays on another's board.
 */
#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/special_item.h"
#include "board/kinds/item_type.h"
#include "board/kinds/match_type.h"
#include "board/score/score_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/board/counters_at_rest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 8;  // a level of plain cubes, without a tutorial

using board::ItemType;

// `tapped` goes on the left cell and `beside` on its right neighbour; `combo` is the type that
// must then appear in the scene.
struct ComboCase {
    const char* name;
    ItemType tapped;
    ItemType beside;
    ItemType combo;
    // The least the score must rise by, not the exact gain.
    int baseScore;
};

// Mixed pairs are listed in one order only: the rocket is tapped beside the bomb, and the disco
// ball beside the bomb or rocket.
constexpr ComboCase kCases[] = {
    {"rocket and bomb", ItemType::Rocket, ItemType::Bomb, ItemType::RocketAndBomb, 750},
    {"two rockets", ItemType::Rocket, ItemType::Rocket, ItemType::DoubleRocket, 500},
    {"two bombs", ItemType::Bomb, ItemType::Bomb, ItemType::DoubleBomb, 1000},
    {"two disco balls", ItemType::DiscoBall, ItemType::DiscoBall, ItemType::DoubleDiscoBall, 8000},
    {"disco ball and bomb", ItemType::DiscoBall, ItemType::Bomb, ItemType::DiscoBallAndBomb, 1500},
    {"disco ball and rocket", ItemType::DiscoBall, ItemType::Rocket, ItemType::DiscoBallAndRocket,
     1250},
};

// Searches the object first and then its children, depth first. An inactive special doesn't count
// as a match, but the search still goes on below it.
bool HasSpecialOfType(const engine::GameObject& object, ItemType type) {
    if (const auto* special = object.GetComponent<board::SpecialItem>();
        special != nullptr && object.ActiveInHierarchy() && special->GetItemType() == type) {
        return true;
    }
    for (const auto& child : object.Children()) {
        if (HasSpecialOfType(*child, type)) return true;
    }
    return false;
}

// The level as a player meets it, two special items put side by side on its board: a tap on the
// first merges them into their combo, which plays out, scores and leaves the board at rest.
class ComboScene : public test::AppRunTest {
protected:
    board::LevelBuilder& Builder() { return *_engine->FindObjectOfType<board::LevelBuilder>(); }
    board::Level& Level() { return *Builder().CurrentLevel(); }

    // Swaps the cell's cube for a special item of `type` (a red ball for a disco ball).
    void PutSpecial(int x, int y, ItemType type) {
        board::Cell& cell = *Level().CurrentGrid->At(x, y);
        // The cube leaves before its replacement is created, so the cell doesn't have to hold two
        // items.
        if (cell.HasItem()) cell.CurrentItem()->RemoveSelf();
        board::Item* special = Builder().CreateSpecialItem(type, board::MatchType::Red,
                                                           cell.GetFrozenPosition(), cell);
        ASSERT_NE(special, nullptr);
        cell.SetCurrentItem(special);
    }
    void TapCell(int x, int y) {
        const board::Cell* cell = Level().CurrentGrid->At(x, y);
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
        // Only 3 frames pass here, so that the search for the combo can begin soon after the tap.
        _engine->StepFrames(3, kFrame);
    }
    // The first two side-by-side cells holding cubes, from the bottom left.
    std::pair<int, int> CubePair() {
        const board::Grid& grid = *Level().CurrentGrid;
        const auto cube = [&grid](int x, int y) {
            // The bounds test comes first, so the grid is asked only for cells it has.
            const board::Cell* cell = grid.IsInside(x, y) ? grid.At(x, y) : nullptr;
            return cell != nullptr && cell->Exists() && cell->HasItem() &&
                   cell->CurrentItem()->GetMatchType() != board::MatchType::None;
        };
        for (int y = 0; y < grid.Height(); ++y) {
            // The last column can't be the left half of a pair: on a grid 9 wide, x stops at 7 and
            // its neighbour is 8.
            for (int x = 0; x + 1 < grid.Width(); ++x) {
                if (cube(x, y) && cube(x + 1, y)) return {x, y};
            }
        }
        // Tells the caller that no pair was found; the test asserts x >= 0 before it uses the
        // cells.
        return {-1, -1};
    }
    // Walks the whole scene rather than the grid's cells, so the combo is found wherever it hangs
    // in the object tree.
    bool ComboOnStage(ItemType type) const {
        for (const auto& root : _engine->Roots()) {
            if (HasSpecialOfType(*root, type)) return true;
        }
        return false;
    }
};

TEST_F(ComboScene, EachPairOfSpecialsTappedMergesIntoItsComboWhichScoresAndLetsTheBoardRest) {
    for (const ComboCase& c : kCases) {
        SCOPED_TRACE(c.name);
        StartLevelAndSettle(kLevel);
        const auto [x, y] = CubePair();
        ASSERT_GE(x, 0);
        PutSpecial(x, y, c.tapped);
        PutSpecial(x + 1, y, c.beside);
        _engine->StepFrames(2, kFrame);
        const int moves = Level().MovesUserPerformed;
        const int before = board::ScoreManager::Score();
        TapCell(x, y);
        EXPECT_EQ(Level().MovesUserPerformed, moves + 1);
        bool seen = false;
        // Looks after every single frame, for up to 2 seconds, since a combo that is gone again by
        // the end of a longer step would be missed.
        for (int frame = 0; frame < 120 && !seen; ++frame) {
            _engine->StepFrames(1, kFrame);
            seen = ComboOnStage(c.combo);
        }
        EXPECT_TRUE(seen);
        _engine->StepFrames(900, kFrame);
        EXPECT_GE(board::ScoreManager::Score(), before + c.baseScore);
        EXPECT_TRUE(test::CountersAtRest(Level(), *Level().CurrentGrid));
        // The test framework calls SetUp once before the test body and TearDown once after it.
        // Calling them here in this order keeps the pairs balanced: the last SetUp is matched by
        // the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

}  // namespace
