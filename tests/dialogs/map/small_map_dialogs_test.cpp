/*
 * Opens the map's small dialogs the way a player does, by tapping header buttons and then objects
 * inside the dialog, and checks their texts, their saved effects and what they leave behind. The
 * fixture's helpers turn a name or path into an object, tap its position and step frames so the
 * result is in place before it is read. Player data and some statics outlive a dialog and even an
 * engine, which is why tests reset or reread them on purpose.
 */
#include "dialogs/map/booster_unlocked_dialog.h"
#include "dialogs/map/chest_info_dialog.h"
#include "dialogs/map/new_levels_dialog.h"
#include "dialogs/map/settings_dialog.h"
#include "dialogs/support/support_dialog.h"
#include "dialogs/support/support_service.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio.h"
#include "engine/input/text_input.h"
#include "engine/localization/localization.h"
#include "engine/platform/external_opener.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "fixtures/dialogs/map_header_scene.h"
#include "fixtures/engine/audio_calls.h"
#include "map/map_manager.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "persistence/player/remote_data_helper.h"
#include "persistence/player/user_settings.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/dialog_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace dialogs {
namespace {

using persistence::InventoryItemType;

class SmallMapDialogs : public test::MapHeaderScene {
protected:
    // Saves levels 1 to `levels` in order. It returns void because the ASSERT macros need that; a
    // failed save leaves this helper, not the calling test.
    static void Win(int levels) {
        for (int levelNo = 1; levelNo <= levels; ++levelNo)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 3, 2));
    }
    // A new run of the game on the same player's files, back on the map.
    void Restart() {
        // The order matters: dialogs go while their engine still exists, and the old engine goes
        // before the new one is made. Assigning make_unique directly would build the second engine
        // while the first was still alive.
        shell::DialogManager::Instance().ClearAll();
        _engine.reset();
        _player->Restart();
        ResetRunStatics();
        engine::Input::Reset();
        _engine = std::make_unique<engine::Engine>();
        // The registration belonged to the engine just dropped, so the scene has to be registered
        // again before OpenMap. Pointers to dialogs or map objects from before the restart are
        // dead from here on.
        _engine->RegisterScene(std::string(kScene), [] { map::BuildMapScene({}); });
        OpenMap();
    }
    template <class T>
    static T* Active() {
        // Null when no dialog is up, and also when the one on top is of another type.
        return dynamic_cast<T*>(shell::DialogManager::Instance().GetActiveDialog());
    }
    static bool Shown(const engine::Handle<engine::SpriteRenderer>& marker) {
        // A marker that does not exist counts as not shown, and so does one whose parent is
        // switched off.
        return marker.Get() != nullptr && marker->gameObject().ActiveInHierarchy();
    }
    // A press on the dialog's object at `path` ("Music/MusicSwitch"), then half a second.
    void PressOnDialog(std::string_view path) {
        const shell::Dialog* dialog = shell::DialogManager::Instance().GetActiveDialog();
        ASSERT_NE(dialog, nullptr);
        const engine::GameObject* object = &dialog->gameObject();
        // Walks down one name at a time. For "Music/MusicSwitch" the first slash is at 5, giving
        // "Music" and start 6; then no slash is found, min turns that into the length 17, giving
        // "MusicSwitch" and start 18, which ends the loop. A name that is not found leaves null
        // and ends it too.
        for (std::size_t start = 0; object != nullptr && start <= path.size();) {
            const std::size_t slash = std::min(path.find('/', start), path.size());
            object = object->FindChild(path.substr(start, slash - start));
            start = slash + 1;
        }
        ASSERT_NE(object, nullptr) << path;
        Tap(object->transform().Position(), 30);
    }
    static std::string Message(const ChestInfoDialog& dialog) {
        // A dialog without a message label gives an empty text, so a comparison fails with a
        // readable difference instead of a crash.
        return dialog.MessageText.Get() != nullptr ? dialog.MessageText->Text() : "";
    }
    [[nodiscard]] const std::vector<engine::OpenerCall>& OpenerCalls() {
        return _engine->GetService<engine::ExternalOpener>().Calls();
    }
};

