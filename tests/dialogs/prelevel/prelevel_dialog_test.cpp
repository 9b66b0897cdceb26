/*
 * Tests the dialog shown before a level, from its pure rules to its roads into play, the map, the
 * shop and the out-of-lives dialog. The rule tests run without a scene; the others load one, show
 * the dialog, press its methods and step time until animations and scene loads are through.
 * Results are read from the active scene, LevelBuilder, the inventory and the dialog's statics.
 * Those statics outlive a dialog, so the fixture resets them around each test.
 */
#include "dialogs/prelevel/prelevel_dialog.h"

#include "dialogs/prelevel/prelevel_rules.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/out_of_lives_dialog.h"
#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "fixtures/dialogs/level_end_scene.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/once_data_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialogs {
namespace {

using board::ItemType;
using persistence::InventoryHelper;
using persistence::InventoryItemType;
using shell::Scenes;

// Not level seven, so the gift of first boosters stays out of the tests that use this number, even
// those with exactly six wins.
constexpr int kLevel = 12;

class PrelevelDialogTest : public test::LevelEndScene {
protected:
    void SetUp() override {
        LevelEndScene::SetUp();
        // The chosen level and the selected items are static; without this reset a test could
        // start with the choice of an earlier one.
        PrelevelDialog::ResetStatics();
        persistence::LifeStatusHelper::Instance().Refill();
    }
    void TearDown() override {
        PrelevelDialog::ResetStatics();
        LevelEndScene::TearDown();
    }

