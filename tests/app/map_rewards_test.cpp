/*
 * Reaches the map's rewards and notices by pressing through the real dialogs, and checks both the
 * messages shown and what was stored or granted. Tests first put progress and items into
 * persistence, then call OpenMap, so that the map starts from that state. Tap works on objects of
 * the scene and Press on buttons of the active dialog; both step frames afterwards, so the checks
 * see the outcome. Balances are noted after the map has opened, which keeps anything granted on
 * the way in out of the comparison. Videos and other waits run in loops with an upper limit, so a
 * missing event ends in a failed check.
 */
#include "ads/stand_in_ad_screen.h"
#include "dialogs/chest/chest_card.h"
#include "dialogs/chest/chest_dialog.h"
#include "dialogs/daily_login/daily_login_dialog.h"
#include "dialogs/map/new_levels_dialog.h"
#include "dialogs/rate_us/rate_us_dialog.h"
#include "dialogs/support/support_dialog.h"
#include "dialogs/support/support_service.h"
#include "dialogs/turntable/turntable_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/text_input.h"
#include "engine/localization/localization.h"
#include "engine/platform/external_opener.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/text_field.h"
#include "fixtures/app/app_run_test.h"
#include "map/displays/map_chest_display.h"
#include "map/map_manager.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/chest_helper.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/remote_data_helper.h"
#include "persistence/tables/inventory_item_type.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace app {
namespace {

// Loop limits below are written as 60 * seconds: 60 * 30 frames are 30 seconds of game time.
constexpr float kFrame = 1.0f / 60.0f;
using persistence::InventoryItemType;

// The map as a returning player meets it, its rewards reached by presses on the real dialogs.
class MapRewards : public test::AppRunTest {
protected:
    // The base teardown goes first, so the substitute assets are still in place while it runs.
    // Removing the folder deletes the links in it and not the built assets they point to, and the
    // error code keeps a failed removal from throwing.
    void TearDown() override {
        AppRunTest::TearDown();
        std::error_code error;
        if (!_assets.empty()) std::filesystem::remove_all(_assets, error);
    }

