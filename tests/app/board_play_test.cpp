#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/goal.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/level.h"
#include "board/core/match_group.h"
#include "board/core/solid_color_item.h"
#include "board/core/sprite_slot.h"
#include "board/panel/top_panel_goal_ui.h"
#include "board/panel/velmora_top_panel.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/tutorials/end_tutorial.h"
#include "items/effects/solid_color_particle_player.h"
#include "shell/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 60 * 10;

// Three colours laid so that no two touching cubes share one: a board with no move.
constexpr std::array<board::MatchType, 3> kNoMoveColors{
    board::MatchType::Yellow, board::MatchType::Blue, board::MatchType::Green};

// Level 1 as a new player meets it, run through the game's own scenes, with the board's cubes
// recoloured where a test needs a known board: level 1 holds cubes only, and a repainted cube
// plays like a cube of its new colour.
class BoardPlay : public test::AppRunTest {
protected:
    void SetUp() override {
        AppRunTest::SetUp();
        engine::Input::Reset();
        StartLevelAndSettle(1);
        test::EndRunningTutorial();
        _engine->Step(kFrame);
        ASSERT_NE(StandingLevel(), nullptr);
    }
    void TearDown() override {
        engine::Input::Reset();
        AppRunTest::TearDown();
    }

    board::Level& GetLevel() { return *StandingLevel(); }
    board::Grid& GetGrid() { return *GetLevel().CurrentGrid; }

    board::SolidColorItem* CubeAt(int x, int y) {
        board::Cell* cell = GetGrid().At(x, y);
        if (cell == nullptr || !cell->HasItem()) return nullptr;
        return dynamic_cast<board::SolidColorItem*>(cell->CurrentItem());
    }

    // Every cube in the colours of kNoMoveColors, then `red` cells red; all in one frame, so no
    // evaluation of the board sees it half painted.
    void PaintBoard(std::initializer_list<std::array<int, 2>> red = {}) {
        for (const engine::Handle<board::Cell>& handle : GetGrid().ExistingCells()) {
            const board::Cell& cell = *handle.Get();
            board::SolidColorItem* cube = CubeAt(cell.X(), cell.Y());
            ASSERT_NE(cube, nullptr) << "level 1 holds cubes only";
            cube->Paint(kNoMoveColors[static_cast<std::size_t>((cell.X() + 2 * cell.Y()) % 3)]);
        }
        for (const auto& [x, y] : red) {
            board::SolidColorItem* cube = CubeAt(x, y);
            ASSERT_NE(cube, nullptr);
            cube->Paint(board::MatchType::Red);
        }
    }

    engine::Vec2 ScreenOf(engine::Vec3 world) {
        return engine::MainCamera().WorldToScreen(world.XY());
    }
    engine::Vec2 ScreenOfCell(int x, int y) {
        return ScreenOf(GetGrid().At(x, y)->GetFrozenPosition());
    }

    // Steps until nothing on the board moves, flies or holds it, and no dialog is open; false
    // when that never comes.
    bool SettleBoard() {
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            _engine->Step(kFrame);
            if (!board::FallManager::AreThereActiveAnimations() &&
                !board::FallManager::AreFallsBlocked() && engine::Input::IsIdle() &&
                !shell::DialogManager::Instance().AreThereActiveDialogs())
                return true;
        }
        return false;
    }

    std::map<board::MatchType, int> ColorCounts() {
        std::map<board::MatchType, int> counts;
        for (const engine::Handle<board::Cell>& handle : GetGrid().ExistingCells()) {
            const board::Cell& cell = *handle.Get();
            if (cell.HasItem()) ++counts[cell.CurrentItem()->GetMatchType()];
        }
        return counts;
    }

    // Every cube's effect players under the scene's objects.
    std::vector<items::SolidColorParticlePlayer*> CubeBursts() {
        std::vector<items::SolidColorParticlePlayer*> found;
        const std::function<void(const engine::GameObject&)> visit =
            [&](const engine::GameObject& object) {
                if (auto* player = object.GetComponent<items::SolidColorParticlePlayer>())
                    found.push_back(player);
                for (const auto& child : object.Children())
                    visit(*child);
            };
        for (const auto& root : _engine->Roots())
            visit(*root);
        return found;
    }
};

