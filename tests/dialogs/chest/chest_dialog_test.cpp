/*
 * Plays the level chest and the star chest from landing to claim and checks rewards, cards,
 * timing, particles, clips and the ads that follow. The fixture opens a chest by its library name,
 * hands it callbacks that write to a shared string, and steps simulated time, since the grant
 * comes half a second after the tap and the cards come after the grant. Stored amounts are
 * compared before and after rather than read from the dialog. The tests at the end need no dialog:
 * they cover the event handler, the star arithmetic, single cards and the card layout.
 */
#include "dialogs/chest/chest_dialog.h"

#include "board/panel/image_library.h"
#include "dialogs/chest/chest_card.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "fixtures/dialogs/level_end_scene.h"
#include "fixtures/shell/dialog_scene.h"
#include "map/displays/chest_callbacks.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/life_status_helper.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {
namespace {

using persistence::AchievementType;
using persistence::AchievementUtils;
using persistence::InventoryItemType;

// The item kinds a snapshot covers. Life is absent because lives are kept by LifeStatusHelper and
// are read through Lives() instead.
constexpr InventoryItemType kKinds[] = {
    InventoryItemType::Coins,       InventoryItemType::Hammer, InventoryItemType::Anvil,
    InventoryItemType::BoxingGlove, InventoryItemType::Rocket, InventoryItemType::Bomb,
    InventoryItemType::DiscoBall,   InventoryItemType::Dice,   InventoryItemType::Stars,
};

class ChestDialogTest : public test::LevelEndScene {
protected:
    // Takes a snapshot of the amounts by kind, so that comparing two maps shows whether anything
    // at all was granted in between.
    static std::map<InventoryItemType, int> Stock() {
        std::map<InventoryItemType, int> stock;
        for (const InventoryItemType kind : kKinds)
            stock[kind] = persistence::InventoryHelper::Instance().GetItemAmount(kind);
        return stock;
    }
    static int Lives() {
        return persistence::LifeStatusHelper::Instance().CurrentLifeData().LivesCount;
    }
    static void SetStars(int stars) {
        persistence::InventoryHelper::Instance().SetItemAmount(InventoryItemType::Stars, stars,
                                                               false);
    }
    // Opens the chest by its name in the library and hands it the opener's callbacks, as the
    // map's displays do.
    PlimChestDialog& Open(bool star) {
        auto* chest = shell::DialogManager::Instance().ShowDialog<map::ChestCallbacks>(
            star ? shell::DialogName::StarChestDialog : shell::DialogName::PlimChestDialog);
        EXPECT_NE(chest, nullptr);
        if (chest != nullptr) {
            // Each callback appends its own word, so one string comparison checks which callbacks
            // ran, in what order and how often: a second grant would leave "claimed complete
            // claimed complete ".
            chest->SetChestCallbacks([this] { calls += "claimed "; },
                                     [this] { calls += "complete "; });
        }
        // One second lets the chest land, so callers get a dialog that already idles and can be
        // opened at once.
        StepSeconds(1.0f);
        PlimChestDialog* dialog = Active<PlimChestDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    std::string calls;
};

TEST_F(ChestDialogTest, TheLevelChestGrantsOnceBeforeItsCardsAndTheCardsShowTheDraw) {
    SetHighestWon(19);
    const std::map<InventoryItemType, int> before = Stock();
    const int opened = AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Open_Chest);
    PlimChestDialog& dialog = Open(false);
    // The second call stands for an impatient double tap. It must add nothing: the open counter
    // rises by one, the callbacks run once and three cards come.
    dialog.OpenChest();
    dialog.OpenChest();
    StepSeconds(0.4f);
    // The grant is due 0.5 seconds after the tap, so the stock is unchanged at 0.4 seconds and has
    // changed by 0.6, when at most one card is out.
    EXPECT_EQ(Stock(), before) << "half a second passes first";
    StepSeconds(0.2f);
    EXPECT_LE(dialog.Cards().size(), 1u) << "granted before the cards come";
    EXPECT_EQ(calls, "claimed complete ");
    EXPECT_EQ(AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Open_Chest), opened + 1);
    // Turns the new snapshot into differences: 120 coins before and 170 now leave 50 under Coins,
    // and kinds that were not granted stay at 0.
    std::map<InventoryItemType, int> gained = Stock();
    for (auto& [kind, amount] : gained)
        amount -= before.at(kind);