    // Saves levels 1 up to and including the given one. Call it before OpenMap, and in ASSERT-like
    // order with other saved state, since the map is started from what is stored.
    static void Win(int levels) {
        for (int levelNo = 1; levelNo <= levels; ++levelNo)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 2, 2));
    }
    // The default of 150 frames is 2.5 seconds. Dialogs that the map brings up by itself, such as
    // the rating question, are expected to be on top when this returns.
    void OpenMap(int frames = 150) {
        _player->Restart();
        StartAndSettle();
        ASSERT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName);
        _engine->StepFrames(frames, kFrame);  // the map's flow
    }

    // The built assets with every stand-in ad failing to load.
    void FailEveryAd() {
        namespace fs = std::filesystem;
        // Kept before the assets directory is switched below, because the links have to lead to
        // the built files.
        const fs::path built = engine::Paths::AssetsDir();
        // The process id keeps test processes running at the same time out of each other's folder.
        _assets = fs::temp_directory_path() / ("velmora-test-no-ads-" + std::to_string(::getpid()));
        std::error_code error;
        // Clears what an earlier process with the same id may have left, as creating a link over
        // an existing name would throw.
        fs::remove_all(_assets, error);
        fs::create_directories(_assets / "ads");
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            // Only the "ads" folder is replaced, by one holding nothing but the settings written
            // below; the rest is linked and not copied.
            if (entry.path().filename() != "ads")
                fs::create_symlink(entry.path(), _assets / entry.path().filename());
        }
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the engine is pointed at it.
        std::ofstream(_assets / "ads" / "ads_settings.json")
            << R"({"standIn": {"failLoads": true, "adSeconds": 1, "askConsent": false}})";
        engine::Paths::SetAssetsDir(_assets);
    }

    // An empty child taps the object itself. If the target is missing, the failure is recorded and
    // only this helper returns; the test goes on unless the caller checks.
    void Tap(std::string_view object, std::string_view child = {}) {
        const engine::GameObject* target = _engine->Find(object);
        if (target != nullptr && !child.empty()) target = target->FindChild(child);
        ASSERT_NE(target, nullptr) << object;
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(target->transform().Position().XY()));
        _engine->StepFrames(90, kFrame);
    }
    // Callers pass a small frame count when they need to see what is going on shortly after the
    // press, such as a video still playing.
    void Press(std::string_view button, int frames = 90) {
        test::PressDialogButton(button);
        _engine->StepFrames(frames, kFrame);
    }

    // Null when no dialog is up and also when the top one is of another type, so a single assert
    // covers both.
    template <class D>
    static D* Active() {
        return dynamic_cast<D*>(shell::DialogManager::Instance().GetActiveDialog());
    }
    // Returns a copy, so the name stays usable after the dialog is gone.
    static std::string ShownDialog() {
        const shell::Dialog* dialog = shell::DialogManager::Instance().GetActiveDialog();
        return dialog != nullptr ? dialog->gameObject().Name() : "";
    }
    // The generic message on top: its title and message, or empty texts.
    static std::pair<std::string, std::string> Message() {
        // A missing dialog or label gives two empty strings, which lets tests compare the texts
        // directly and fail with a readable difference.
        const auto* dialog = Active<shell::GenericMessageDialog>();
        if (dialog == nullptr || dialog->Title.Get() == nullptr || dialog->Message.Get() == nullptr)
            return {};
        return {dialog->Title->Text(), dialog->Message->Text()};
    }
    static int Owned(InventoryItemType type) {
        return persistence::InventoryHelper::Instance().GetItemAmount(type);
    }
    // The list belongs to a service of the current engine, so it starts empty with a new engine
    // and must be fetched again after _engine is reset. Within one run it keeps growing.
    const std::vector<engine::OpenerCall>& OpenerCalls() {
        return _engine->GetService<engine::ExternalOpener>().Calls();
    }

    // Presses the open chest dialog's chest, waits for every card, and returns what each
    // card shows against the inventory it was granted into.
    void OpenTheChestAndClaim(const std::string& chestName) {
        // The level chest and the star chest share this dialog type; the object's name is what
        // tells them apart.
        auto* chest = Active<dialogs::PlimChestDialog>();
        ASSERT_NE(chest, nullptr) << ShownDialog();
        ASSERT_EQ(ShownDialog(), chestName);
        // The amounts before opening, for the eight item types a card is compared on.
        std::map<InventoryItemType, int> before;
        for (const auto type :
             {InventoryItemType::Coins, InventoryItemType::Rocket, InventoryItemType::Bomb,
              InventoryItemType::DiscoBall, InventoryItemType::Hammer, InventoryItemType::Anvil,
              InventoryItemType::BoxingGlove, InventoryItemType::Dice})
            before[type] = Owned(type);
        Press("OpenButton", 10);
        Press("OpenButton", 10);  // a second press opens nothing more
        // Waits for at most 900 frames, or 15 seconds, until the claim button is switched on.
        for (int frame = 0; frame < 900; ++frame) {
            const engine::GameObject* claim = chest->gameObject().FindChild("ClaimButton");
            if (claim != nullptr && claim->ActiveSelf()) break;
            _engine->Step(kFrame);
        }
        _engine->StepFrames(30, kFrame);
        ASSERT_FALSE(chest->Cards().empty());
        // Counts the item types whose amount changed, not how much was added. With four cards, one
        // of them for lives, three types change and 3 + 1 still reaches 4.
        int granted = 0;
        for (const auto& [type, amount] : before) {
            if (Owned(type) != amount) ++granted;
        }
        // A lives card refills the lives instead of the inventory.
        EXPECT_GE(granted + 1, static_cast<int>(chest->Cards().size()));
        EXPECT_GT(Owned(InventoryItemType::Coins), before[InventoryItemType::Coins])
            << "every chest holds coins";
        // Made while the dialog exists: after the claim the plain pointer may no longer be
        // followed, whereas the handle can still be asked.
        const engine::Handle<dialogs::PlimChestDialog> handle(*chest);
        Press("ClaimButton", 120);
        EXPECT_FALSE(handle.IsAlive()) << "claimed, it closed";
    }

    // Empty unless FailEveryAd ran, and TearDown removes nothing in that case.
    std::filesystem::path _assets;
};

