#include "ads/stand_in_ad_screen.h"
#include "board/core/cell.h"
#include "board/core/level.h"
#include "board/core/tap_listener.h"
#include "dialogs/ego/ego_dialog.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_service.h"
#include "engine/storage/preferences.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/tutorials/end_tutorial.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/tables/inventory_item_type.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/pools/object_pool_extensions.h"

#include <gtest/gtest.h>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

using ExtraMovesVideo = test::AppRunTest;

TEST_F(ExtraMovesVideo, TheFirstOfferWatchedToItsEndGivesTheMovesForNoCoinsAndTheLevelGoesOn) {
    // Set before the level starts, so that the offer counter stands at 0 when the moves run out.
    engine::Preferences::Instance().SetInt(dialogs::EgoDialog::KeyEgoCounter, 0);
    StartLevelAndSettle(2);
    test::EndRunningTutorial();
    board::Level* level = StandingLevel();
    ASSERT_NE(level, nullptr);
    // The level's scene keeps the first offer ready.
    EXPECT_EQ(shell::ObjectPoolExtensions::CountPooled(dialogs::EgoDialogTemplate(1)), 1);
    _engine->StepFrames(240, kFrame);  // the stand-in videos load
    // Leaves exactly one move: with 0 performed the maximum becomes 1, and the tap below uses it
    // up.
    level->MaximumMovesAllowed = level->MovesUserPerformed + 1;
    const board::Cell* cell = test::GroupCell(*level);
    ASSERT_NE(cell, nullptr);
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
    _engine->StepFrames(300, kFrame);
    // The cast gives null both when no dialog is active and when another kind is, so the assert
    // covers both.
    auto* offer =
        dynamic_cast<dialogs::EgoDialog*>(shell::DialogManager::Instance().GetActiveDialog());
    ASSERT_NE(offer, nullptr) << "the moves ran out: the offer";
    EXPECT_TRUE(shell::ObjectPool::Instance().IsSpawned(offer->gameObject()))
        << "the first offer came from the pool";
    // Read before the button is pressed, to compare with the amount after the video.
    const int coins = persistence::InventoryHelper::Instance().GetItemAmount(
        persistence::InventoryItemType::Coins);

    test::PressDialogButton("FreeButton");
    _engine->StepFrames(10, kFrame);
    ASSERT_TRUE(ads::StandInAdPanel::AnyShowing()) << "the video plays";
    // Steps until the moves arrive, for at most 1800 frames or 30 seconds.
    for (int frame = 0; frame < 60 * 30 && level->MovesLeft() == 0; ++frame)
        _engine->Step(kFrame);
    // Two more seconds let the dialogs close before they are checked.
    _engine->StepFrames(120, kFrame);
    EXPECT_EQ(level->MovesLeft(), board::Level::ExtraMoveCount);
    EXPECT_EQ(persistence::InventoryHelper::Instance().GetItemAmount(
                  persistence::InventoryItemType::Coins),
              coins);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    EXPECT_TRUE(board::TapListener::Instance()->AcceptsInput()) << "the level goes on";
}

}  // namespace
}  // namespace app