    StepSeconds(8.0f);
    ASSERT_EQ(dialog.Cards().size(), 3u) << "coins, a special item and a booster from level 10";
    EXPECT_EQ(calls, "claimed complete ") << "opened once";
    int cardsShown = 0;
    for (const auto& handle : dialog.Cards()) {
        const PlimChestItem& card = *handle.Get();
        ASSERT_TRUE(card.FrontFace->ActiveSelf());
        EXPECT_FALSE(card.BackFace->ActiveSelf());
        // The label is a plus sign and the amount, so "+50" gives 50 once the first character is
        // dropped.
        const std::string count = card.CountText->Text();
        ASSERT_EQ(count.front(), '+');
        const int amount = std::stoi(count.substr(1));
        bool matched = false;
        for (const auto& [kind, delta] : gained) {
            // The draw is not known in advance, so a card is matched to a gain by both amount and
            // title. The title is needed because two kinds may have been granted in the same
            // amount.
            if (delta == amount && delta > 0 &&
                card.TitleText->Text() == engine::Localization::Text(CardLookOf(kind).titleTerm)) {
                matched = true;
            }
        }
        EXPECT_TRUE(matched) << count << " " << card.TitleText->Text();
        ++cardsShown;
    }
    int kindsGained = 0;
    for (const auto& [kind, delta] : gained)
        kindsGained += delta > 0 ? 1 : 0;
    // The loop above proves that each card has a gain behind it; equal counts prove the reverse,
    // that no kind was granted without a card.
    EXPECT_EQ(kindsGained, cardsShown);

    // Three cards sit 3 apart about the middle.
    const float row = dialog.ItemsContainer->transform().LocalPosition().x;
    // A card's place is the container's offset plus its own, so neither is checked alone. For
    // three cards the sums must be -3, 0 and 3.
    for (std::size_t i = 0; i < dialog.Cards().size(); ++i) {
        EXPECT_FLOAT_EQ(row + dialog.Cards()[i]->transform().LocalPosition().x,
                        -3.0f + 3.0f * static_cast<float>(i));
    }
    ASSERT_TRUE(dialog.ClaimButton->ActiveSelf());
    dialog.ClaimRewards();
    StepSeconds(2.0f);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    // The callbacks ran at the grant, so claiming closes the dialog without running them again.
    EXPECT_EQ(calls, "claimed complete ");
}

TEST_F(ChestDialogTest, TheStarChestKeepsTheStarsPastTwentyAndFillsTheLives) {
    const struct {
        const char* name;
        int won;
        int stars;
        int starsAfter;
    } cases[] = {
        // The highest level won only rises.
        {"before the star chest opens", 10, 22, 0},
        {"22 stars", 15, 22, 2},
        {"exactly 20", 15, 20, 0},
    };
    // The rows share one player. With 10 levels won nothing is kept of 22 stars, with 15 won the
    // chest takes 20 and leaves 2, and exactly 20 leaves 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewLevel();
        calls.clear();
        SetHighestWon(c.won);
        SetStars(c.stars);
        // Spends lives until none can be used, so the 5 expected later can come only from the
        // chest filling them. Starting with lives left, an added amount could pass for a fill.
        while (persistence::LifeStatusHelper::Instance().UseLife()) {
        }
        const int opened = AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Open_Chest);
        PlimChestDialog& dialog = Open(true);
        EXPECT_EQ(dialog.AnimationIds().OpenAnimationId, "StarChest_open");
        dialog.OpenChest();
        StepSeconds(8.0f);
        EXPECT_EQ(persistence::InventoryHelper::Instance().GetItemAmount(InventoryItemType::Stars),
                  c.starsAfter);
        EXPECT_EQ(calls, "claimed ") << "the star chest has no onComplete";
        EXPECT_EQ(AchievementUtils::GetCurAchieveFinish(AchievementType::Type_Open_Chest), opened)
            << "only the level chest counts";
        EXPECT_EQ(Lives(), 5) << "lives are filled, not added to";
        ASSERT_EQ(dialog.Cards().size(), 3u);
        // The life card comes last. It shows a word in place of a plus sign and number, because
        // the lives are filled and there is no amount to count.
        const PlimChestItem& life = *dialog.Cards().back().Get();
        EXPECT_EQ(life.CountText->Text(), engine::Localization::Text("Full"));
        EXPECT_EQ(life.TitleText->Text(), engine::Localization::Text("Life"));
        dialog.ClaimRewards();
        StepSeconds(2.0f);
        persistence::LifeStatusHelper::Instance().Refill();
    }
}