TEST_F(MapRewards, TheDueLevelChestOpensFromItsTapWithItsCardsAndIsClaimedForTheNextTen) {
    // With 19 levels won, level 20 is the next to play and its chest is already due.
    Win(19);
    ASSERT_TRUE(
        persistence::InventoryHelper::Instance().SetItemAmount(InventoryItemType::Dice, 1, false));
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // The display belongs to the map, which stays loaded beneath the dialogs, so this pointer is
    // used again after the claim.
    auto* display = _engine->FindObjectOfType<map::PlimChestDisplay>();
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(display->State(), map::MapChestState::Open) << "due at level 20";
    Tap("LevelChest");
    ASSERT_NO_FATAL_FAILURE(OpenTheChestAndClaim("PlimChestDialog"));
    _engine->StepFrames(120, kFrame);
    EXPECT_EQ(persistence::ChestHelper::Instance().GetCurrentGiftBoxLevel(), 20);
    EXPECT_EQ(display->State(), map::MapChestState::Collect) << "the next one is for level 30";
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    // The helper presses the open button twice, yet the achievement may count a single opening.
    EXPECT_EQ(persistence::AchievementUtils::GetCurAchieveFinish(
                  persistence::AchievementType::Type_Open_Chest),
              1);
}

TEST_F(MapRewards, TwentyStarsOpenTheStarChestFromItsTapAndItsClaimStartsTheCountAgain) {
    Win(16);
    // Exactly the 20 stars the chest asks for, so nothing is left over once they are spent.
    ASSERT_TRUE(persistence::InventoryHelper::Instance().SetItemAmount(InventoryItemType::Stars, 20,
                                                                       false));
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // Other dialogs may come up by themselves with this progress and would take the tap meant for
    // the chest. They are closed through their OkButton until the map is bare.
    while (shell::DialogManager::Instance().AreThereActiveDialogs())
        Press("OkButton");
    auto* display = _engine->FindObjectOfType<map::StarChestDisplay>();
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(display->State(), map::MapChestState::Open);
    Tap("StarChest");
    ASSERT_NO_FATAL_FAILURE(OpenTheChestAndClaim("StarChestDialog"));
    // Opening takes the stars out of the inventory: 20 becomes 0, and the label has to follow.
    EXPECT_EQ(Owned(InventoryItemType::Stars), 0);
    EXPECT_EQ(display->State(), map::MapChestState::Collect);
    EXPECT_EQ(display->CollectedStarCount->Text(), "0/20");
}

TEST_F(MapRewards, AReadyAchievementIsClaimedFromItsRowAndAnUnreadyOneSaysToPlayOn) {
    Win(20);
    using persistence::AchievementType;
    using persistence::AchievementUtils;
    // Records progress equal to the current target, which makes the first tier ready and leaves
    // the second out of reach.
    AchievementUtils::RecordAchieveFinish(
        AchievementType::Type_Stage_Pass,
        AchievementUtils::GetCurrentAchieveTarget(AchievementType::Type_Stage_Pass));
    ASSERT_TRUE(AchievementUtils::isAchieveReadyClaim(AchievementType::Type_Stage_Pass));
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const int coins = Owned(InventoryItemType::Coins);

    Tap("AchievementButton");
    ASSERT_EQ(ShownDialog(), "AchievementDialog");
    Press("Row3/ClaimButton");
    // The message and the balance are checked separately, so that the 20 announced are also the 20
    // granted.
    EXPECT_EQ(Message(), std::make_pair(std::string("Congratulations"), std::string("X20")));
    EXPECT_EQ(Owned(InventoryItemType::Coins), coins + 20);
    EXPECT_EQ(AchievementUtils::GetClaimedTiers(AchievementType::Type_Stage_Pass), 1);
    Press("OkButton");
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());

    Tap("AchievementButton");
    // The same row now stands for the second tier. The total stays at 20 above the start, where a
    // repeated grant would make it 40.
    Press("Row3/ClaimButton");
    EXPECT_EQ(Message().first, "Tips") << "the next tier is not reached";
    EXPECT_EQ(Owned(InventoryItemType::Coins), coins + 20);
    Press("OkButton");
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
}

