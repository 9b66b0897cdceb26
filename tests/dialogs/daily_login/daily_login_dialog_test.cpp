/*
 * Checks the daily login reward twice: first as a pure function from stored day, stored step and
 * today to the state of the dialog, then through the map's gift button with real grants. The
 * second part runs on a manual clock, which the tests move by days, while the step reached is read
 * back from the preferences. OpenAndClaim makes one full visit and returns the title of the
 * message that follows, so an empty title means that the day paid nothing.
 */
#include "dialogs/daily_login/daily_login_dialog.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/storage/preferences.h"
#include "engine/time/wall_clock.h"
#include "fixtures/dialogs/map_header_scene.h"
#include "map/scene/map_scene.h"
#include "persistence/player/inventory_helper.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace dialogs {
namespace {

using persistence::InventoryItemType;
using namespace std::chrono;

// Noon of a day, so that any local time zone keeps it the same day of the month.
sys_time<hours> Noon(year_month_day day) {
    return sys_days(day) + hours(12);
}

// The first three numbers are the input, the last three the expected opening. A stored day of 0
// stands for a player who has not claimed yet.
struct OpeningCase {
    const char* name;
    int storedDay;
    int storedIndex;
    int today;
    bool allowed;
    int claimIndex;
    int checks;
};

TEST(DailyLogin, OpeningRules) {
    // Days are compared for equality only, so the same number blocks a claim and a different one
    // allows it. A stored step of 7 restarts at 0 on another day, yet on its own day it stays 7
    // with 6 checks. Steps outside 0 to 7 count as 0.
    const OpeningCase cases[] = {
        {"first run", 0, 0, 5, true, 0, 0},
        {"same day", 5, 3, 5, false, 3, 3},
        {"next day", 5, 3, 6, true, 3, 3},
        {"same day of the next month", 5, 2, 5, false, 2, 2},
        {"the day after step 7 starts again", 5, 7, 6, true, 0, 0},
        {"the day of step 7 keeps its marks", 5, 7, 5, false, 7, 6},
        {"stored index 9 counts as 0", 5, 9, 6, true, 0, 0},
        {"stored index -1 counts as 0", 5, -1, 6, true, 0, 0},
    };
    for (const OpeningCase& c : cases) {
        const DailyLoginOpening opening = OpenDailyLogin(c.storedDay, c.storedIndex, c.today);
        EXPECT_EQ(opening.enableClaimReward, c.allowed) << c.name;
        EXPECT_EQ(opening.claimIndex, c.claimIndex) << c.name;
        EXPECT_EQ(opening.checks, c.checks) << c.name;
    }
}

// The map scene, whose gift button opens the dialog, on a manual calendar.
class DailyLoginFromMap : public test::MapHeaderScene {
protected:
    void SetUp() override {
        MapHeaderScene::SetUp();
        // The clock is in place before the map opens, so nothing in the scene sees the real date.
        // SetClock takes ownership, and the raw pointer is kept so that tests can still move the
        // time.
        auto clock = std::make_unique<engine::ManualWallClock>(Noon(2026y / March / 5));
        _clock = clock.get();
        engine::SetClock(std::move(clock));
        OpenMap();
    }
    void TearDown() override {
        MapHeaderScene::TearDown();
        // The scene goes first, while the manual clock still exists. After this call _clock points
        // to nothing usable.
        engine::SetClock(nullptr);
    }
    // Opens the dialog from the map and closes it by its button; the title of what follows.
    std::string OpenAndClaim() {
        auto* dialog = TapAndGet<DailyLoginDialog>("DailyLoginButton");
        if (dialog == nullptr) return "no daily login dialog";
        const engine::GameObject* button = dialog->gameObject().FindChild("ClaimButton");
        if (button == nullptr) return "no claim button";
        Tap(button->transform().Position(), 90);
        // On a day without a reward no message follows, so the cast yields null and the title
        // stays empty.
        auto* message = dynamic_cast<shell::GenericMessageDialog*>(
            shell::DialogManager::Instance().GetActiveDialog());
        std::string title = message != nullptr ? message->Title->Text() : "";
        if (message != nullptr) message->Close();
        // Gives the closed message time to leave, so the next visit can tap the gift button on the
        // map again.
        _engine->StepFrames(60, kFrame);
        return title;
    }
    static int StoredIndex() {
        return engine::Preferences::Instance().GetInt(DailyLoginDialog::kIndexKey);
    }

    engine::ManualWallClock* _clock = nullptr;
};

TEST_F(DailyLoginFromMap, SevenDaysOfClaimsThenTheCycleStartsAgain) {
    const std::int64_t coins = Amount(InventoryItemType::Coins);
    EXPECT_EQ(OpenAndClaim(), "Congratulations");
    EXPECT_EQ(Amount(InventoryItemType::Coins), coins + 100);
    EXPECT_EQ(StoredIndex(), 1);

    EXPECT_EQ(OpenAndClaim(), "") << "nothing a second time the same day";
    EXPECT_EQ(StoredIndex(), 1);

    const std::int64_t hammers = Amount(InventoryItemType::Hammer);
    _clock->Advance(days(1));
    EXPECT_EQ(OpenAndClaim(), "Congratulations");
    EXPECT_EQ(Amount(InventoryItemType::Hammer), hammers + 1);

    // The first two claims were made above, so this loop covers steps 3 to 7, and the stored index
    // equals the step after each.
    for (int step = 3; step <= 7; ++step) {
        _clock->Advance(days(1));
        EXPECT_EQ(OpenAndClaim(), "Congratulations") << "step " << step;
        EXPECT_EQ(StoredIndex(), step);
    }
    // The eighth claim begins a new cycle: the index goes from 7 back to 1, and the reward is the
    // 100 coins of the first step again.
    _clock->Advance(days(1));
    const std::int64_t before = Amount(InventoryItemType::Coins);
    EXPECT_EQ(OpenAndClaim(), "Congratulations");
    EXPECT_EQ(StoredIndex(), 1);
    EXPECT_EQ(Amount(InventoryItemType::Coins), before + 100);
}

TEST_F(DailyLoginFromMap, TheSameDayOfTheNextMonthGrantsNothing) {
    EXPECT_EQ(OpenAndClaim(), "Congratulations");
    // Moves from 5 March to 5 April. What is stored is the day of the month, 5 in both cases, so
    // this counts as the day already claimed.
    _clock->Set(Noon(2026y / April / 5));
    EXPECT_EQ(OpenAndClaim(), "");
    EXPECT_EQ(StoredIndex(), 1);
}

}  // namespace
}  // namespace dialogs