// Both chests claim alike: an interstitial follows once the highest level won is past 20, and
// within the full-screen cool-down it goes to the second service or nowhere.
TEST_F(ChestDialogTest, AnInterstitialFollowsAChestClaimOncePastLevelTwenty) {
    const std::vector<ads::StandInAdNetwork*> networks = StartAds();
    // Adds up both networks, because the test cares whether an interstitial was shown and not
    // which service showed it.
    const auto interstitials = [&] {
        return networks[0]->ShowCount(ads::AdFormat::Interstitial) +
               networks[1]->ShowCount(ads::AdFormat::Interstitial);
    };
    const struct {
        bool star;
        int won;
        int shown;
    } cases[] = {{true, 20, 0}, {false, 20, 0}, {true, 21, 1}, {false, 21, 1}};  // won only rises
    // The two rows at 20 must come before those at 21: the highest level won cannot be lowered
    // again, so in the other order they would run with 21 and show an ad.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.star ? "star chest, won " : "level chest, won ") << c.won);
        NewLevel();
        SetHighestWon(c.won);
        SetStars(20);
        PlimChestDialog& dialog = Open(c.star);
        dialog.OpenChest();
        StepSeconds(8.0f);
        // Counted just before the claim, so that anything shown earlier, in this row or a previous
        // one, stays out of the difference.
        const int before = interstitials();
        dialog.ClaimRewards();
        StepSeconds(1.0f);
        EXPECT_EQ(interstitials() - before, c.shown);
        StepSeconds(60.0f);  // past the full-screen cool-down
    }
}

TEST_F(ChestDialogTest, TheChestSparksAsItLandsAndBurstsAsItOpens) {
    SetHighestWon(19);
    // Shown directly and not through Open(), which steps a whole second and would skip past the
    // landing this test has to watch.
    auto* chest = shell::DialogManager::Instance().ShowDialog<PlimChestDialog>(
        shell::DialogName::PlimChestDialog);
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->ChestEvents.Get(), nullptr);
    const engine::ParticleSystem& fall = *chest->ChestEvents->ChestFallParticleSystem.Get();
    const engine::ParticleSystem& burst = *chest->ChestEvents->ChestOpenBurstParticleSystem.Get();
    EXPECT_FALSE(fall.IsPlaying());
    bool fell = false;
    for (int frame = 0; frame < 60; ++frame) {
        StepSeconds(1.0f / 60.0f);
        // Remembers that the particles played in at least one frame, since they may have finished
        // by the end of the second.
        fell = fell || fall.IsPlaying();
    }
    EXPECT_TRUE(fell) << "as the chest lands";
    EXPECT_FALSE(burst.IsPlaying());
    chest->OpenChest();
    // Brackets the half second between tap and opening: nothing bursts at 0.45 seconds, and the
    // burst plays at 0.55.
    StepSeconds(0.45f);
    EXPECT_FALSE(burst.IsPlaying()) << "the chest opens half a second after the tap";
    StepSeconds(0.1f);
    EXPECT_TRUE(burst.IsPlaying());
}