TEST_F(MapRewards, TheWheelsSpinPlaysTheVideoThenTurnsToItsSegmentAndGrantsItsReward) {
    Win(20);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    Tap("TurnTableButton");
    auto* wheel = Active<dialogs::TurntableDialog>();
    ASSERT_NE(wheel, nullptr);
    const int coins = Owned(InventoryItemType::Coins);
    // Only 10 frames, so the video is still showing when it is looked for.
    Press("SpinButton", 10);
    ASSERT_TRUE(ads::StandInAdPanel::AnyShowing()) << "below level 30 the spin costs a video";
    // Ends as soon as the wheel starts to turn, or after 30 seconds without it.
    for (int frame = 0; frame < 60 * 30 && !wheel->ClaimStarted(); ++frame)
        _engine->Step(kFrame);
    ASSERT_TRUE(wheel->ClaimStarted()) << "watched to its end, the wheel turns";
    Press("SpinButton", 1);  // a press while it turns starts nothing more
    // Read while the wheel is still there, since the dialog closes itself before the message. It
    // is taken after the extra press, so it is the segment in force from then on.
    const int segment = wheel->Index();
    // Used only to compare addresses in the loop below and never followed, because the dialog goes
    // away during that loop.
    const dialogs::TurntableDialog* spinning = wheel;
    for (int frame = 0; frame < 60 * 20 && Active<dialogs::TurntableDialog>() == spinning; ++frame)
        _engine->Step(kFrame);
    _engine->StepFrames(90, kFrame);
    EXPECT_EQ(Message().first, "Congratulations");
    // Segment 5 is the coin segment and pays from 20 to 49: starting at 100, the balance ends
    // between 120 and 149. The other segments must leave the coins alone and announce a single
    // item.
    if (segment == 5) {
        EXPECT_GE(Owned(InventoryItemType::Coins), coins + 20);
        EXPECT_LE(Owned(InventoryItemType::Coins), coins + 49);
    } else {
        EXPECT_EQ(Owned(InventoryItemType::Coins), coins) << "segment " << segment;
        EXPECT_EQ(Message().second, "x1");
    }
    Press("OkButton");
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs())
        << "the wheel went before its message: " << ShownDialog();
}

TEST_F(MapRewards, TheDailyClaimButtonGrantsTodaysStepOnceAndSaysComeBackTheSameDay) {
    Win(2);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const int coins = Owned(InventoryItemType::Coins);
    Tap("DailyLoginButton");
    ASSERT_EQ(ShownDialog(), "DailyLoginDialog");
    Press("ClaimButton");
    EXPECT_EQ(Message(), std::make_pair(std::string("Congratulations"), std::string("x100")));
    EXPECT_EQ(Owned(InventoryItemType::Coins), coins + 100) << "day one: 100 coins";
    // The stored step has moved on to 1, so the claim is remembered outside the dialog.
    EXPECT_EQ(engine::Preferences::Instance().GetInt(dialogs::DailyLoginDialog::kIndexKey), 1);
    Press("OkButton");

    Tap("DailyLoginButton");
    ASSERT_EQ(ShownDialog(), "DailyLoginDialog");
    // A second claim on the same day closes the dialog without a message, and the coins stay at
    // 100 above the start instead of 200.
    Press("ClaimButton");
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs()) << "nothing today";
    EXPECT_EQ(Owned(InventoryItemType::Coins), coins + 100);
}

TEST_F(MapRewards, TheRatingQuestionsRateButtonOpensTheStorePageAndItsCloseAsksAgainLater) {
    // Both answers are tried from the same starting point, each in a run of its own.
    for (const bool rate : {true, false}) {
        SCOPED_TRACE(rate ? "rated" : "closed");
        // The engine goes before the statics and the stored answers do. Without deleting both
        // keys, the answer given in the first pass would decide whether the second is asked at
        // all.
        _engine.reset();
        ResetRunStatics();
        persistence::SimpleDbPropertyDao::Instance().DeleteByKey(dialogs::RateUsDialog::KeyRateUs);
        persistence::SimpleDbPropertyDao::Instance().DeleteByKey(
            dialogs::RateUsDialog::KeyRateLevel);
        Win(10);
        ASSERT_NO_FATAL_FAILURE(OpenMap());
        ASSERT_EQ(ShownDialog(), "RateUsDialog") << "level 10 won asks for a rating";
        Press(rate ? "RateButton" : "CloseButton");
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
        // The calls are those of this pass's engine, so the page opened in the first pass does not
        // count in the second.
        ASSERT_EQ(OpenerCalls().size(), rate ? 1u : 0u);
        if (rate) {
            EXPECT_EQ(OpenerCalls().front().arguments,
                      std::vector<std::string>{
                          "https://store.example.com/store/apps/details?id=com.velmora.game"});
        }
        // Only a rating leaves the key behind. Closing stores nothing under it, which is why level
        // 26 may ask again.
        EXPECT_EQ(persistence::SimpleDbPropertyDao::Instance()
                      .FindValueByKey(dialogs::RateUsDialog::KeyRateUs)
                      .has_value(),
                  rate);
        EXPECT_EQ(dialogs::RateUsDialog::ShouldDisplayRateUsForLevel(26), !rate)
            << "closed, it asks again at the next rating level";
    }
}

