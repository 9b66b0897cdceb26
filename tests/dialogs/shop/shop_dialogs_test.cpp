/*
 * Plays through the shop dialogs: coins, boosters, lives, the paint brush and the shop page. A
 * test sets coins, stock or lives, opens a dialog, presses it, steps time and then compares the
 * balance, the dialog on top and what the caller's callback heard. Most roads chain dialogs, such
 * as an offer that leads to the coin shop and back, so the order of closing matters. Double
 * presses check that a purchase counts once and that the callback runs once, after the last dialog
 * of the road.
 */
#include "dialogs/shop/buy_coins_dialog.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/out_of_lives_dialog.h"
#include "dialogs/shop/paint_brush_dialog.h"
#include "dialogs/shop/shop_page_controller.h"
#include "engine/render/text_label.h"
#include "fixtures/dialogs/level_end_scene.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/shop_config_data.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/tools/date_time_extensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace dialogs {
namespace {

using persistence::InventoryItemType;
using persistence::LifeStatusHelper;

class ShopDialogs : public test::LevelEndScene {
protected:
    void TearDown() override { LevelEndScene::TearDown(); }
    void GrantRewards(bool grant) {
        // Has an effect only after the test has stored the result of StartAds in networks; before
        // that the list is empty.
        for (ads::StandInAdNetwork* network : networks)
            network->Settings().grantRewards = grant;
    }
    static void SpendAllLives() {
        while (LifeStatusHelper::Instance().UseLife()) {
        }
    }
    static int Amount(InventoryItemType type) {
        return persistence::InventoryHelper::Instance().GetItemAmount(type);
    }
    // The coin shop, dropped in; every close it reports is counted.
    BuyCoinsDialog& OpenShop() {
        // The callback writes into the fixture, so reports keep arriving after this function has
        // returned, up to the moment the shop closes.
        EXPECT_TRUE(ShowBuyCoins([this](InventoryItemType type) { shopReports.push_back(type); }));
        StepSeconds(1.5f);
        BuyCoinsDialog* shop = Active<BuyCoinsDialog>();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }

    // Plain pointers that own nothing; they are kept to change the networks' settings during a
    // test.
    std::vector<ads::StandInAdNetwork*> networks;
    std::vector<InventoryItemType> shopReports;
};

// The caller gets one report of None, however the visit ends. After a purchase that paid, the shop
// gives way to the thanks and the report waits until those are closed; otherwise the shop stays
// and reports when it is closed itself.
TEST_F(ShopDialogs, EveryCoinShopPurchaseGrantsOnceAndReportsNone) {
    enum class Buy { Video, VideoClosedEarly, Pack };
    const struct {
        const char* name;
        Buy buy;
        int coinsAfter;
        bool success;  // the thanks follow the shop
    } cases[] = {
        {"a video", Buy::Video, 300 + 50, true},
        {"a video closed early", Buy::VideoClosedEarly, 300, false},
        {"a coin pack, which has no store behind it", Buy::Pack, 300, false},
    };
    networks = StartAds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewLevel();
        SetCoins(300);
        shopReports.clear();
        // Without the reward the video still plays but pays nothing, which stands for a viewer who
        // left early.
        GrantRewards(c.buy != Buy::VideoClosedEarly);
        BuyCoinsDialog& shop = OpenShop();
        const bool video = c.buy == Buy::Video || c.buy == Buy::VideoClosedEarly;
        const int row = video ? BuyCoinsDialog::kVideoRow : 1;
        shop.BuyButtonClicked(row);
        // If both taps counted, the video row would end at 400 coins and not at 350.
        shop.BuyButtonClicked(row);  // a second tap before the first is through
        StepSeconds(2.0f);
        EXPECT_EQ(Coins(), c.coinsAfter);
        if (!c.success) {
            ASSERT_EQ(Active<BuyCoinsDialog>(), &shop) << "the shop stays up";
            EXPECT_TRUE(shopReports.empty());
            shop.Close();
            StepSeconds(1.0f);
        } else {
            auto* thanks = Active<PurchaseSuccessDialog>();
            ASSERT_NE(thanks, nullptr);
            EXPECT_TRUE(shopReports.empty()) << "the caller hears after the thanks";
            thanks->Close();
            StepSeconds(1.0f);
        }
        EXPECT_EQ(shopReports, std::vector<InventoryItemType>{InventoryItemType::None});
        // Read again after the dialogs are gone, so a payment made on closing would show.
        EXPECT_EQ(Coins(), c.coinsAfter) << "nothing more on the way out";
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    }
}