TEST_F(ChestDialogTest, TheLandedChestRocksThroughItsIdleClipsThenRestsAndOpensWithItsShake) {
    SetHighestWon(19);
    for (const bool star : {false, true}) {
        SCOPED_TRACE(star ? "star chest" : "level chest");
        // Removes the chest left by the previous round, so that Active() inside Open() finds the
        // new one.
        shell::DialogManager::Instance().ClearAll();
        SetStars(20);
        PlimChestDialog& chest = Open(star);
        const std::string prefix = star ? "StarChest_" : "";
        ASSERT_NE(chest.ChestAnimation.Get(), nullptr);
        EXPECT_TRUE(chest.IsInIdleStatus()) << "landed";
        // "idle_mobile" has 11 characters, so cutting the state to the prefix plus 11 accepts any
        // numbered variant as well, such as "idle_mobile2". The chest may already have moved on
        // from its first clip.
        EXPECT_EQ(chest.ChestAnimation->CurrentState().substr(0, prefix.size() + 11),
                  prefix + "idle_mobile");
        std::vector<std::string> played;
        // Samples the state each frame and stores it only when it changes, so a clip lasting many
        // frames is listed once. The limit of 20 simulated seconds ends the loop even if the chest
        // never comes to rest.
        for (int frame = 0; frame < 60 * 20 && chest.IsInIdleStatus(); ++frame) {
            const std::string state(chest.ChestAnimation->CurrentState());
            if (played.empty() || played.back() != state) played.push_back(state);
            StepSeconds(1.0f / 60.0f);
        }
        EXPECT_FALSE(chest.IsInIdleStatus()) << "it comes to rest";
        EXPECT_EQ(chest.IdleAnimationCounter(), PlimChestDialog::kIdleClips);
        EXPECT_EQ(played.size(), static_cast<std::size_t>(PlimChestDialog::kIdleClips));
        EXPECT_EQ(played[0], prefix + "idle_mobile");
        EXPECT_EQ(played[1], prefix + "idle_mobile2");
        // Five different clips make one cycle, so the sixth entry, index 5, is the first clip
        // again.
        EXPECT_EQ(played[5], prefix + "idle_mobile") << "the cycle wraps";
        EXPECT_EQ(chest.ChestAnimation->CurrentState(), prefix + "open_idle");

        chest.OpenChest();
        EXPECT_EQ(chest.ChestAnimation->CurrentState(), prefix + "open");
        StepSeconds(8.0f);
        EXPECT_EQ(chest.ChestAnimation->CurrentState(), prefix + "open_last")
            << "the last card shakes it once more";
    }
}

// Feeds events straight to the handler, without a chest animation. Both the event name and its
// value must match: "PlaySound" with "ChestFall" starts nothing, and neither does "ShowParticle"
// with "ChestIdle". Four different values lead to the same burst.
TEST(PlimEventHandler, EachShowParticleValuePlaysItsParticlesAndOtherEventsNone) {
    test::DialogScene scene;
    engine::GameObject& object = engine::CreateGameObject("Chest");
    auto& handler = object.AddComponent<PlimEventHandler>();
    const auto particles = [&object](const char* name) -> engine::ParticleSystem& {
        return shell::dialog_parts::AddParticles(object, name, {}, 0);
    };
    handler.ChestFallParticleSystem = particles("Fall");
    handler.ChestOpenBurstParticleSystem = particles("Burst");
    const struct {
        std::string_view name, value;
        bool fall, burst;
    } cases[] = {
        {"ShowParticle", "ChestFall", true, false},   {"ShowParticle", "ChestBurst", false, true},
        {"ShowParticle", "ChestOpen2", false, true},  {"ShowParticle", "ChestBurst2", false, true},
        {"ShowParticle", "ChestBurst3", false, true}, {"ShowParticle", "ChestIdle", false, false},
        {"PlaySound", "ChestFall", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.value);
        // Both systems are stopped and emptied before each row; otherwise particles started by the
        // row before would still count as playing.
        handler.ChestFallParticleSystem->Stop(true,
                                              engine::ParticleStopBehavior::StopEmittingAndClear);
        handler.ChestOpenBurstParticleSystem->Stop(
            true, engine::ParticleStopBehavior::StopEmittingAndClear);
        handler.OnEvent(c.name, c.value);
        EXPECT_EQ(handler.ChestFallParticleSystem->IsPlaying(), c.fall);
        EXPECT_EQ(handler.ChestOpenBurstParticleSystem->IsPlaying(), c.burst);
    }
}

