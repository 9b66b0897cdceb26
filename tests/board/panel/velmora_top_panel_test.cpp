/*
 * Checks the panel above the board: where goal slots go, what they show, and when a goal's check
 * mark appears. PlaceGoals sets up the slots and has to come first; after it, count updates and
 * landing pieces are reported by slot index. The check mark waits for two things, a count of zero
 * and no pieces still in flight, and the tests drive these apart. The fixture builds a real panel
 * in an engine with recorded sounds, and clears the static ImageLibrary and BoardUpward state
 * between tests.
 */
#include "board/panel/velmora_top_panel.h"

#include "board/core/goal.h"
#include "board/panel/goal_slot_layout.h"
#include "board/panel/image_library.h"
#include "board/panel/top_panel_goal_ui.h"
#include "board/panel/top_panel_prefab.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_component.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "fixtures/board/board_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace board {
namespace {

struct LayoutCase {
    int goals;
    float scale;
    std::vector<float> x;
};

TEST(GoalSlotLayout, SlotsShareTheBandWithEqualGaps) {
    // The numbers fit a band 3.6 wide, slots as wide as their scale, and equal gaps that include
    // both ends. Two slots of 0.8 leave 2.0 for three gaps of 0.6667, which puts the centres at
    // 0.7333 either side of the middle. Four slots of 0.7 leave 0.8 for five gaps of 0.16, so the
    // centres are 0.86 apart.
    const LayoutCase cases[] = {
        {1, 0.8f, {0.0f}},
        {2, 0.8f, {-0.7333f, 0.7333f}},
        {3, 0.8f, {-1.1f, 0.0f, 1.1f}},
        {4, 0.7f, {-1.29f, -0.43f, 0.43f, 1.29f}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.goals);
        const GoalSlotLayout layout = PlaceGoalSlots(c.goals);
        EXPECT_EQ(layout.count, c.goals);
        EXPECT_FLOAT_EQ(layout.scale, c.scale);
        for (std::size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(layout.x[i], c.x[i], 1e-4f);
    }
    EXPECT_EQ(PlaceGoalSlots(0).count, 0);
    EXPECT_EQ(PlaceGoalSlots(6).count, 4) << "more goals than slots show the first four";
}

class TopPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The library is reset before the panel is made, so that nothing kept from an earlier test
        // can affect the panel's pictures.
        ImageLibrary::ResetSelf();
        panel = &CreateVelmoraTopPanel(engine.CreateGameObject("TopPanel"));
    }
    void TearDown() override {
        // BoardUpward hands out this panel as the BoardHud. It is cleared here because TearDown
        // runs before the fixture's members, the engine among them, are destroyed.
        BoardUpward::Clear();
        ImageLibrary::ResetSelf();
    }

    [[nodiscard]] TopPanelGoalUI& Slot(int i) const { return *panel->GoalSlot(i); }
    // Visibility is judged by the image component's enabled flag, not by whether its object is
    // active.
    [[nodiscard]] bool CheckShown(int i) const { return Slot(i).CheckImage.Get()->Enabled(); }
    [[nodiscard]] int GoalCompleteSounds() const {
        return static_cast<int>(
            std::ranges::count(services->sounds, shell::AudioTag::UiGoalComplete));
    }

    engine::Engine engine;
    test::ScopedRecordingServices services;
    // Points at the panel made in SetUp and does not own it.
    VelmoraTopPanel* panel = nullptr;
};

