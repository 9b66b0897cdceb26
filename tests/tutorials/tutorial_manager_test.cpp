/*
 * Checks which tutorial a level gets and how a running tutorial takes over the board and its
 * input. The schedule tests ask TutorialManager directly after preparing player data, while the
 * others start a TutorialScene, whose optional callback sets the player's progress before the
 * level begins, and then tap, press and step frames. What they look at is mostly static state
 * shared by the manager, the tap listeners and the button listener. Removing a manager takes a
 * frame step before its instance reads as null, so checks for its absence come after a step.
 */
#include "tutorials/tutorial_manager.h"

#include "board/core/booster_tap_listener.h"
#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/tap_listener.h"
#include "board/settings/settings_panel.h"
#include "board/upward/board_upward.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sorting_layers.h"
#include "fixtures/persistence/temp_player_data.h"
#include "fixtures/tutorials/tutorial_scene.h"
#include "items/boosters/booster_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/once_data_helper.h"
#include "persistence/player/player_state.h"
#include "shell/buttons/sprite_button.h"
#include "shell/buttons/sprite_button_listener.h"
#include "shell/dialogs/dialog_manager.h"
#include "tutorials/level_tutorials.h"
#include "tutorials/tutorial_base.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace tutorials {
namespace {

using persistence::InventoryItemType;
using test::GiveBoosters;
using test::TutorialScene;
using test::WinLevelsUpTo;

// Enough frames for a text to pop in (0.4 s) and a little more.
constexpr int kPopInFrames = 30;

// --- which level gets which tutorial

struct ScheduleCase {
    const char* name;
    int level;
    // Hammers put in the inventory before the lookup. Only the level 10 rows give any, because
    // that tutorial depends on owning one.
    int hammers;
    const char* completedKey;  // a once-key already completed, or none
    bool forced;
    // Compared with the exact dynamic type, so a row must name the concrete class and not a base
    // of it.
    const std::type_info* expected;  // none: no tutorial
};

// Rows for the same level differ in one condition at a time where they can. Level 10 gives nothing
// with 0 hammers, Tutorial10 with 1, and nothing again with 3 once its key is completed. Forcing
// overrides both conditions, as the row with 0 hammers and a completed key shows. It does not
// invent a tutorial, though: level 402 is forced and still expects none.
const ScheduleCase kScheduleCases[] = {
    {"the first tap", 1, 0, nullptr, false, &typeid(Tutorial1)},
    {"the rocket", 2, 0, nullptr, false, &typeid(Tutorial2)},
    {"the combo", 5, 0, nullptr, false, &typeid(Tutorial5)},
    {"the crates", 6, 0, nullptr, false, &typeid(Tutorial6)},
    {"a level without one", 7, 0, nullptr, false, nullptr},
    {"the ducks", 9, 0, nullptr, false, &typeid(Tutorial9)},
    {"the hammer, none owned", 10, 0, nullptr, false, nullptr},
    {"the hammer, one owned", 10, 1, nullptr, false, &typeid(Tutorial10)},
    {"the hammer, already taught", 10, 3, "Tutorial10", false, nullptr},
    {"the hammer, forced", 10, 0, "Tutorial10", true, &typeid(Tutorial10)},
    {"the glove", 13, 0, nullptr, false, &typeid(Tutorial13)},
    {"the glove, already taught", 13, 0, "Tutorial13", false, nullptr},
    {"the anvil", 17, 0, nullptr, false, &typeid(Tutorial17)},
    {"the anvil, forced", 17, 0, "Tutorial17", true, &typeid(Tutorial17)},
    {"the shuffle, already taught", 20, 0, "Tutorial20", false, nullptr},
    {"the bubbles", 15, 0, nullptr, false, &typeid(Tutorial15)},
    {"cells", 21, 0, nullptr, false, &typeid(HighlightCellsTutorial)},
    {"items", 31, 0, nullptr, false, &typeid(HighlightItemsTutorial)},
    {"a late one", 401, 0, nullptr, false, &typeid(HighlightCellsTutorial)},
    {"past the table", 402, 0, nullptr, true, nullptr},
};

// Each row is a fresh player: data, initial values and statics are set up inside the loop, then
// the hammers, the completed key and the forced switch are applied, and only then is the level
// looked up.
TEST(TutorialManager, GetTutorialForLevelFollowsTheSchedule) {
    for (const ScheduleCase& c : kScheduleCases) {
        SCOPED_TRACE(c.name);
        // Scoped to one pass, so the boosters and completed keys of a row cannot decide the result
        // of the next.
        test::TempPlayerData data;
        persistence::ApplyPendingGrantsAndInitialValues();
        TutorialManager::ResetStatics();
        GiveBoosters(InventoryItemType::Hammer, c.hammers);
        if (c.completedKey != nullptr)
            (void)persistence::OnceDataHelper::Instance().CompleteKey(c.completedKey);
        // Set after ResetStatics, so that the reset cannot undo the row's choice.
        TutorialManager::SetForceShowTutorials(c.forced);
        const std::unique_ptr<TutorialBase> tutorial =
            TutorialManager::GetTutorialForLevel(c.level);
        if (c.expected == nullptr) {
            EXPECT_EQ(tutorial, nullptr);
        } else {
            // A fatal check, because the lines below dereference the pointer. A new tutorial has
            // not run a step yet, hence CurrentStep 0; in a started scene the tests find it at 1.
            ASSERT_NE(tutorial, nullptr);
            EXPECT_EQ(typeid(*tutorial), *c.expected);
            EXPECT_EQ(tutorial->CurrentStep, 0);
            EXPECT_TRUE(tutorial->IsInteractable);
        }
        TutorialManager::ResetStatics();
    }
}

// The key is never completed here, so the switch alone turns the answer from true to false. A
// caller must not read false as proof that the player has finished the tutorial.
TEST(TutorialManager, IsNotCompletedIsFalseUnderForcedTutorials) {
    test::TempPlayerData data;
    TutorialManager::ResetStatics();
    EXPECT_TRUE(TutorialManager::IsNotCompleted("Tutorial13"));
    TutorialManager::SetForceShowTutorials(true);
    EXPECT_FALSE(TutorialManager::IsNotCompleted("Tutorial13"));
    TutorialManager::ResetStatics();
}

// --- the manager in the gameplay scene

TEST(TutorialManager, AWonLevelShowsNoTutorial) {
    // Level 1 is played with level 1 already won. The same level without the callback does get a
    // tutorial, as the gating test below relies on.
    TutorialScene scene(1, [] { WinLevelsUpTo(1); });
    scene.Step(kPopInFrames);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_FALSE(TutorialManager::TutorialActive());
    EXPECT_FALSE(board::TapListener::Instance()->HasTutorial());
}

TEST(TutorialManager, ForcedOnALevelWithoutOneIsMadeAndGoesAtOnce) {
    // The switch is turned on only after the scene has started, so the start itself makes no
    // manager and the PlayTutorial call below is the one being tested.
    TutorialScene scene(7, [] { WinLevelsUpTo(6); });
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    TutorialManager::SetForceShowTutorials(true);
    // The builder's call when the banner has gone.
    board::BoardTutorials* slot = board::BoardUpward::Get<board::BoardTutorials>();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->PlayTutorial(scene.Level()).empty());
    const TutorialManager* made = TutorialManager::Instance();
    ASSERT_NE(made, nullptr);
    // The manager has asked to be destroyed but still exists until the frame step below.
    // TutorialActive and the tap listener already have to report no tutorial in between.
    EXPECT_TRUE(made->IsDestroyRequested());
    EXPECT_FALSE(TutorialManager::TutorialActive());
    EXPECT_FALSE(board::TapListener::Instance()->HasTutorial());
    scene.Step();
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_FALSE(shell::SpriteButtonListener::IsTutorialActive());
}