TEST_F(SmallMapDialogs, TheGearsSwitchesHoldAcrossARestart) {
    // Both switches are set on first, so that the first press on either is known to turn it off.
    persistence::UserSettings::Instance().SetMusicEnabled(true);
    persistence::UserSettings::Instance().SetFxEnabled(true);
    OpenMap();
    auto* settings = TapAndGet<SettingsDialog>("SettingsButton");
    ASSERT_NE(settings, nullptr);
    // The markers stand for "off": they are hidden while the setting is on.
    EXPECT_FALSE(Shown(settings->AudioDisabled));
    EXPECT_FALSE(Shown(settings->FxDisabled));

    PressOnDialog("Music/MusicSwitch");
    // The saved setting and the running audio are checked apart, since one could change without
    // the other.
    EXPECT_FALSE(persistence::UserSettings::Instance().IsMusicEnabled());
    EXPECT_FALSE(shell::AudioManager::MusicEnabled()) << "applied at once";
    EXPECT_TRUE(Shown(settings->AudioDisabled));
    // Pressing one switch must leave the other alone.
    EXPECT_FALSE(Shown(settings->FxDisabled));
    PressOnDialog("Sound/SoundSwitch");
    EXPECT_TRUE(Shown(settings->FxDisabled));
    PressOnDialog("Sound/SoundSwitch");
    EXPECT_FALSE(Shown(settings->FxDisabled)) << "a second press restores the switch";
    EXPECT_TRUE(persistence::UserSettings::Instance().IsFxEnabled());

    Restart();
    // Fetched again, because the dialog from before the restart went with its engine. Music was
    // left off and effects on, so a restart that lost the settings or mixed up the two would show.
    settings = TapAndGet<SettingsDialog>("SettingsButton");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(Shown(settings->AudioDisabled)) << "music stays off in the next run";
    EXPECT_FALSE(Shown(settings->FxDisabled));
    EXPECT_FALSE(persistence::UserSettings::Instance().IsMusicEnabled());
}

// The player writes to support from the map's settings: the ticket lands in the outbox, the
// form and the settings under it go, and a thank-you stands on the map.
TEST_F(SmallMapDialogs, TheSettingsSupportButtonSendsATicketToTheOutbox) {
    OpenMap();
    ASSERT_NE(TapAndGet<SettingsDialog>("SettingsButton"), nullptr);
    PressOnDialog("SupportButton");
    _engine->StepFrames(60, kFrame);
    auto* form = Active<SupportDialog>();
    ASSERT_NE(form, nullptr);
    // Sending is off on the blank form and on once both fields are filled.
    EXPECT_FALSE(form->SendButtonEnabled());
    // The press gives the field the focus; typed text goes to the focused field, so each press has
    // to come before its text.
    PressOnDialog("EmailInput");
    engine::TextInput::ScriptType("Player@Example.com");
    _engine->StepFrames(2, kFrame);
    PressOnDialog("MessageInput");
    engine::TextInput::ScriptType("Thanks for the game");
    _engine->StepFrames(2, kFrame);
    EXPECT_TRUE(form->SendButtonEnabled());
    PressOnDialog("SendButton");
    // Two seconds, enough for the form and the settings to leave and the thank-you to come in.
    _engine->StepFrames(120, kFrame);

    EXPECT_EQ(MessageTitle(), engine::Localization::Text("SupportSuccess_Title"));
    // The settings dialog had been waiting under the form; a count of 0 means it will not come
    // back when the thank-you is closed.
    EXPECT_EQ(shell::DialogManager::Instance().WaitingCount(), 0) << "the settings went too";
    // Read from disk and not from the service, so the test covers the writing as well. The first
    // ticket of a player gets the number 1.
    const auto ticket = engine::ReadFile(engine::Paths::DataDir() /
                                         OutboxSupportService::kOutboxFolder / "ticket-1.json");
    ASSERT_TRUE(ticket.has_value());
    EXPECT_NE(ticket->find("Thanks for the game"), std::string::npos);
}

