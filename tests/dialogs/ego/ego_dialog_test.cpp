#include "dialogs/ego/ego_dialog.h"

#include "dialogs/ego/ego_offer.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/shop/buy_coins_dialog.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio.h"
#include "fixtures/dialogs/level_end_scene.h"
#include "fixtures/engine/audio_calls.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace dialogs {
namespace {

using board::ItemType;

class ExtraMovesOffer : public test::LevelEndScene {
protected:
    void SetUp() override {
        LevelEndScene::SetUp();
        // Hooks the offer into the level flow, which then calls it when the moves run out.
        flow->showExtraMovesOffer = ShowExtraMovesOffer;
        _networks = StartAds();
    }

    // false: the player closes the video early.
    void GrantRewards(bool grant) {
        for (ads::StandInAdNetwork* network : _networks)
            network->Settings().grantRewards = grant;
    }

    // Written to the preferences before the offer appears: 0 makes it free, and 1 makes it cost
    // coins.
    static void SetCounter(int counter) {
        engine::Preferences::Instance().SetInt(EgoDialog::KeyEgoCounter, counter);
    }
    static int Counter() {
        return engine::Preferences::Instance().GetInt(EgoDialog::KeyEgoCounter);
    }

    std::vector<ads::StandInAdNetwork*> _networks;  // owned by the ad control
};

// Blocks are counted, so each answer has to release as many as it took. From 2 at the offer the
// count must reach 0 when the level goes on and 1 when it is lost; one too many would leave the
// board deaf to taps.
TEST_F(ExtraMovesOffer, EveryAnswerLeavesTheTapBlocksBalanced) {
    enum class Answer { Buy, Decline, WatchVideo, CloseVideoEarly, BuyWithoutCoins };
    const struct {
        const char* name;
        Answer answer;
        int coins;
        int counter;
        // After the answer: the level goes on with five more moves, or the lost dialog is up.
        bool continues;
        int coinsLeft;
        int counterAfter;
    } cases[] = {
        {"bought", Answer::Buy, 300, 1, true, 200, 2},
        {"bought with exactly the cost", Answer::Buy, 100, 1, true, 0, 2},
        {"declined", Answer::Decline, 300, 1, false, 300, 2},
        {"declined when free", Answer::Decline, 300, 0, false, 300, 0},
        {"a video watched", Answer::WatchVideo, 0, 0, true, 0, 1},
        {"a video closed early, then declined", Answer::CloseVideoEarly, 0, 0, false, 0, 0},
        {"coins short, then bought", Answer::BuyWithoutCoins, 50, 1, true, 400, 3},
    };
    // A purchase costs 100 here and raises the counter, so 300 coins become 200 and 1 becomes 2.
    // Declining changes neither. A watched video costs nothing but raises the counter from 0 to 1,
    // so the next offer is no longer free.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewLevel();
        SetCoins(c.coins);
        SetCounter(c.counter);
        // Set before the offer opens, so the networks already know how the video is to end when
        // the player starts it.
        GrantRewards(c.answer != Answer::CloseVideoEarly);
        RunOutOfMoves();
        EXPECT_EQ(TapBlocks(), 2) << "the last move's block and the loss's";
        EXPECT_EQ(BoosterTapBlocks(), 1);
        auto* offer = Active<EgoDialog>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->IsFreeEgo(), c.counter == 0);
        switch (c.answer) {
            case Answer::Buy:
                offer->OnBuyClicked();
                break;
            case Answer::Decline:
                offer->Close();
                break;
            case Answer::WatchVideo:
                offer->OnFreeClicked();
                break;
            case Answer::CloseVideoEarly:
                offer->OnFreeClicked();
                StepSeconds(1.0f);
                // Compares with the old pointer: the same dialog must still be up, not a new one
                // of the same kind.
                ASSERT_EQ(Active<EgoDialog>(), offer) << "the offer stays after no reward";
                EXPECT_EQ(TapBlocks(), 2);
                offer->Close();
                break;
            case Answer::BuyWithoutCoins: {
                offer->OnBuyClicked();
                StepSeconds(1.0f);
                auto* message = Active<BuyCoinsDialog>();
                ASSERT_NE(message, nullptr) << "coins short opens the coin shop";
                EXPECT_EQ(TapBlocks(), 2);
                EXPECT_EQ(shell::DialogManager::Instance().WaitingCount(), 0)
                    << "and queues no lost dialog behind it";
                message->Close();
                StepSeconds(1.0f);
                // The pointer is fetched again because the coin shop took the first dialog's
                // place. The id must still be 1: coming back from the shop does not count as a
                // further offer.
                offer = Active<EgoDialog>();
                ASSERT_NE(offer, nullptr) << "then the same offer comes back";
                EXPECT_EQ(offer->EgoId(), 1);
                // From 500 coins the purchase leaves 400, whatever was held before. The counter
                // ends at 3 in this case, two above its start, across the two calls of
                // OnBuyClicked.
                SetCoins(500);
                offer->OnBuyClicked();
                break;
            }
        }
        StepSeconds(2.0f);
        EXPECT_EQ(Coins(), c.coinsLeft);
        EXPECT_EQ(Counter(), c.counterAfter);
        if (c.continues) {
            EXPECT_EQ(level->MovesLeft(), board::Level::ExtraMoveCount);
            EXPECT_EQ(TapBlocks(), 0);
            EXPECT_EQ(BoosterTapBlocks(), 0);
            EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
            EXPECT_EQ(ends, "");
        } else {
            EXPECT_EQ(level->MovesLeft(), 0);
            EXPECT_NE(Active<LostDialog>(), nullptr);
            EXPECT_EQ(TapBlocks(), 1) << "the lost level keeps its last move's block";
            EXPECT_EQ(BoosterTapBlocks(), 1);
            EXPECT_EQ(ends, "lost ");
        }
    }
}