// The hammer row pays its last coin, 200 of 200, so the exact cost must be enough. With 149 coins
// for bombs that cost 150, nothing is bought and the coin shop opens instead. The rocket row is
// the one that exposes a double purchase: it has coins for three packages, but only one may be
// taken, leaving 200 coins and 3 rockets.
TEST_F(ShopDialogs, ABoosterIsBoughtOnceAndShortCoinsGoThroughTheShopAndBack) {
    const struct {
        const char* name;
        InventoryItemType type;
        int coins;
        int coinsAfter;
        int countAfter;
    } cases[] = {
        {"hammers with exactly their cost", InventoryItemType::Hammer, 200, 0, 3},
        {"rockets with coins to spare", InventoryItemType::Rocket, 300, 200, 3},
        {"shuffles as the dice package", InventoryItemType::Dice, 100, 0, 3},
        {"bombs one coin short", InventoryItemType::Bomb, 149, 149, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewLevel();
        SetCoins(c.coins);
        // Emptied without touching the coins, so the final count is the size of the package alone.
        persistence::InventoryHelper::Instance().SetItemAmount(c.type, 0, false);
        std::vector<InventoryItemType> reports;
        ShowBuyResources(c.type, [&](InventoryItemType type) { reports.push_back(type); });
        StepSeconds(1.5f);
        auto* offer = Active<BuyResourcesDialog>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(
            offer->CostText->Text(),
            std::to_string(persistence::ShopConfigData::GetBoosterPackage(c.type).CostInCoins));
        offer->AddResources();
        offer->AddResources();
        StepSeconds(1.5f);
        if (c.countAfter == 0) {
            auto* shop = Active<BuyCoinsDialog>();
            ASSERT_NE(shop, nullptr) << "short of coins: the coin shop";
            EXPECT_TRUE(reports.empty());
            shop->Close();
            StepSeconds(1.5f);
            // Looked up again, since the offer shown after the shop need not be the object from
            // before.
            offer = Active<BuyResourcesDialog>();
            ASSERT_NE(offer, nullptr) << "then the same offer again";
            EXPECT_EQ(offer->ItemType(), c.type);
            offer->Close();
            StepSeconds(1.0f);
        }
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Amount(c.type), c.countAfter);
        // A purchase reports the type that was bought, a closed offer reports None, and in both
        // cases there is one entry only.
        EXPECT_EQ(reports, std::vector<InventoryItemType>{
                               c.countAfter > 0 ? c.type : InventoryItemType::None});
    }
}

TEST_F(ShopDialogs, TheOutOfLivesCountdownTurnsToMoreLivesAndEndsWhenFull) {
    SpendAllLives();
    ShowOutOfLives(false, {});
    StepSeconds(1.5f);
    auto* dialog = Active<OutOfLivesDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsOpenedFromGameplay);
    EXPECT_EQ(dialog->TitleText->Text(), engine::Localization::Text("NoLives_Title"));
    EXPECT_EQ(dialog->LifeCountText->Text(), "0");
    EXPECT_EQ(dialog->TimeLeftText->Text(),
              shell::DateTimeExtensions::FormatTimeLeft(
                  LifeStatusHelper::Instance().CurrentLifeData().TimeLeft, ":"));
    EXPECT_TRUE(dialog->CountdownRunning());

    // Moves the player's clock by one refill period, which is worth one life. The step after it
    // gives the dialog frames in which to notice and redraw its texts.
    player.Clock().Advance(std::chrono::seconds(LifeStatusHelper::DefaultNumberOfSecondsForRefill));
    StepSeconds(1.1f);
    EXPECT_EQ(dialog->TitleText->Text(), engine::Localization::Text("MoreLives"));
    EXPECT_EQ(dialog->LifeCountText->Text(), "1");

    // Buying fills the lives up to 5 from the 1 that had come back, at the full price. With
    // nothing left to wait for, the countdown stops and its text says so.
    dialog->AddLife();
    EXPECT_EQ(LifeStatusHelper::Instance().CurrentLifeData().LivesCount, 5);
    EXPECT_EQ(Coins(), 300 - persistence::ShopConfigData::Life.CostInCoins);
    EXPECT_EQ(dialog->TimeLeftText->Text(), engine::Localization::Text("Full"));
    EXPECT_FALSE(dialog->CountdownRunning());
}