TEST_F(ChestDialogTest, ClosingBeforeTheChestOpensGrantsNothing) {
    SetHighestWon(19);
    const std::map<InventoryItemType, int> before = Stock();
    PlimChestDialog& dialog = Open(false);
    dialog.OpenChest();
    // Closes within the half second between tap and grant, so the pending opening must be dropped.
    // Neither stock nor callbacks may change during the two seconds that follow.
    dialog.Close();
    StepSeconds(2.0f);
    EXPECT_EQ(Stock(), before);
    EXPECT_EQ(calls, "") << "the chest stays for the next visit";
}

// Full twenties are taken away and the rest stays: 41 leaves 1, not 21. Below twenty nothing is
// left over, so 7 gives 0 and not 7, and with false as the second argument even 22 gives 0.
TEST(StarsAfterStarChest, WhatPassedTwentyStaysAndNeverBelowZero) {
    EXPECT_EQ(StarsAfterStarChest(22, true), 2);
    EXPECT_EQ(StarsAfterStarChest(20, true), 0);
    EXPECT_EQ(StarsAfterStarChest(41, true), 1);
    EXPECT_EQ(StarsAfterStarChest(7, true), 0);
    EXPECT_EQ(StarsAfterStarChest(22, false), 0);
}

// The map's chests open where no image library lives: every reward a card can show still has
// its picture, the shuffle's dice among them.
TEST(ChestCard, EveryRewardHasItsPictureWithoutAnImageLibrary) {
    engine::Engine engine;
    // The condition the test depends on: with an image library alive, the pictures could come from
    // there and the loop would prove nothing.
    ASSERT_EQ(board::ImageLibrary::Instance(), nullptr);
    engine::GameObject& parent = engine::CreateGameObject("Cards");
    PlimChestItem& card = MakeChestCard(parent);
    for (const InventoryItemType kind :
         {InventoryItemType::Coins, InventoryItemType::Hammer, InventoryItemType::Anvil,
          InventoryItemType::BoxingGlove, InventoryItemType::Rocket, InventoryItemType::Bomb,
          InventoryItemType::DiscoBall, InventoryItemType::Dice, InventoryItemType::Life}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Clears the picture first, so the one left by the previous kind cannot satisfy the check
        // for this one.
        card.RewardSpriteRenderer->SetSprite(engine::Sprite{});
        card.SetContent(kind, 1);
        EXPECT_GT(card.RewardSpriteRenderer->GetSprite().WorldSize().x, 0.0f);
    }
}

TEST(ChestCard, BringingToFrontLiftsEveryRendererAndLettingGoUndoesTheLift) {
    engine::Engine engine;
    engine::GameObject& parent = engine::CreateGameObject("Cards");
    PlimChestItem& card = MakeChestCard(parent);
    std::vector<int> start;
    for (const auto& renderer : card.Renderers())
        start.push_back(renderer->SortingOrder());
    ASSERT_FALSE(start.empty());
    // SetContent raises the orders by 50 while the base is 0. Letting go with a base of 16 adds 16
    // - 50 = -34, so each renderer ends at its start plus 50 - 34 = 16.
    card.SetContent(InventoryItemType::Coins, 120);  // lifts by 0 + 50
    card.BaseSortingLayer = 16;
    card.BringToFront(false);  // 16 - 50
    for (std::size_t i = 0; i < start.size(); ++i)
        EXPECT_EQ(card.Renderers()[i]->SortingOrder(), start[i] + 16);
    EXPECT_EQ(card.CountText->Text(), "+120");
    EXPECT_EQ(card.TitleText->Text(), engine::Localization::Text("Coins2"));
}

// Cards are numbered from 1 and the row is shifted to centre them. For three cards the row starts
// at -3 and the third card is at 6 within it, so it stands at 3.
TEST(ChestDialogLayout, CardsAreThreeApartAndCentred) {
    EXPECT_FLOAT_EQ(PlimChestDialog::RowX(3), -3.0f);
    EXPECT_FLOAT_EQ(PlimChestDialog::RowX(1), 0.0f);
    EXPECT_FLOAT_EQ(PlimChestDialog::CardX(1), 0.0f);
    EXPECT_FLOAT_EQ(PlimChestDialog::CardX(3), 6.0f);
}

}  // namespace
}  // namespace dialogs