// The id is one more than the offers already made in the level and stops at 5, so 4 and 5 earlier
// offers both give offer 5. Prices are 112, 212 and 512 with the highest level won at 12.
TEST_F(ExtraMovesOffer, LaterOffersOfALevelCostMoreAndPutSpecialItemsOnTheBoard) {
    SetHighestWon(12);
    const struct {
        int offersBefore;
        int egoId;
        int cost;
        std::vector<ItemType> items;
    } cases[] = {
        {0, 1, 112, {}},
        {1, 2, 212, {ItemType::Rocket}},
        {4, 5, 512, ego_offer::Items(5)},
        {5, 5, 512, ego_offer::Items(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offersBefore);
        // The list of bought items is static and outlives a level, so items from the previous row
        // would otherwise show up in this one.
        EgoDialog::EGOItems().clear();
        SetCoins(1000);
        SetCounter(1);
        NewLevel();
        // Written to the fresh level before its moves run out, because showing the offer reads
        // this index and then raises it by one.
        level->EgoDialogIndex = c.offersBefore;
        RunOutOfMoves();
        auto* offer = Active<EgoDialog>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(level->EgoDialogIndex, c.offersBefore + 1);
        EXPECT_EQ(offer->EgoId(), c.egoId);
        // A search from position 0 that must return 0 is a test for a prefix, so the object's name
        // may carry a suffix after the id.
        EXPECT_EQ(offer->gameObject().Name().rfind("EgoDialog" + std::to_string(c.egoId), 0), 0u)
            << offer->gameObject().Name();
        EXPECT_EQ(offer->Cost(), c.cost);
        offer->OnBuyClicked();
        StepSeconds(1.0f);
        EXPECT_EQ(Coins(), 1000 - c.cost);
        EXPECT_EQ(EgoDialog::EGOItems(), c.items);
    }
}

TEST_F(ExtraMovesOffer, TheSongComesBackAfterAVideoHoweverItEnds) {
    // The audio manager keeps its state in statics, so it is reset here and again at the end to
    // keep this test apart from others.
    shell::AudioManager::ResetStatics();
    shell::AudioManager::SetSceneSong(shell::AudioManager::GameMusic);
    shell::AudioManager::Create({.fxEnabled = true, .musicEnabled = true});
    // Counts the music clips recorded by the silent audio backend. The number only grows, so a
    // replay shows up as one more.
    const auto songs = [this] {
        return test::PlayedClips(dynamic_cast<engine::NullAudio&>(
                                     _scene.engine.GetService<engine::AudioService>().Backend()),
                                 "music")
            .size();
    };
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "closed early");
        NewLevel();
        // A counter of 0 makes the offer free, which is the form with the video.
        SetCounter(0);
        GrantRewards(rewarded);
        shell::AudioManager::PlaySong();
        StepSeconds(1.0f);
        RunOutOfMoves();
        auto* offer = Active<EgoDialog>();
        ASSERT_NE(offer, nullptr);
        // Taken after the song has started and the offer is up, so the one extra clip can only
        // come from the end of the video.
        const std::size_t before = songs();
        offer->OnFreeClicked();
        StepSeconds(2.0f);
        EXPECT_EQ(songs(), before + 1) << "played again after the video";
        // A reward closes the offer and the level goes on, while a video closed early leaves it
        // up. The song must return in both cases.
        EXPECT_EQ(Active<EgoDialog>() != nullptr, !rewarded);
    }
    shell::AudioManager::ResetStatics();
}

}  // namespace
}  // namespace dialogs