// A refill costs 200 coins: 300 leave 100, while 150 are too few and lead to the coin shop. With
// lives already full the press costs nothing, yet it still closes the dialog and runs the action.
// The video pays with no coins at all, and declining leaves the lives at 0.
TEST_F(ShopDialogs, EveryOutOfLivesRoadRunsItsCloseActionOnce) {
    enum class Answer { Buy, BuyFull, Video, Decline, ShortThenBuy };
    const struct {
        const char* name;
        Answer answer;
        int coins;
        int livesAfter;
        int coinsAfter;
    } cases[] = {
        {"bought", Answer::Buy, 300, 5, 100},
        {"asked with full lives: nothing to pay", Answer::BuyFull, 300, 5, 300},
        {"a video", Answer::Video, 0, 5, 0},
        {"declined", Answer::Decline, 300, 0, 300},
        {"short, the shop, the same dialog, bought", Answer::ShortThenBuy, 150, 5, 0},
    };
    networks = StartAds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewLevel();
        SetCoins(c.coins);
        LifeStatusHelper::Instance().Refill();
        // The refill above gives every row the same start; only the row about full lives keeps it.
        if (c.answer != Answer::BuyFull) SpendAllLives();
        int actions = 0;
        ShowOutOfLives(true, [&] { ++actions; });
        StepSeconds(1.5f);
        auto* dialog = Active<OutOfLivesDialog>();
        ASSERT_NE(dialog, nullptr);
        switch (c.answer) {
            case Answer::Buy:
            case Answer::BuyFull:
                dialog->AddLife();
                // A second press after a purchase must not ask for more: the 100 coins left would
                // be too few and would open the shop, which the check for active dialogs at the
                // end would catch.
                dialog->AddLife();
                break;
            case Answer::Video:
                dialog->GetVideoFreeLife();
                break;
            case Answer::Decline:
                dialog->Close();
                break;
            case Answer::ShortThenBuy: {
                dialog->AddLife();
                StepSeconds(1.5f);
                auto* shop = Active<BuyCoinsDialog>();
                ASSERT_NE(shop, nullptr);
                // The detour through the shop is not the end of the road, so the action has to
                // wait.
                EXPECT_EQ(actions, 0);
                // Coins arrive while the shop is open: exactly the price, so the purchase that
                // follows ends at 0.
                SetCoins(200);
                shop->Close();
                StepSeconds(1.5f);
                dialog = Active<OutOfLivesDialog>();
                ASSERT_NE(dialog, nullptr) << "the out-of-lives dialog again";
                // The dialog that returns must remember where it was first opened from.
                EXPECT_TRUE(dialog->IsOpenedFromGameplay);
                dialog->AddLife();
                break;
            }
        }
        StepSeconds(2.0f);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(LifeStatusHelper::Instance().CurrentLifeData().LivesCount, c.livesAfter);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    }
}

TEST_F(ShopDialogs, ThePaintBrushColourCountsOnlyWhenPicked) {
    for (const bool pick : {true, false}) {
        SCOPED_TRACE(pick ? "picked" : "closed");
        NewLevel();
        std::vector<std::optional<board::MatchType>> heard;
        ASSERT_TRUE(ShowPaintBrush(
            [&heard](std::optional<board::MatchType> color) { heard.push_back(color); }));
        auto* shown =
            dynamic_cast<PaintBrushDialog*>(shell::DialogManager::Instance().GetActiveDialog());
        ASSERT_NE(shown, nullptr);
        // A handle can tell whether the dialog still exists, which a bare pointer cannot. The
        // dialog is looked at below while it is on its way out.
        const engine::Handle<PaintBrushDialog> dialog(*shown);
        StepSeconds(1.5f);
        if (pick) {
            dialog->SelectColor(static_cast<int>(board::MatchType::Green));
            // The first colour stands: green was picked and the dialog is leaving, so red is
            // ignored.
            dialog->SelectColor(static_cast<int>(board::MatchType::Red));
        } else {
            dialog->SelectColor(7);  // no such colour
            dialog->Close();
        }
        ASSERT_TRUE(dialog.IsAlive());
        // No time has passed since the pick or the close. The choice can already be read from the
        // dialog, but the callback runs only when the leaving is complete.
        EXPECT_FALSE(dialog->IsCloseHappened()) << "still leaving";
        EXPECT_EQ(dialog->IsUsed(), pick);
        EXPECT_EQ(dialog->GetSelectedMatchType(),
                  pick ? board::MatchType::Green : board::MatchType::None);
        EXPECT_TRUE(heard.empty()) << "heard as it closes, not before";
        StepSeconds(1.0f);
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
        using Heard = std::vector<std::optional<board::MatchType>>;
        // Picking delivers the colour; closing delivers an empty optional and not MatchType::None.
        // The callback runs once either way.
        EXPECT_EQ(heard, pick ? Heard{board::MatchType::Green} : Heard{std::nullopt});
    }
}