TEST_F(TopPanelTest, PlacesTheUsedSlotsAndHidesTheRest) {
    // One panel serves all rounds, so each PlaceGoals must replace the previous layout and bring
    // back slots that the round before had hidden.
    for (int n = 1; n <= kGoalSlotCount; ++n) {
        SCOPED_TRACE(n);
        const std::vector<Goal> goals(static_cast<std::size_t>(n), Goal("greencubegoal", 7));
        panel->PlaceGoals(goals);
        const GoalSlotLayout layout = PlaceGoalSlots(n);
        for (int i = 0; i < kGoalSlotCount; ++i) {
            const bool used = i < n;
            EXPECT_EQ(Slot(i).gameObject().ActiveSelf(), used);
            // Unused slots must read None, so that a search by type cannot match a hidden slot.
            EXPECT_EQ(panel->GoalTypes[static_cast<std::size_t>(i)],
                      used ? ItemType::SolidColor4 : ItemType::None);
            if (!used) continue;
            EXPECT_NEAR(Slot(i).transform().LocalPosition().x,
                        layout.x[static_cast<std::size_t>(i)], 1e-5f);
            EXPECT_FLOAT_EQ(Slot(i).transform().LocalScale().x, layout.scale);
            EXPECT_EQ(Slot(i).CountText.Get()->Text(), "7");
            EXPECT_FALSE(CheckShown(i));
        }
        const float checkY = Slot(0).CheckImage.Get()->transform().LocalPosition().y;
        // A full row of four puts the check mark at a height of its own, and fewer goals must not
        // use it.
        if (n == kGoalSlotCount) {
            EXPECT_FLOAT_EQ(checkY, TopPanelGoalUI::kFourGoalsCheckY);
        } else {
            EXPECT_NE(checkY, TopPanelGoalUI::kFourGoalsCheckY);
        }
    }
}

// Every renderer under the goal labels, with whether it is a text.
void CollectRenderers(const engine::GameObject& object,
                      std::vector<std::pair<const engine::RenderComponent*, bool>>& out) {
    for (const auto& component : object.Components()) {
        // The first cast drops components that draw nothing. The second only sets the flag,
        // because texts are sorted differently from images.
        if (const auto* renderer = dynamic_cast<const engine::RenderComponent*>(component.get()))
            out.emplace_back(renderer, dynamic_cast<const engine::TextLabel*>(renderer) != nullptr);
    }
    for (const auto& child : object.Children())
        CollectRenderers(*child, out);
}

TEST_F(TopPanelTest, GoalLabelsRiseOverATutorialAndComeBackAfterIt) {
    panel->PlaceGoals(std::vector<Goal>(2, Goal("greencubegoal", 7)));
    const engine::GameObject& labels = *panel->GoalLabelContainer.Get();
    std::vector<std::pair<const engine::RenderComponent*, bool>> renderers;
    CollectRenderers(labels, renderers);
    // Both kinds must be present, or the order check below would leave one of them untested
    // without failing.
    ASSERT_TRUE(std::ranges::any_of(renderers, [](const auto& r) { return r.second; }));
    ASSERT_TRUE(std::ranges::any_of(renderers, [](const auto& r) { return !r.second; }));
    // The steps run in this order on the same panel: the first raises the labels, and the second
    // must undo layer, order and depth together.
    const struct {
        bool tutorial;
        std::string_view layer;
        int order;
        float z;
    } steps[] = {{true, "Dialogs", 1000, -1.0f}, {false, "UI", 11, 0.0f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.layer);
        panel->ChangeGoalLabelSorting(step.tutorial);
        const int layer = engine::SortingLayers::Instance().NameToId(step.layer);
        for (const auto& [renderer, text] : renderers) {
            EXPECT_EQ(renderer->SortingLayerId(), layer);
            // A text sits one above the images of its layer, so it is never hidden behind them:
            // 1001 over 1000 during a tutorial, 12 over 11 otherwise.
            EXPECT_EQ(renderer->SortingOrder(), step.order + (text ? 1 : 0));
        }
        EXPECT_FLOAT_EQ(labels.transform().LocalPosition().z, step.z);
    }
}

TEST_F(TopPanelTest, FindGoalIndexGivesTheFirstSlotOfTheType) {
    panel->PlaceGoals(
        std::vector<Goal>{Goal("bluecubegoal", 3), Goal("redcubegoal", 3), Goal("redcubegoal", 2)});
    EXPECT_EQ(panel->FindGoalIndex(ItemType::SolidColor3), 0);
    // Slots 1 and 2 both hold this type, and the lower index wins.
    EXPECT_EQ(panel->FindGoalIndex(ItemType::SolidColor2), 1);
    // No slot holds a crate, and the answer is still 0, so a result of 0 alone does not tell that
    // the type was found.
    EXPECT_EQ(panel->FindGoalIndex(ItemType::Crate), 0);
}