// The finger's group lights up under it and the light follows the finger; a finger lifted off
// the board taps nothing.
TEST_F(BoardPlay, TheGroupUnderTheFingerLightsUpTheLightFollowsItAndALiftOffTheBoardTapsNothing) {
    PaintBoard({{0, 0}, {1, 0}, {5, 0}, {6, 0}});
    _engine->Step(kFrame);
    const auto lit = [this](int x, int y) {
        const board::SolidColorItem* cube = CubeAt(x, y);
        return cube != nullptr && cube->IsHighlightPlaying();
    };
    const auto white = [this](int x, int y) {
        const board::SolidColorItem* cube = CubeAt(x, y);
        return cube != nullptr && cube->CurrentSpriteRenderer()->Color() == engine::Color::White();
    };

    engine::Input::PointerDown(ScreenOfCell(0, 0));
    _engine->StepFrames(2, kFrame);
    EXPECT_TRUE(lit(0, 0) && lit(1, 0)) << "the pair under the finger lights up";
    EXPECT_FALSE(lit(5, 0) || lit(2, 0));

    engine::Input::PointerMove(ScreenOfCell(6, 0));
    _engine->StepFrames(2, kFrame);
    EXPECT_TRUE(lit(5, 0) && lit(6, 0)) << "the light follows the finger";
    EXPECT_FALSE(lit(0, 0) || lit(1, 0));
    EXPECT_TRUE(white(0, 0) && white(1, 0)) << "the group left behind shows its own colour";

    const engine::Vec3 offBoard =
        GetGrid().At(0, 0)->GetFrozenPosition() - engine::Vec3{1.5f, 0.0f};
    engine::Input::PointerMove(ScreenOf(offBoard));
    _engine->Step(kFrame);
    engine::Input::PointerUp(ScreenOf(offBoard));
    _engine->StepFrames(2, kFrame);
    EXPECT_FALSE(lit(5, 0) || lit(6, 0));
    EXPECT_TRUE(white(5, 0) && white(6, 0));
    EXPECT_EQ(GetLevel().MovesUserPerformed, 0);
    EXPECT_TRUE(CubeAt(0, 0) != nullptr && CubeAt(6, 0) != nullptr);
}

// A blast empties its cells; the cubes above fall into them and new ones drop in from the top,
// each landing exactly in its cell, until the board is full and still again.
TEST_F(BoardPlay, ABlastsCellsFillAgainFromAboveAndTheBoardComesToRestFull) {
    PaintBoard({{2, 0}, {3, 0}});
    _engine->Step(kFrame);
    engine::Input::ScriptTap(ScreenOfCell(2, 0));
    _engine->StepFrames(2, kFrame);
    EXPECT_EQ(GetLevel().MovesUserPerformed, 1);
    bool sawFalls = false;
    for (int frame = 0; frame < 30; ++frame) {
        sawFalls = sawFalls || board::FallManager::AreThereFallingItems();
        _engine->Step(kFrame);
    }
    EXPECT_TRUE(sawFalls) << "the cubes above fall into the blasted cells";
    ASSERT_TRUE(SettleBoard());

    for (const engine::Handle<board::Cell>& handle : GetGrid().ExistingCells()) {
        const board::Cell& cell = *handle.Get();
        SCOPED_TRACE(testing::Message() << "cell " << cell.X() << "," << cell.Y());
        ASSERT_TRUE(cell.HasItem());
        const board::Item& item = *cell.CurrentItem();
        EXPECT_FALSE(item.IsFalling() || item.FilledNewly());
        const engine::Vec3 at = item.transform().Position();
        EXPECT_NEAR(at.x, cell.GetFrozenPosition().x, 1e-4f);
        EXPECT_NEAR(at.y, cell.GetFrozenPosition().y, 1e-4f);
    }
    EXPECT_TRUE(test::CountersAtRest(GetLevel(), GetGrid()));
}