TEST(TutorialManager, GatesTapsToItsCellsOnceTheTextHasPoppedIn) {
    TutorialScene scene(1);
    TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(TutorialManager::TutorialActive());
    const int moves = scene.Level().MovesLeft();

    // Moves left tell whether a tap reached the board, and CurrentStep tells whether it counted
    // for the tutorial. Both must stay as they were while the text pops in, even for a listed
    // cell.
    scene.TapCell(3, 3);  // listed, but the text is still popping in
    EXPECT_EQ(scene.Level().MovesLeft(), moves);
    EXPECT_EQ(manager->CurrentTutorial()->CurrentStep, 1);

    scene.Step(kPopInFrames);
    scene.TapCell(0, 0);  // not listed
    EXPECT_EQ(scene.Level().MovesLeft(), moves);
    EXPECT_EQ(manager->CurrentTutorial()->CurrentStep, 1);

    // One accepted tap does both things: it costs a move and takes the tutorial from step 1 to
    // step 2.
    scene.TapCell(3, 4);  // listed: played, then the tutorial moves on
    EXPECT_EQ(scene.Level().MovesLeft(), moves - 1);
    EXPECT_EQ(manager->CurrentTutorial()->CurrentStep, 2);
}

// Runs one scene through idle time, the back key and a press on the gear, first with the tutorial
// and at the end without it. The long idle step is 480 frames, enough for the board's own hint to
// have appeared otherwise.
TEST(TutorialManager, WhileActiveOnlyDialogButtonsAnswerAndNoHintShows) {
    TutorialScene scene(1);
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    EXPECT_TRUE(shell::SpriteButtonListener::IsTutorialActive());
    // The board's own hint would show after a few idle seconds.
    scene.Step(60 * 8);
    const board::HintManager* hints = board::HintManager::Instance();
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->ActiveHintCount(), 0);
    // The back key starts nothing: no quit dialog.
    engine::Input::ScriptBackKey();
    scene.Step(3);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    EXPECT_TRUE(TutorialManager::TutorialActive());
    // The gear is an ordinary button: it does not answer.
    board::SettingsPanel* settings = board::SettingsPanel::Instance();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->SettingButton.IsAlive());
    scene.PressAt(settings->SettingButton->transform().Position());
    scene.Step(30);
    EXPECT_FALSE(settings->IsShowing());
    // Once the tutorial has gone, it does.
    TutorialManager::Instance()->RemoveSelf();
    scene.Step();
    // The same press as before, at the button's position. Its success shows that the earlier press
    // was held back by the tutorial and did not simply miss the button.
    scene.PressAt(settings->SettingButton->transform().Position());
    scene.Step(30);
    EXPECT_TRUE(settings->IsShowing());
}