TEST_F(ShopDialogs, EveryCoinPackShowsItsPriceAndItsButtonSaysThePurchaseFailed) {
    const struct {
        int row;
        const char* coins;
        const char* price;
    } cases[] = {
        {1, "25", "$0.99"},     {2, "200", "$4.99"},    {3, "1,200", "$9.99"},
        {4, "2,500", "$19.99"}, {5, "6,500", "$49.99"}, {6, "14,000", "$99.99"},
    };
    NewLevel();
    SetCoins(300);
    BuyCoinsDialog& shop = OpenShop();
    // One shop serves all six rows, so each failed purchase has to leave it usable for the next.
    // Amounts are compared as the player reads them, with a comma for thousands.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        const engine::GameObject* row = shop.gameObject().FindChild("Row" + std::to_string(c.row));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->FindChild("Amount")->GetComponent<engine::TextLabel>()->Text(), c.coins);
        const engine::GameObject* button = row->FindChild("Button");
        EXPECT_EQ(button->FindChild("Label")->GetComponent<engine::TextLabel>()->Text(), c.price);

        // A tap at the button's position on screen, so the way from the input to the row is tested
        // as well and not just the click method.
        _scene.Tap(button->transform().Position().XY());
        StepSeconds(1.5f);
        auto* failed = Active<shell::GenericMessageDialog>();
        ASSERT_NE(failed, nullptr) << "the message shows over the shop at once";
        EXPECT_EQ(failed->Title->Text(), "Purchase failed");
        EXPECT_EQ(Coins(), 300);
        failed->Close();
        StepSeconds(1.5f);
        EXPECT_EQ(Active<BuyCoinsDialog>(), &shop) << "back in the shop";
        // The shop was covered by the message but not closed, so its caller has heard nothing.
        EXPECT_TRUE(shopReports.empty());
    }
}

// Unlike the buttons of the coin shop, whose failure message covers the shop at once, the page's
// message queues behind a dialog that is already open. The three parts show a video that pays, a
// failure with no dialog up and a failure that has to wait.
TEST_F(ShopDialogs, TheShopPageEarnsCoinsByVideoAndOtherwiseWaitsItsTurnToSayTheStoreFailed) {
    networks = StartAds();
    NewLevel();
    SetCoins(300);
    engine::GameObject& object = _scene.engine.CreateGameObject("ShopPage");
    auto& page = object.AddComponent<ShopPageController>();
    StepSeconds(0.1f);

    page.ButtonClicked(ShopPageController::kVideoButton);
    // Long enough for the video, its reward and its close; the check for active dialogs below
    // needs all of it to be over.
    StepSeconds(8.0f);
    EXPECT_EQ(Coins(), 300 + ShopPageController::kVideoCoins);
    ASSERT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());

    page.ButtonClicked(2);
    StepSeconds(1.5f);
    auto* failed = Active<shell::GenericMessageDialog>();
    ASSERT_NE(failed, nullptr) << "with no dialog up it shows at once";
    EXPECT_EQ(failed->Title->Text(), "Purchase failed");
    failed->Close();
    StepSeconds(1.5f);

    BuyCoinsDialog& shop = OpenShop();
    page.ButtonClicked(3);
    StepSeconds(1.5f);
    // The message is already due but stays back; it appears only after the shop has closed.
    EXPECT_EQ(Active<BuyCoinsDialog>(), &shop) << "a dialog of its own stays on top";
    shop.Close();
    StepSeconds(1.5f);
    failed = Active<shell::GenericMessageDialog>();
    ASSERT_NE(failed, nullptr) << "then the message follows";
    EXPECT_EQ(failed->Title->Text(), "Purchase failed");
    EXPECT_EQ(Coins(), 300 + ShopPageController::kVideoCoins);
    EXPECT_FALSE(page.IsDestroyed());
    engine::Destroy(object);
    // Gives the engine frames to finish the removal while the scene is still there.
    StepSeconds(0.1f);
}

}  // namespace
}  // namespace dialogs
