/*
 * Checks when the game reports level milestones to the attribution service and what it tells that
 * service about the device. GameAnalytic connects the service about three seconds after launch, or
 * earlier if a stage event needs it, and sends the event after a delay of its own. Most tests plug
 * in RecordingService, which writes the calls into a Calls object, while one uses the real file
 * service and reads its file back. Time moves only when the scene is stepped, so the delays are
 * checked from both sides.
 */
#include "ads/game_analytic.h"

#include "ads/attribution.h"
#include "ads/attribution_service.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "fixtures/persistence/temp_player_data.h"
#include "fixtures/shell/dialog_scene.h"
#include "persistence/player/level_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ads::GameAnalytic;

// The same text is later searched for in the event file and in the log, where it must not appear.
constexpr std::string_view kKey = "Q7W3E9R1T5Y2U8I4O6P0A3S7D1F9G5H2";

// Owned by the test and declared before the scene, because the service, which the component owns,
// keeps a reference to it.
struct Calls {
    std::vector<std::vector<std::string>> connects;  // the opt-in list of each
    std::vector<std::string> events;
};

class RecordingService final : public ads::AttributionService {
public:
    explicit RecordingService(Calls& calls) : _calls(calls) {}
    void Connect(std::string_view, std::span<const std::string_view> optIn) override {
        // The views are copied into strings, so the record stays valid after the caller's list is
        // gone.
        _calls.connects.emplace_back(optIn.begin(), optIn.end());
    }
    void SendEvent(std::string_view name) override { _calls.events.emplace_back(name); }

private:
    Calls& _calls;
};

struct AnalyticScene {
    explicit AnalyticScene(std::unique_ptr<ads::AttributionService> service, bool consent = true) {
        analytic = &scene.engine.CreateGameObject("GameAnalytic")
                        .AddComponent<GameAnalytic>(std::string(kKey), std::move(service),
                                                    [consent] { return consent; });
        // One frame is stepped here, so the times in the tests count from just after it.
        scene.engine.StepFrames(1, test::DialogScene::kFrame);
    }
    test::DialogScene scene;
    GameAnalytic* analytic = nullptr;
};

struct MilestoneCase {
    int level;
    int draw;
    bool reported;
    bool drawn;  // the rule asked for a random number
};

TEST(GameAnalytic, MilestoneRule) {
    // Level 60 is reported from a draw of 90 up: 89 fails and 90 passes. Levels 120 and 150 are
    // reported even with a draw of 0 and ask for no number. Levels 30, 119 and 151 are refused
    // without a draw, even though 99 would have passed.
    const MilestoneCase cases[] = {
        {29, 99, false, false}, {30, 99, false, false}, {60, 89, false, true},
        {60, 90, true, true},   {90, 99, true, true},   {119, 99, false, false},
        {120, 0, true, false},  {150, 0, true, false},  {151, 99, false, false},
    };
    for (const MilestoneCase& c : cases) {
        bool drawn = false;
        const bool reported = ads::IsStageMilestone(c.level, [&] {
            drawn = true;
            return c.draw;
        });
        EXPECT_EQ(reported, c.reported) << "level " << c.level << " draw " << c.draw;
        EXPECT_EQ(drawn, c.drawn) << "level " << c.level;
    }
    EXPECT_EQ(ads::StageEventName(150), "kStageLV150");
}

TEST(GameAnalytic, StartsThreeSecondsAfterLaunch) {
    Calls calls;
    AnalyticScene s(std::make_unique<RecordingService>(calls));
    // Checks at 2.8 and 3.2 s enclose the start at 3 s. The later 5 s show that it happens once.
    s.scene.StepSeconds(2.8f);
    EXPECT_FALSE(s.analytic->attributionInitialized());
    EXPECT_TRUE(calls.connects.empty());
    s.scene.StepSeconds(0.4f);
    EXPECT_TRUE(s.analytic->attributionInitialized());
    ASSERT_EQ(calls.connects.size(), 1u);
    s.scene.StepSeconds(5.0f);
    EXPECT_EQ(calls.connects.size(), 1u);
}

TEST(GameAnalytic, EventBeforeStartUpStartsTheServiceAndGoesLater) {
    Calls calls;
    AnalyticScene s(std::make_unique<RecordingService>(calls));
    // Level 150 needs no random draw, so the event is certain to be reported.
    s.analytic->onEventStageLV(150);
    EXPECT_TRUE(s.analytic->attributionInitialized());
    EXPECT_EQ(calls.connects.size(), 1u);
    // The connection is made at once, but the event leaves between 2.3 and 2.7 s after the call.
    s.scene.StepSeconds(2.3f);
    EXPECT_TRUE(calls.events.empty());
    s.scene.StepSeconds(0.4f);
    EXPECT_EQ(calls.events, std::vector<std::string>{"kStageLV150"});
    s.scene.StepSeconds(3.0f);
    EXPECT_EQ(calls.connects.size(), 1u) << "the start-up finds it started";
    EXPECT_EQ(calls.events.size(), 1u);
}

TEST(GameAnalytic, DeviceIdentifiersOnlyWithAdConsent) {
    for (const bool consent : {true, false}) {
        Calls calls;
        AnalyticScene s(std::make_unique<RecordingService>(calls), consent);
        s.analytic->InitAttributionSdk();
        ASSERT_EQ(calls.connects.size(), 1u);
        // Without consent the three entries that identify the device are left out. The tracking
        // limit and the referrer are sent either way.
        const std::vector<std::string> expected =
            consent
                ? std::vector<std::string>{"ip_address", "advertising_id", "developer_device_id",
                                           "limit_ad_tracking", "referrer"}
                : std::vector<std::string>{"limit_ad_tracking", "referrer"};
        EXPECT_EQ(calls.connects[0], expected) << "consent " << consent;
    }
}

TEST(GameAnalytic, FirstWinOfLevel120GoesToTheFileAndTheKeyNowhere) {
    const engine::LogCapture log;
    const test::TempPlayerData data;
    const auto file = data.DataDir() / ads::FileAttributionService::kFileName;
    AnalyticScene s(std::make_unique<ads::FileAttributionService>(file));
    ads::Attribution::Instance().onEventStageLV(120);  // what the win dialog calls
    // Level 121 is no milestone, so it must add no line to the file.
    ads::Attribution::Instance().onEventStageLV(121);
    s.scene.StepSeconds(3.0f);

    const std::vector<std::string> lines = ads::FileAttributionService::ReadLines(file);
    // One line for the connection and one for level 120, in this order, as the connection comes
    // before the event.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("connect", 0), 0u);
    EXPECT_EQ(lines[1], "event kStageLV120");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    // The log has been captured since before the scene was built, so the creation of the service
    // is searched too.
    for (const engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
}

TEST(GameAnalytic, TheActiveLevelFollowsTheHighestWinAndOtherEventsAreDropped) {
    const test::TempPlayerData data;
    Calls calls;
    AnalyticScene s(std::make_unique<RecordingService>(calls));
    // The active level is one past the saved win: 1 with no wins, 8 after winning level 7.
    EXPECT_EQ(GameAnalytic::GetActiveLevelNo(), 1);
    ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(7, 900, 2, 0));
    EXPECT_EQ(GameAnalytic::GetActiveLevelNo(), 8);

    // The name is that of a real milestone, yet it is dropped, because stage events go out through
    // onEventStageLV. The 3.5 s exceed the delay such an event would have had.
    s.analytic->onEvent("kStageLV150");
    s.scene.StepSeconds(3.5f);
    EXPECT_TRUE(calls.events.empty());
}

}  // namespace