    // The scene the dialog opens in, loaded and settled.
    void InScene(Scenes scene) {
        shell::VelmoraSceneManager::LoadSync(scene);
        StepSeconds(0.1f);
    }
    // Steps 1.5 seconds so that the dialog is in place before a test presses anything. The
    // reference is good only as long as the dialog lives.
    PrelevelDialog& Show(int levelNo = kLevel) {
        EXPECT_NE(ShowPrelevelDialog(levelNo), nullptr);
        StepSeconds(1.5f);
        PrelevelDialog* shown = Active<PrelevelDialog>();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    static void SetStock(InventoryItemType type, int amount) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(InventoryHelper::Instance().SetItemAmount(type, amount, false));
    }
    static int Stock(InventoryItemType type) {
        return InventoryHelper::Instance().GetItemAmount(type);
    }
    static int Lives() {
        return persistence::LifeStatusHelper::Instance().CurrentLifeData().LivesCount;
    }
    static void SpendAllLives() {
        // UseLife does the spending and returns false once no life is left, so the loop needs no
        // body and no knowledge of how many lives there were.
        while (persistence::LifeStatusHelper::Instance().UseLife()) {
        }
    }
};

// The rolls sit on both sides of each limit: 39 is still a rocket and 40 a bomb, 69 still a bomb
// and 70 a disco ball. Over rolls 0 to 99 that makes 40 rockets, 30 bombs and 30 disco balls.
TEST(PrelevelRules, TheFreeBoosterIsARocketBelowFortyABombBelowSeventyElseADiscoBall) {
    const struct {
        int roll;
        ItemType item;
    } cases[] = {{0, ItemType::Rocket}, {39, ItemType::Rocket},    {40, ItemType::Bomb},
                 {69, ItemType::Bomb},  {70, ItemType::DiscoBall}, {99, ItemType::DiscoBall}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(prelevel::FreeBoostItem(c.roll), c.item);
        // StockOf and ItemOf have to undo each other; otherwise a chosen item would be counted
        // against another item's stock.
        EXPECT_EQ(prelevel::ItemOf(prelevel::StockOf(c.item)), c.item) << "paid from its own stock";
    }
}

// The first row meets every condition and the next four break one each: boosters owned, already
// granted, 8 wins where 6 are asked, level 8. Forcing lifts the conditions on wins, ownership and
// earlier grants, but not the one on the level, as the last row shows.
TEST(PrelevelRules, TheFirstBoostersComeOnlyAtLevelSevenRightAfterSixWinsToAPlayerWithNone) {
    const struct {
        int level, won;
        bool owns, granted, forced, gives;
    } cases[] = {
        {7, 6, false, false, false, true},
        {7, 6, true, false, false, false},
        {7, 6, false, true, false, false},
        {7, 8, false, false, false, false},
        {8, 6, false, false, false, false},
        // every tutorial forced on: level 7 gives them whatever was won, owned or granted
        {7, 8, true, true, true, true},
        {8, 6, false, false, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prelevel::GrantsFirstBoosters(c.level, c.won, c.owns, c.granted, c.forced),
                  c.gives)
            << c.level << " " << c.won << " " << c.owns << " " << c.granted << " " << c.forced;
    }
}

TEST_F(PrelevelDialogTest, BelowSixWinsTheTogglesAreLockedAndFromSixTheyShowTheStockOrAPlus) {
    SetStock(InventoryItemType::Rocket, 2);
    // Five and six wins are the two sides of the unlock limit. The rocket stock is set once, ahead
    // of the loop, and has to survive the start of a new level.
    for (const auto& [won, locked] : {std::pair{5, true}, std::pair{6, false}}) {
        SCOPED_TRACE(won);
        NewLevel();
        SetHighestWon(won);
        PrelevelDialog& dialog = Show();
        EXPECT_EQ(dialog.TitleLabel->Text(), "Level " + std::to_string(kLevel));
        EXPECT_EQ(PrelevelDialog::ChosenLevel(), kLevel);
        for (const auto& handle : dialog.Boosters)
            EXPECT_EQ(handle->Locked(), locked);
        if (!locked) {
            EXPECT_EQ(dialog.Boosters[0]->CountText->Text(), "2");
            EXPECT_EQ(dialog.Boosters[1]->CountText->Text(), "+") << "no bombs owned";
        }
        PrelevelDialogBooster& rocket = *dialog.Boosters[0].Get();
        rocket.SwitchBoosterStatus();
        EXPECT_EQ(rocket.IsSelected(), !locked);
        if (!locked) {
            rocket.SwitchBoosterStatus();
            EXPECT_FALSE(rocket.IsSelected()) << "a second tap takes it back";
        }
        // There are no bombs in stock. A locked toggle ignores the tap and the dialog stays
        // active; an open one hands over to the shop within the call, before any frame is stepped.
        dialog.Boosters[1]->SwitchBoosterStatus();
        EXPECT_EQ(Active<PrelevelDialog>() == &dialog, locked)
            << "only an open toggle without stock leads to the shop";
    }
}

TEST_F(PrelevelDialogTest, PlayLoadsTheLevelWithTheChosenItemsInToggleOrderAndSpendsNoLifeItself) {
    SetHighestWon(6);
    // Set once for both cases: the second round can choose the same items only because playing
    // from this dialog leaves the stock alone.
    SetStock(InventoryItemType::Rocket, 1);
    SetStock(InventoryItemType::Bomb, 1);
    SetStock(InventoryItemType::DiscoBall, 1);
    const struct {
        const char* name;
        Scenes from;
        std::string_view startType;
    } cases[] = {
        {"from the map", Scenes::Map, board::LevelBuilder::LevelStart_Map},
        {"after a lost level", Scenes::GamePlay, board::LevelBuilder::LevelStart_TryAgain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewLevel();
        InScene(c.from);
        PrelevelDialog& dialog = Show();
        // Tapped in the order 2, 0 on purpose: the result must be rocket, then disco ball, which
        // is the order of the toggles and not of the taps.
        dialog.Boosters[2]->SwitchBoosterStatus();
        dialog.Boosters[0]->SwitchBoosterStatus();
        // Read just before play, so the later comparison shows whether the dialog itself took a
        // life.
        const int lives = Lives();
        dialog.OnPlayClick();
        dialog.OnPlayClick();  // a second press while it leaves changes nothing
        StepSeconds(1.0f);
        EXPECT_EQ(ActiveScene(), shell::GetSceneName(Scenes::GamePlay));
        EXPECT_EQ(board::LevelBuilder::CurrentLevelNo(), kLevel);
        // The start type depends on the scene the dialog was opened in: from the map it is
        // LevelStart_Map, from gameplay LevelStart_TryAgain.
        EXPECT_EQ(board::LevelBuilder::LevelStartType(), c.startType);
        EXPECT_EQ(PrelevelDialog::LatestSelectedItems(),
                  (std::vector<ItemType>{ItemType::Rocket, ItemType::DiscoBall}));
        EXPECT_EQ(Lives(), lives) << "the level start spends the life";
        EXPECT_EQ(PrelevelDialog::ChosenLevel(), -1);
    }
}

TEST_F(PrelevelDialogTest, ClosingWithoutPlayLeadsToTheMapWithNothingChosen) {
    for (const Scenes from : {Scenes::GamePlay, Scenes::Map}) {
        SCOPED_TRACE(shell::GetSceneName(from));
        NewLevel();
        InScene(from);
        // A leftover choice, planted through the mutable reference, to prove that showing a dialog
        // clears it.
        PrelevelDialog::LatestSelectedItems() = {ItemType::Bomb};
        int completed = 0;
        (void)ShowPrelevelDialog(kLevel, false, [&] { ++completed; });
        StepSeconds(1.5f);
        EXPECT_TRUE(PrelevelDialog::LatestSelectedItems().empty()) << "a new dialog starts afresh";
        Active<PrelevelDialog>()->Close();
        StepSeconds(1.0f);
        // Closing ends on the map from either scene: from gameplay that is a scene change, from
        // the map the scene stays the same.
        EXPECT_EQ(ActiveScene(), shell::GetSceneName(Scenes::Map));
        EXPECT_EQ(board::LevelBuilder::LevelStartType(), board::LevelBuilder::LevelStart_Map);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    }
}

TEST_F(PrelevelDialogTest, WithoutALifePlayShowsTheOutOfLivesDialogAndTheDialogComesBack) {
    InScene(Scenes::Map);
    SpendAllLives();
    PrelevelDialog& dialog = Show();
    // Both play buttons have to check for a life first. The loop uses one dialog throughout: it
    // steps aside for the out-of-lives dialog and returns as the same object, so the reference
    // stays valid for the second round and for the final play.
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free ? "free booster" : "play");
        free ? dialog.OnFreeBoostPlayClick() : dialog.OnPlayClick();
        StepSeconds(1.5f);
        auto* lives = Active<OutOfLivesDialog>();
        ASSERT_NE(lives, nullptr);
        EXPECT_FALSE(lives->IsOpenedFromGameplay) << "the map's own";
        lives->Close();
        StepSeconds(1.5f);
        EXPECT_EQ(Active<PrelevelDialog>(), &dialog) << "back, still waiting for play";
        EXPECT_EQ(ActiveScene(), shell::GetSceneName(Scenes::Map));
    }
    persistence::LifeStatusHelper::Instance().Refill();
    dialog.OnPlayClick();
    StepSeconds(1.0f);
    EXPECT_EQ(ActiveScene(), shell::GetSceneName(Scenes::GamePlay));
}

