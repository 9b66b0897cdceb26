/*
 * Plays a level in the running app and checks the four booster buttons in both stock states. With
 * one of each owned, a press arms the booster, a tap on a cell spends it, and the board must take
 * taps again without a move being charged. With none owned, a press must open the purchase dialog
 * and the back key must close it. Both tests walk the same slot table on a single standing level,
 * so each booster meets the board its predecessor left.
 */
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/level.h"
#include "board/core/tap_listener.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/tutorials/end_tutorial.h"
#include "items/boosters/booster_manager.h"
#include "items/boosters/booster_use_panel.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace app {
namespace {

using persistence::InventoryItemType;

// One step is a 60th of a second, so a frame count below divided by 60 gives seconds of play.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 21;  // every booster unlocked, no tutorial

// A level past the boosters' unlocks, as the app plays it, with the bar below the board.
class BoosterBar : public test::AppRunTest {
protected:
    // Saves a result for levels 1 to 20 and sets the stock before level 21 starts. A failed save
    // is reported but doesn't stop the run, so callers check the returned level for null.
    board::Level* Open(int owned) {
        for (int levelNo = 1; levelNo < kLevel; ++levelNo)
            EXPECT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 2, 2));
        for (const InventoryItemType type :
             {InventoryItemType::Hammer, InventoryItemType::Anvil, InventoryItemType::BoxingGlove,
              InventoryItemType::Dice})
            EXPECT_TRUE(persistence::InventoryHelper::Instance().SetItemAmount(type, owned, false));
        StartLevelAndSettle(kLevel);
        test::EndRunningTutorial();
        return StandingLevel();
    }
    // A turn's mechanics (what moves after it) take no taps until they are over.
    void WaitForStillBoard() {
        // `still` counts frames in a row without animations and falls back to 0 at an animated
        // one, so a short gap between two falls doesn't end the wait. It takes 30 quiet frames,
        // half a second; the cap of 1200 frames ends the loop without failing the test.
        for (int still = 0, frame = 0; still < 30 && frame < 1200; ++frame) {
            _engine->Step(kFrame);
            still = board::FallManager::AreThereActiveAnimations() ? 0 : still + 1;
        }
    }
    void TapWorld(engine::Vec2 world) {
        engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(world));
        _engine->StepFrames(20, kFrame);
    }
    void PressSlot(int slot) {
        const engine::GameObject* button = _engine->Find("BoosterButton" + std::to_string(slot));
        // A failed assert returns from this helper only, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(button, nullptr) << slot;
        TapWorld(button->transform().Position().XY());
    }
    items::BoosterManager& Manager() { return *_engine->FindObjectOfType<items::BoosterManager>(); }
    static int Owned(InventoryItemType type) {
        return persistence::InventoryHelper::Instance().GetItemAmount(type);
    }
};

// Ties a button's slot number to the inventory item it spends; the shuffle's stock is kept as
// Dice.
constexpr struct {
    const char* name;
    int slot;
    InventoryItemType item;
} kSlots[] = {
    {"hammer", 0, InventoryItemType::Hammer},
    {"anvil", 1, InventoryItemType::Anvil},
    {"boxing glove", 2, InventoryItemType::BoxingGlove},
    {"shuffle", 3, InventoryItemType::Dice},
};

TEST_F(BoosterBar, EachBoosterPressedThenACellTappedIsSpentWithoutAMoveAndTheBoardPlaysOn) {
    board::Level* level = Open(1);
    ASSERT_NE(level, nullptr);
    for (const auto& c : kSlots) {
        SCOPED_TRACE(c.name);
        WaitForStillBoard();
        // Chosen anew in each round, after the board is still, because the previous booster
        // changed what stands on it.
        const board::Cell* cell = test::GroupCell(*level);
        ASSERT_NE(cell, nullptr);
        const int moves = level->MovesLeft();
        const int turn = level->TurnNo();
        ASSERT_NO_FATAL_FAILURE(PressSlot(c.slot));
        EXPECT_EQ(Owned(c.item), 1) << "only armed";
        EXPECT_NE(Manager().CurrentState(), items::BoosterState::InGamePlay) << "in hand";
        const items::BoosterUseBackgroundPanel* help = Manager().BoosterBackground.Get();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->IsVisible()) << "its help shows while it is in hand";
        TapWorld(cell->GetFrozenPosition().XY());
        // Waits up to 900 frames, 15 seconds, for the booster to play out; the cap keeps a stuck
        // one from hanging the test.
        for (int frame = 0;
             frame < 900 && Manager().CurrentState() != items::BoosterState::InGamePlay; ++frame)
            _engine->Step(kFrame);
        WaitForStillBoard();
        EXPECT_EQ(Owned(c.item), 0);
        // A booster's use counts as a turn but not as a move, so the turn number rises while the
        // moves left stay equal.
        EXPECT_GT(level->TurnNo(), turn);
        EXPECT_EQ(level->MovesLeft(), moves);
        EXPECT_EQ(board::TapListener::Instance()->BlockRequests(), 0) << "the board takes taps";
        EXPECT_FALSE(help->IsVisible()) << "its help goes once it is used";
    }
}

TEST_F(BoosterBar, ABoosterNoneOfWhichIsOwnedOffersToBuyItAndTheBackKeyGivesTheBoardBack) {
    board::Level* level = Open(0);
    ASSERT_NE(level, nullptr);
    for (const auto& c : kSlots) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(PressSlot(c.slot));
        _engine->StepFrames(60, kFrame);
        const shell::Dialog* dialog = shell::DialogManager::Instance().GetActiveDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->gameObject().Name(), "BuyResourcesDialog");
        engine::Input::ScriptBackKey();
        // The dialog has to be gone before the next round, whose press goes to the same screen.
        _engine->StepFrames(90, kFrame);
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
        EXPECT_EQ(board::TapListener::Instance()->BlockRequests(), 0) << "the board takes taps";
    }
}

}  // namespace
}  // namespace app