TEST_F(MapRewards, PastTheLastLevelTheNewLevelsNoticesButtonOpensTheStorePage) {
    Win(map::MapManager::TOTAL_LEVEL_COUNT);
    // This stored server maximum is what sets the test apart from the next one, which has the same
    // wins without it and gets a different notice.
    ASSERT_TRUE(persistence::SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey(
        persistence::RemoteDataHelper::kServerMaxLevelKey, "452"));
    // Done after the write and before the map opens, so that a helper made earlier does not go on
    // with what it had read before.
    persistence::RemoteDataHelper::ResetInstance();
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_NE(Active<dialogs::NewLevelsDialog>(), nullptr) << ShownDialog();
    Press("OkButton");
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    ASSERT_EQ(OpenerCalls().size(), 1u);
    EXPECT_EQ(OpenerCalls().front().program, engine::ExternalOpener::kProgram);

    // The big button past the last level brings the notice back.
    Tap("LevelButton");
    ASSERT_NE(Active<dialogs::NewLevelsDialog>(), nullptr) << ShownDialog();
    Press("OkButton");
    // The list of calls grows within a run: one from the notice at the start and one from this
    // press.
    EXPECT_EQ(OpenerCalls().size(), 2u);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
}

TEST_F(MapRewards, PastTheLastLevelWithNoNewerLevelsTheNoticeAndTheBigButtonSayMoreAreComing) {
    Win(map::MapManager::TOTAL_LEVEL_COUNT);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // The notice comes up by itself when the map opens; the big button then has to bring up the
    // same one.
    EXPECT_EQ(Message().first, "You did it!") << ShownDialog();
    Press("OkButton");
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    Tap("LevelButton");
    EXPECT_EQ(Message().first, "You did it!") << ShownDialog();
    Press("OkButton");
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    EXPECT_TRUE(OpenerCalls().empty()) << "no store page for levels that do not exist yet";
}

TEST_F(MapRewards, TheSettingsSupportFormTypedAndSentWritesItsTicketToTheOutbox) {
    Win(3);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    Tap("SettingsButton");
    ASSERT_EQ(ShownDialog(), "SettingsDialog");
    Press("SupportButton");
    auto* form = Active<dialogs::SupportDialog>();
    ASSERT_NE(form, nullptr) << ShownDialog();
    // Each field is tapped before its text is typed, with a few frames between, so that the typing
    // goes to that field and not to the other.
    for (const auto& [field, text] : {std::pair{form->EmailInput.Get(), "player@example.com"},
                                      std::pair{form->MessageInput.Get(), "The wheel stopped"}}) {
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(field->transform().Position().XY()));
        _engine->StepFrames(4, kFrame);
        engine::TextInput::ScriptType(text);
        _engine->StepFrames(4, kFrame);
    }
    // Checked with both fields filled, since a disabled button would only show up later as a
    // missing answer.
    ASSERT_TRUE(form->SendButtonEnabled());
    Press("SendButton", 10);
    // The answer arrives some time after the press, so the loop waits up to 25 seconds for a
    // message to replace the form.
    for (int frame = 0; frame < 60 * 25 && Active<shell::GenericMessageDialog>() == nullptr;
         ++frame)
        _engine->Step(kFrame);
    _engine->StepFrames(60, kFrame);
    EXPECT_EQ(Message().first, engine::Localization::Text("SupportSuccess_Title"));
    // The ticket is looked for under the data directory, and as the first one written it carries
    // the number 1.
    const std::filesystem::path outbox =
        engine::Paths::DataDir() / dialogs::OutboxSupportService::kOutboxFolder;
    ASSERT_TRUE(std::filesystem::exists(outbox / "ticket-1.json"));
    std::ifstream ticket(outbox / "ticket-1.json");
    const std::string text((std::istreambuf_iterator<char>(ticket)), {});
    // Looks for the typed texts only, so other contents of the ticket may change without touching
    // this test.
    EXPECT_NE(text.find("player@example.com"), std::string::npos);
    EXPECT_NE(text.find("The wheel stopped"), std::string::npos);
    Press("OkButton");
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs()) << ShownDialog();
}