// Uses level 10 with one hammer because that tutorial hooks into both the board's tap listener and
// the booster one, and also hides the booster panel. Every one of these has to be back to normal
// after removal, or the level would go on with blocked input.
TEST(TutorialManager, RemoveSelfPutsTheStaticsAndBothListenersBack) {
    TutorialScene scene(10, [] {
        WinLevelsUpTo(9);
        GiveBoosters(InventoryItemType::Hammer, 1);
    });
    TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(TutorialManager::ShowBoosterPanel());
    EXPECT_TRUE(board::TapListener::Instance()->HasTutorial());
    EXPECT_TRUE(board::BoosterTapListener::Instance()->HasTutorial());
    manager->RemoveSelf();
    scene.Step();
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_FALSE(TutorialManager::TutorialActive());
    EXPECT_TRUE(TutorialManager::ShowBoosterPanel());
    EXPECT_FALSE(board::TapListener::Instance()->HasTutorial());
    EXPECT_FALSE(board::BoosterTapListener::Instance()->HasTutorial());
    EXPECT_FALSE(shell::SpriteButtonListener::IsTutorialActive());
    // The highlighted hammer answers the ordinary router again.
    const engine::GameObject* hammer =
        &items::BoosterManager::Instance()->Slots[0].Collider.Get()->gameObject();
    // Presses are routed by tag, so the slot's collider object must carry the ordinary button tag
    // again, and the booster buttons must be unlocked as well.
    EXPECT_TRUE(hammer->CompareTag(shell::SpriteButtonListener::kSpriteButtonTag));
    EXPECT_FALSE(items::BoosterManager::Instance()->ButtonsLocked);
}

// Sorting has to be given back per item and not per cell. The two items swap cells while lifted,
// and each must still end with the sorting it had before the lift.
TEST(HighlightItemsTutorial, LiftedItemsGetTheirOwnSortingsBackAlsoAfterMoving) {
    TutorialScene scene(6, [] { WinLevelsUpTo(5); });
    TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    board::Item* left = scene.CellAt(0, 0).CurrentItem();
    board::Item* right = scene.CellAt(8, 5).CurrentItem();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    using board::DefinedSortingsExtensions;
    // The argument is the cell's second coordinate: 0 for the item at (0, 0) and 5 for the one at
    // (8, 5). The rows differ so that a mix-up between the two would show.
    const board::Sorting leftOwn = DefinedSortingsExtensions::GetItemSorting(0);
    const board::Sorting rightOwn = DefinedSortingsExtensions::GetItemSorting(5);
    // Step 1 has run: both stand above the dim, each at its own order lifted.
    EXPECT_EQ(left->GetSorting(), board::Sorting(manager->DialogLayerId(),
                                                 leftOwn.Order + TutorialManager::kLiftOrder));
    EXPECT_EQ(right->GetSorting(), board::Sorting(manager->DialogLayerId(),
                                                  rightOwn.Order + TutorialManager::kLiftOrder));
    // The two trade places before the tutorial ends.
    scene.CellAt(0, 0).SetCurrentItem(right);
    scene.CellAt(8, 5).SetCurrentItem(left);
    scene.Step(kPopInFrames);
    // The position is optional, so it is checked before it is dereferenced. It is asked for after
    // the text has had time to pop in.
    ASSERT_TRUE(manager->ContinuePosition().has_value());
    scene.PressAt(*manager->ContinuePosition());
    scene.Step(2);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    // The left item now stands in cell (8, 5) but is expected to have the sorting for 0, not the
    // one for 5.
    EXPECT_EQ(left->GetSorting(), leftOwn);
    EXPECT_EQ(right->GetSorting(), rightOwn);
}

}  // namespace
}  // namespace tutorials