// Blasted cubes that a goal wants fly to its slot, which counts down as they land, not before;
// each blast bursts in its cube's colour and the burst goes back to its pool when it is over.
TEST_F(BoardPlay, GoalCubesBurstInTheirColourFlyToTheirSlotAndCountDownWhenTheyLand) {
    board::Goal* red = GetLevel().GetGoalFromItemType(board::ItemType::SolidColor2);
    ASSERT_NE(red, nullptr) << "level 1 asks for red cubes";
    const int before = red->Count();
    const auto* panel = _engine->FindObjectOfType<board::VelmoraTopPanel>();
    ASSERT_NE(panel, nullptr);
    board::TopPanelGoalUI* slot =
        panel->GoalSlot(panel->FindGoalIndex(board::ItemType::SolidColor2));
    ASSERT_NE(slot, nullptr);

    PaintBoard({{0, 0}, {1, 0}});
    _engine->Step(kFrame);
    engine::Input::ScriptTap(ScreenOfCell(0, 0));
    _engine->StepFrames(2, kFrame);
    const auto kRed = static_cast<std::size_t>(board::ItemType::SolidColor2);
    EXPECT_EQ(red->Count(), before) << "the goal waits for the pieces";
    EXPECT_EQ(GetLevel().ToGoalToItemCounts[kRed], 2);

    const std::vector<items::SolidColorParticlePlayer*> bursts = CubeBursts();
    const auto burstingRed = std::count_if(bursts.begin(), bursts.end(), [](const auto* burst) {
        const engine::ParticleSystem* main = burst->MainParticle.Get();
        return burst->Acting && main != nullptr &&
               main->StartColor() == burst->ColorOf(board::ItemType::SolidColor2);
    });
    EXPECT_EQ(burstingRed, 2) << "one red burst per blasted cube";

    _engine->Step(kFrame);
    EXPECT_EQ(slot->GetActiveCollectAnimationsCount(), 2) << "two pieces on their way";
    ASSERT_TRUE(SettleBoard());
    EXPECT_EQ(red->Count(), before - 2);
    EXPECT_EQ(slot->CurrentCount(), before - 2);
    EXPECT_EQ(slot->CountText->Text(), std::to_string(before - 2));
    EXPECT_EQ(GetLevel().ToGoalToItemCounts[kRed], 0);
    EXPECT_EQ(slot->GetActiveCollectAnimationsCount(), 0);
    _engine->StepFrames(60 * 3, kFrame);
    for (const items::SolidColorParticlePlayer* burst : CubeBursts())
        EXPECT_FALSE(burst->Acting) << "every burst went back to its pool";
}

// Five red cubes in a row slide into the tapped one, where a rocket appears; the goal counts the
// five at once, and taps wait while they slide.
TEST_F(BoardPlay, FiveCubesSlideIntoTheTappedCellWhereARocketAppearsAndTheGoalCountsThemAtOnce) {
    board::Goal* red = GetLevel().GetGoalFromItemType(board::ItemType::SolidColor2);
    ASSERT_NE(red, nullptr);
    const int before = red->Count();
    PaintBoard({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    _engine->Step(kFrame);
    engine::Input::ScriptTap(ScreenOfCell(2, 0));
    _engine->StepFrames(2, kFrame);

    EXPECT_EQ(red->Count(), before - 5) << "merging cubes do not fly";
    board::Cell& tapped = *GetGrid().At(2, 0);
    ASSERT_TRUE(tapped.HasItem());
    EXPECT_EQ(tapped.CurrentItem()->GetItemType(), board::ItemType::Rocket);
    EXPECT_TRUE(board::FallManager::AreThereMechanicAnimations()) << "taps wait for the slide";
    EXPECT_TRUE(board::FallManager::AreFallsBlocked());

    ASSERT_TRUE(SettleBoard());
    ASSERT_TRUE(tapped.HasItem());
    EXPECT_EQ(tapped.CurrentItem()->GetItemType(), board::ItemType::Rocket);
    EXPECT_EQ(GetLevel().MovesUserPerformed, 1);
    EXPECT_TRUE(test::CountersAtRest(GetLevel(), GetGrid()));
}

// A board left with no move shuffles itself: the cubes trade places into at least one pair, keep
// their colours, and the hints come back; no move is spent and no dialog opens.
TEST_F(BoardPlay, ABoardWithNoMoveShufflesItselfIntoAPairAndTheHintsComeBack) {
    PaintBoard();
    ASSERT_EQ(test::GroupCell(GetLevel()), nullptr) << "the painted board has no move";
    const std::map<board::MatchType, int> colors = ColorCounts();
    bool sawShuffle = false;
    for (int frame = 0; frame < 60 && !sawShuffle; ++frame) {
        _engine->Step(kFrame);
        sawShuffle = board::FallManager::AreThereMechanicAnimations();
    }
    ASSERT_TRUE(sawShuffle) << "the stuck board starts to shuffle";
    ASSERT_TRUE(SettleBoard());
    _engine->StepFrames(60, kFrame);  // the hints come back 0.8 s after the shuffle started

    EXPECT_NE(test::GroupCell(GetLevel()), nullptr) << "the shuffle leaves a pair";
    EXPECT_EQ(ColorCounts(), colors);
    for (const engine::Handle<board::Cell>& handle : GetGrid().ExistingCells()) {
        const board::Cell& cell = *handle.Get();
        ASSERT_TRUE(cell.HasItem());
        const engine::Vec3 at = cell.CurrentItem()->transform().Position();
        EXPECT_NEAR(at.x, cell.GetFrozenPosition().x, 1e-4f);
        EXPECT_NEAR(at.y, cell.GetFrozenPosition().y, 1e-4f);
    }
    EXPECT_TRUE(board::HintManager::Instance()->IsEnabled());
    EXPECT_EQ(GetLevel().MovesUserPerformed, 0);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    EXPECT_TRUE(test::CountersAtRest(GetLevel(), GetGrid()));
}

}  // namespace
}  // namespace app