TEST_F(TopPanelTest, CountOfZeroHidesTheText) {
    panel->PlaceGoals(std::vector<Goal>{Goal("redcubegoal", 2)});
    panel->UpdateGoalCount(0, 1);
    EXPECT_TRUE(Slot(0).CountText.Get()->Enabled());
    EXPECT_EQ(Slot(0).CountText.Get()->Text(), "1");
    // At zero the label is switched off instead of showing "0".
    panel->UpdateGoalCount(0, 0);
    EXPECT_FALSE(Slot(0).CountText.Get()->Enabled());
}

TEST_F(TopPanelTest, CheckShowsOnlyAfterTheLastPieceLandsAndOnce) {
    panel->PlaceGoals(std::vector<Goal>{Goal("redcubegoal", 2)});
    // Each call announces one piece on its way to slot 0, and each PlayGoalCollectHit later takes
    // one off again: 3, 2, 1, 0.
    for (int i = 0; i < 3; ++i)
        panel->IncreaseActiveCollectAnimationtCount(0);
    // Two pieces land and finish the goal; a third is still on its way.
    panel->UpdateGoalCount(0, 1);
    panel->PlayGoalCollectHit(0);
    panel->UpdateGoalCount(0, 0);
    panel->PlayGoalCollectHit(0);
    // The count is already zero but one piece is still flying. The extra frames show that the
    // check mark is held back and not merely a frame late.
    engine.StepFrames(5);
    EXPECT_FALSE(CheckShown(0));
    EXPECT_EQ(GoalCompleteSounds(), 0);
    panel->PlayGoalCollectHit(0);
    engine.StepFrames(1);
    EXPECT_TRUE(CheckShown(0));
    EXPECT_EQ(GoalCompleteSounds(), 1);
    // The check mark appears with an animation, so its final scale is read only after it has had
    // time to settle.
    engine.StepFrames(30);
    EXPECT_NEAR(Slot(0).CheckImage.Get()->transform().LocalScale().x, 1.0f, 1e-4f);
    // Later news of the same goal plays nothing more.
    panel->UpdateGoalCount(0, 0);
    // No piece is in flight for this hit, so the counter has to stay at 0 and the finished goal
    // must not sound again.
    panel->PlayGoalCollectHit(0);
    engine.StepFrames(5);
    EXPECT_EQ(GoalCompleteSounds(), 1);
    EXPECT_EQ(panel->GetActiveCollectAnimationsCount(0), 0) << "never below zero";
}

TEST_F(TopPanelTest, TheBoardsHeadsUpDisplayIsThePanel) {
    panel->PlaceGoals(std::vector<Goal>{Goal("redcubegoal", 4), Goal("bluecubegoal", 4)});
    // The board knows the panel only through this interface, and calls made on it must show up in
    // the same panel object that the fixture holds.
    BoardHud& hud = *BoardUpward::Get<BoardHud>();
    hud.ShowMovesText("12");
    hud.ShowGoalCount(1, 3);
    hud.IncreaseGoalInFlight(1);
    EXPECT_EQ(panel->MovesLeftText.Get()->Text(), "12");
    EXPECT_EQ(Slot(1).CountText.Get()->Text(), "3");
    EXPECT_EQ(panel->GetActiveCollectAnimationsCount(1), 1);
    hud.PlayGoalHit(1);
    EXPECT_EQ(panel->GetActiveCollectAnimationsCount(1), 0);
}

TEST_F(TopPanelTest, GoalWithoutAnIconLogsOnceAndShowsAnEmptyIcon) {
    engine::LogCapture log;
    panel->PlaceGoals(std::vector<Goal>{Goal("redcubegoal", 4)});
    EXPECT_FALSE(Slot(0).GoalImage.Get()->GetSprite().IsEmpty());
    ImageLibrary& library = *ImageLibrary::Instance();
    EXPECT_FALSE(library.GetGoalSpriteByItemType(ItemType::Fish).has_value());
    // The repeated lookup is deliberate: both calls come back empty, but only the first may write
    // the error.
    EXPECT_FALSE(library.GetGoalSpriteByItemType(ItemType::Fish).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GetSpriteByItemType > ItemType:Fish cannot be found!"));
    // The capture began before PlaceGoals, so a total of one also shows that placing a goal with
    // an icon logged no error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace board