TEST_F(SmallMapDialogs, AClosedChestTellsWhatOpensIt) {
    // Fifteen wins leave the level chest short of its mark, level 20, so a tap explains the chest
    // instead of opening it.
    Win(15);
    OpenMap();
    auto* level = TapAndGet<ChestInfoDialog>("LevelChest");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Message(*level), "Reach level 20\nto open this chest!");
    // Both chests use the same dialog class; the object's name and the text tell which of the two
    // was opened.
    EXPECT_EQ(level->gameObject().Name(), "ChestInfoDialog");
    level->Close();
    // The first dialog has to be gone before the next tap, which is meant for the map beneath it.
    _engine->StepFrames(60, kFrame);

    auto* stars = TapAndGet<ChestInfoDialog>("StarChest");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(Message(*stars), "Collect 20 stars\nto open this chest!");
    EXPECT_EQ(stars->gameObject().Name(), "StarChestInfoDialog");
}

TEST_F(SmallMapDialogs, PastTheLastLevelTheButtonTellsOfNewOrMoreLevels) {
    const struct {
        const char* name;
        // Null stores nothing. That row has to come first, because a stored value stays for the
        // rows after it.
        const char* serverMaxLevel;
        const char* title;
    } cases[] = {
        {"no more levels anywhere", nullptr, "You did it!"},
        {"the server knows of more", "500", "New levels!"},
    };
    Win(map::MapManager::TOTAL_LEVEL_COUNT);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.serverMaxLevel != nullptr) {
            ASSERT_TRUE(persistence::SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey(
                persistence::RemoteDataHelper::kServerMaxLevelKey, c.serverMaxLevel));
        }
        // Makes the helper start afresh, so that it does not answer from what it read in the row
        // before.
        persistence::RemoteDataHelper::ResetInstance();
        OpenMap();
        Tap(_engine->Find("LevelButton")->transform().Position(), 30);
        EXPECT_EQ(MessageTitle(), c.title);
    }
}

TEST_F(SmallMapDialogs, TheNewLevelsNoticeOpensTheStorePageToUpdate) {
    Win(map::MapManager::TOTAL_LEVEL_COUNT);
    ASSERT_TRUE(persistence::SimpleDbPropertyDao::Instance().UpdateOrCreateValueByKey(
        persistence::RemoteDataHelper::kServerMaxLevelKey, "500"));
    persistence::RemoteDataHelper::ResetInstance();
    OpenMap();
    auto* notice = TapAndGet<NewLevelsDialog>("LevelButton");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->OkLabel->Text(), "Update");
    // Showing the notice must not open anything; the store page waits for the button.
    EXPECT_TRUE(OpenerCalls().empty());
    PressOnDialog("OkButton");
    _engine->StepFrames(30, kFrame);
    // Exactly one call: a button that fired twice would open the page twice.
    ASSERT_EQ(OpenerCalls().size(), 1u);
    EXPECT_EQ(OpenerCalls().front().arguments,
              std::vector<std::string>{
                  "https://store.example.com/store/apps/details?id=com.velmora.game"});
    // The notice closes itself after opening the page, and nothing is left waiting beneath it.
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
}