// The toggle waits for the purchase dialog to close and then looks at the stock. With 0 bombs it
// stays unselected; with 2 it is selected and counts 2, without a further tap.
TEST_F(PrelevelDialogTest, AToggleWithoutStockTakesTheBuyRoadAndABoughtBoosterIsChosen) {
    SetHighestWon(6);
    std::vector<InventoryItemType> asked;
    for (const int bought : {0, 2}) {
        SCOPED_TRACE(bought);
        NewLevel();
        PrelevelDialog& dialog = Show();
        PrelevelDialogBooster& bomb = *dialog.Boosters[1].Get();
        ASSERT_EQ(bomb.CountText->Text(), "+");
        bomb.SwitchBoosterStatus();
        StepSeconds(1.5f);
        auto* purchase = Active<BuyResourcesDialog>();
        ASSERT_NE(purchase, nullptr);
        asked.push_back(purchase->ItemType());
        // Stock that arrives while the purchase is open (a package bought) counts on its close.
        if (bought > 0) SetStock(purchase->ItemType(), bought);
        purchase->Close();
        StepSeconds(1.5f);
        EXPECT_EQ(Active<PrelevelDialog>(), &dialog);
        EXPECT_EQ(bomb.IsSelected(), bought > 0);
        EXPECT_EQ(bomb.Count(), bought);
    }
    EXPECT_EQ(asked,
              (std::vector<InventoryItemType>{InventoryItemType::Bomb, InventoryItemType::Bomb}));
}

// The stock is emptied before each visit, so owning boosters cannot be what blocks the second
// gift. Level and wins are the same both times, which leaves only the stored once key to tell the
// visits apart.
TEST_F(PrelevelDialogTest, LevelSevenGivesThreeOfEachOnceToAPlayerFreshFromSixWins) {
    SetHighestWon(6);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        NewLevel();
        for (const InventoryItemType type : PrelevelDialog::boosterTypes)
            SetStock(type, 0);
        const PrelevelDialog& dialog = Show(prelevel::kFirstBoostersLevel);
        const int expected = visit == 0 ? prelevel::kFirstBoostersAmount : 0;
        for (const auto& booster : dialog.Boosters)
            EXPECT_EQ(booster->Count(), expected);
    }
    EXPECT_TRUE(
        persistence::OnceDataHelper::Instance().IsCompleted(PrelevelDialog::kTutorialPrelevelKey));
}

// The item is random, so the test reads which one was selected and checks the stock behind it.
// With all stocks emptied first, a total of 1 shows that one item was given and no other type was
// touched.
TEST_F(PrelevelDialogTest, AFreeBoosterVideoPlaysWithOneRandomItemGivenFirst) {
    StartAds();
    InScene(Scenes::Map);
    for (const InventoryItemType type : PrelevelDialog::boosterTypes)
        SetStock(type, 0);
    PrelevelDialog& dialog = Show();
    dialog.OnFreeBoostPlayClick();
    StepSeconds(20.0f);  // the stand-in video, its reward and the close
    EXPECT_EQ(ActiveScene(), shell::GetSceneName(Scenes::GamePlay));
    const std::vector<ItemType>& items = PrelevelDialog::LatestSelectedItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(Stock(prelevel::StockOf(items[0])), 1) << "given, for the level start to spend";
    int owned = 0;
    for (const InventoryItemType type : PrelevelDialog::boosterTypes)
        owned += Stock(type);
    EXPECT_EQ(owned, 1);
}

}  // namespace
}  // namespace dialogs