TEST_F(MapRewards, TheLivesPlusSellsARefillForCoinsOrGivesOneForAVideo) {
    Win(3);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    persistence::LifeStatusHelper& lives = persistence::LifeStatusHelper::Instance();
    const auto livesCount = [&lives] { return lives.CurrentLifeData().LivesCount; };
    // Both ways of refilling run on one open map, so each pass sets the coins back to 500 and the
    // lives to none.
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "coins");
        ASSERT_TRUE(persistence::InventoryHelper::Instance().SetItemAmount(InventoryItemType::Coins,
                                                                           500, false));
        // UseLife reports false once there is no life to take, which ends the loop with the count
        // at zero.
        while (lives.UseLife()) {
        }
        _engine->StepFrames(70, kFrame);  // the display counts once a second
        Tap("Lives", "Add");
        ASSERT_EQ(ShownDialog(), "NoLivesLeftDialog");
        // Ten frames are short enough to find the video still playing; the purchase gets its
        // longer wait in the branch below.
        Press(video ? "VideoButton" : "BuyButton", 10);
        if (video) {
            ASSERT_TRUE(ads::StandInAdPanel::AnyShowing());
            // Relies on the count being zero at the start: the first life to arrive ends the loop.
            for (int frame = 0; frame < 60 * 30 && livesCount() == 0; ++frame)
                _engine->Step(kFrame);
            _engine->StepFrames(90, kFrame);
        } else {
            _engine->StepFrames(90, kFrame);
        }
        EXPECT_EQ(livesCount(), persistence::LifeStatusHelper::MaximumLifes);
        // Paying takes 500 down to 300, while the video leaves the 500 untouched.
        EXPECT_EQ(Owned(InventoryItemType::Coins), video ? 500 : 300) << "a refill costs 200";
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs()) << ShownDialog();
    }
}

TEST_F(MapRewards, WithNoVideoToShowTheVideoButtonsSayItIsLoadingAndGrantNothing) {
    // Comes before OpenMap, so that the engine started there already reads the substitute ad
    // settings.
    FailEveryAd();
    Win(20);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const int coins = Owned(InventoryItemType::Coins);
    // Two different dialogs that offer a video, each with the button that asks for it.
    const struct {
        std::string_view object, child, dialog, button;
    } cases[] = {
        {"TurnTableButton", "", "TurntableDialog", "SpinButton"},
        {"Coins", "Add", "BuyCoinsDialog", "Row0/Button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        Tap(c.object, c.child);
        ASSERT_EQ(ShownDialog(), c.dialog);
        Press(c.button);
        EXPECT_FALSE(ads::StandInAdPanel::AnyShowing());
        EXPECT_EQ(Message(), std::make_pair(std::string("Tips"),
                                            std::string("Video is Loading,Please try it later!")));
        // Closes the message alone; the dialog beneath must still be there so the player can try
        // again.
        Press("OkButton");
        EXPECT_EQ(ShownDialog(), c.dialog) << "back to the dialog that asked";
        // Closes the asking dialog as well, leaving the map bare for the next case.
        engine::Input::ScriptBackKey();
        _engine->StepFrames(90, kFrame);
        EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs())
            << ShownDialog() << Message().first << Message().second;
    }
    // Checked once after both cases, so a grant by either of them shows up here.
    EXPECT_EQ(Owned(InventoryItemType::Coins), coins);
}

}  // namespace
}  // namespace app