TEST_F(SmallMapDialogs, TheBoosterNoticeNamesTheBoosterAndPlaysItsJingleOverTheSong) {
    const struct {
        InventoryItemType type;
        const char* title;
        const char* description;
        // The size at which the booster's picture is shown, which differs from booster to booster.
        float scale;
    } cases[] = {
        {InventoryItemType::Hammer, "Hammer", "Smash any one item\non the board.", 1.352f},
        {InventoryItemType::Anvil, "Anvil", "Crush a whole column\nfrom the top.", 1.26f},
        {InventoryItemType::BoxingGlove, "Boxing Glove", "Punch through a whole row.", 1.6f},
        {InventoryItemType::Dice, "Shuffle", "Mix up every cube\non the board.", 1.11f},
        {InventoryItemType::Rocket, "Rocket", "Buy Rocket", 2.0f},
    };
    // The song is chosen before the map opens, so that there is music the notice could interrupt.
    shell::AudioManager::SetSceneSong(shell::AudioManager::MapLevelMenu);
    shell::AudioManager::Create({.fxEnabled = true, .musicEnabled = true});
    OpenMap();
    const auto& sink =
        dynamic_cast<engine::NullAudio&>(_engine->GetService<engine::AudioService>().Backend());
    // Without a playing song the later check that nothing stopped it would prove nothing.
    ASSERT_FALSE(test::PlayedClips(sink, "music").empty()) << "the map's song plays";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The sink keeps its calls across the loop, so both counts are taken before the notice and
        // compared with those after it: one more jingle, no more stops.
        const auto jingles = std::ranges::count(test::PlayedClips(sink, "effect"),
                                                std::string("StingerBoosterUnlocked"));
        const auto stops = std::ranges::count(sink.Calls(), std::string("stop music"),
                                              &engine::NullAudio::Call::what);
        int closed = 0;
        auto* notice = shell::DialogManager::Instance().ShowDialog<BoosterUnlockedDialog>(
            shell::DialogName::BoosterUnlockedDialog,
            {.runBeforePlayIn = [&](shell::Dialog& shown) {
                static_cast<BoosterUnlockedDialog&>(shown).SetResourceItem(c.type,
                                                                           [&closed] { ++closed; });
            }});
        ASSERT_NE(notice, nullptr);
        _engine->StepFrames(60, kFrame);
        EXPECT_EQ(notice->TitleText->Text(), c.title);
        EXPECT_EQ(notice->DescriptionText->Text(), c.description);
        EXPECT_FLOAT_EQ(notice->InventoryItemImage->transform().LocalScale().x, c.scale);
        EXPECT_EQ(std::ranges::count(test::PlayedClips(sink, "effect"),
                                     std::string("StingerBoosterUnlocked")),
                  jingles + 1);
        EXPECT_EQ(std::ranges::count(sink.Calls(), std::string("stop music"),
                                     &engine::NullAudio::Call::what),
                  stops)
            << "the song plays on";
        // A whole second after showing, the action has not run: it belongs to the close and not to
        // the opening.
        EXPECT_EQ(closed, 0);
        PressOnDialog("OkButton");
        _engine->StepFrames(30, kFrame);
        EXPECT_EQ(closed, 1) << "the close action runs once it has closed";
    }
    // The song and the audio settings are static and would otherwise reach into the tests that
    // follow.
    shell::AudioManager::ResetStatics();
}

TEST_F(SmallMapDialogs, EveryButtonOnTheMapOpensADialogOfItsOwn) {
    const struct {
        const char* button;  // a path from the map's header
        const char* dialog;
    } cases[] = {
        {"SettingsButton", "SettingsDialog"},     {"AchievementButton", "AchievementDialog"},
        {"DailyLoginButton", "DailyLoginDialog"}, {"TurnTableButton", "TurntableDialog"},
        {"LevelChest", "ChestInfoDialog"},        {"StarChest", "StarChestInfoDialog"},
        {"Coins/Add", "BuyCoinsDialog"},          {"Lives/Add", "NoLivesLeftDialog"},
    };
    Win(15);
    persistence::InventoryHelper::Instance().SetInitialValues();  // 300 coins, 5 lives
    // After SetInitialValues, which would put the count back to 5. One life fewer leaves 4, so the
    // lives are not full when their add button is pressed.
    ASSERT_TRUE(persistence::LifeStatusHelper::Instance().UseLife());
    OpenMap();
    // Found once for the whole loop: the map is not reopened between cases, and ClearAll takes
    // away just the dialogs.
    const engine::GameObject* header = _engine->Find("TopContainer");
    ASSERT_NE(header, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const engine::GameObject* button = header;
        std::string_view path = c.button;
        // The same walk as in PressOnDialog, but from the map's header: "Coins/Add" gives "Coins"
        // up to the slash at 5, then "Add" from 6 to 9, and start 10 ends it.
        for (std::size_t start = 0; button != nullptr && start <= path.size();) {
            const std::size_t slash = std::min(path.find('/', start), path.size());
            button = button->FindChild(path.substr(start, slash - start));
            start = slash + 1;
        }
        ASSERT_NE(button, nullptr);
        Tap(button->transform().Position());
        const shell::Dialog* shown = shell::DialogManager::Instance().GetActiveDialog();
        ASSERT_NE(shown, nullptr);
        // Compared by object name and not by type, since the two chests share one dialog class.
        EXPECT_EQ(shown->gameObject().Name(), c.dialog);
        // Clears at once and runs no close action, so that nothing a dialog does on leaving can
        // cover the next button.
        shell::DialogManager::Instance().ClearAll();
        _engine->StepFrames(10, kFrame);
    }
}

}  // namespace
}  // namespace dialogs
