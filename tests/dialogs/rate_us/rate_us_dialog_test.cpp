/*
 * Tests when the player is asked to rate the game and what the two ways out of that dialog do. The
 * rule reads two stored texts, the rating and the last level shown, so the tests write those keys,
 * ask the rule and read the keys back. The dialog tests open the map first, press real buttons by
 * name and then look at the opener's calls, the stored rating and the rule again.
 */
#include "dialogs/rate_us/rate_us_dialog.h"

#include "engine/platform/external_opener.h"
#include "fixtures/dialogs/map_header_scene.h"
#include "persistence/tables/simple_db_property_dao.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dialogs {
namespace {

persistence::SimpleDbPropertyDao& Dao() {
    return persistence::SimpleDbPropertyDao::Instance();
}

// A null value stores nothing, so the key stays missing. That differs from "", which creates the
// key with an empty text and leads to another answer of the rule.
void Store(std::string_view key, const char* value) {
    if (value == nullptr) return;
    ASSERT_TRUE(Dao().UpdateOrCreateValueByKey(key, value));
}

struct RuleCase {
    const char* name;
    const char* rated;        // "Key_Rate_Us", none: missing
    const char* storedLevel;  // "Key_Rate_Level", none: missing
    int level;
    bool shown;
};

class RateUs : public test::MapHeaderScene {};

// A level is shown if it is on the list, no rating is stored and the last level shown is missing
// or lower: 26 after "10" passes, 26 after "26" does not. A stored text that is not entirely a
// number blocks the dialog. "10x" must not be read as 10, since 10 is below 26 and the dialog
// would show.
TEST_F(RateUs, TheRuleFollowsTheListTheLastLevelShownAndTheRating) {
    const RuleCase cases[] = {
        {"the first listed level on a new player", nullptr, nullptr, 10, true},
        {"26 after 10", nullptr, "10", 26, true},
        {"26 again", nullptr, "26", 26, false},
        {"a level below the one stored", nullptr, "45", 26, false},
        {"27 is not listed", nullptr, nullptr, 27, false},
        {"27 after 26", nullptr, "26", 27, false},
        {"after rating", "1", "10", 26, false},
        {"after rating on a new player", "1", nullptr, 10, false},
        {"an unparsable stored level", nullptr, "ten", 26, false},
        {"a stored level with junk after it", nullptr, "10x", 26, false},
        {"an empty stored level", nullptr, "", 26, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys go first, because a row with a null value writes nothing and would otherwise
        // inherit the text of the row before.
        Dao().RemoveKey(RateUsDialog::KeyRateUs);
        Dao().RemoveKey(RateUsDialog::KeyRateLevel);
        Store(RateUsDialog::KeyRateUs, c.rated);
        Store(RateUsDialog::KeyRateLevel, c.storedLevel);
        EXPECT_EQ(RateUsDialog::ShouldDisplayRateUsForLevel(c.level), c.shown);
    }
}

TEST_F(RateUs, OnlyAListedLevelIsRecordedAsShown) {
    Store(RateUsDialog::KeyRateLevel, "10");
    ASSERT_TRUE(RateUsDialog::ShouldDisplayRateUsForLevel(26));
    RateUsDialog::RateUsDisplayedForLevel(26);
    EXPECT_EQ(Dao().FindValueByKey(RateUsDialog::KeyRateLevel), "26");
    EXPECT_FALSE(RateUsDialog::ShouldDisplayRateUsForLevel(26));
    // 27 is not on the list, so the stored 26 must stay. Only the stored text can show this, as 45
    // would be allowed after 27 too.
    RateUsDialog::RateUsDisplayedForLevel(27);
    EXPECT_EQ(Dao().FindValueByKey(RateUsDialog::KeyRateLevel), "26");
    EXPECT_TRUE(RateUsDialog::ShouldDisplayRateUsForLevel(45));
}

TEST_F(RateUs, RatingOpensTheStorePageEndsTheAskingAndRunsTheCloseAction) {
    OpenMap();
    int closed = 0;
    // The close action is attached in runBeforePlayIn, before the dialog starts to come in. The
    // cast relies on this call showing a RateUsDialog.
    auto* dialog = shell::DialogManager::Instance().ShowDialog<RateUsDialog>(
        shell::DialogName::RateUsDialog, {.runBeforePlayIn = [&closed](shell::Dialog& shown) {
            static_cast<RateUsDialog&>(shown).OnClose = [&closed] { ++closed; };
        }});
    ASSERT_NE(dialog, nullptr);
    _engine->StepFrames(60, kFrame);
    test::PressDialogButton("RateButton");
    _engine->StepFrames(60, kFrame);

    const auto& calls = _engine->GetService<engine::ExternalOpener>().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().program, "xdg-open");
    ASSERT_EQ(calls.front().arguments.size(), 1u);
    EXPECT_EQ(calls.front().arguments.front(),
              "https://store.example.com/store/apps/details?id=com.velmora.game");
    EXPECT_EQ(Dao().FindValueByKey(RateUsDialog::KeyRateUs), "1");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    // Walks the whole list: with a rating stored, not even levels above the last one shown bring
    // the dialog back.
    for (const int level : RateUsDialog::RateLevels)
        EXPECT_FALSE(RateUsDialog::ShouldDisplayRateUsForLevel(level)) << level;
}

TEST_F(RateUs, ClosingWithoutRatingOpensNothingAndAsksAgainLater) {
    OpenMap();
    // Records level 10 by hand, so that the last check asks about the next step, 26 after 10, with
    // no rating stored.
    RateUsDialog::RateUsDisplayedForLevel(10);
    ASSERT_NE(
        shell::DialogManager::Instance().ShowDialog<RateUsDialog>(shell::DialogName::RateUsDialog),
        nullptr);
    _engine->StepFrames(60, kFrame);
    test::PressDialogButton("CloseButton");
    _engine->StepFrames(60, kFrame);
    EXPECT_FALSE(shell::DialogManager::Instance().AreThereActiveDialogs());
    EXPECT_TRUE(_engine->GetService<engine::ExternalOpener>().Calls().empty());
    EXPECT_TRUE(RateUsDialog::ShouldDisplayRateUsForLevel(26));
}

}  // namespace
}  // namespace dialogs
