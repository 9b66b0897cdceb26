/*
 * Drives the chain of animations that plays when the map opens and checks how the controller
 * passes results along, ends the flow and picks its steps. Fake steps write their name and the
 * status they were given into a shared Log, and report at once or when the test calls Finish. Each
 * report goes through the controller's Completion, which starts the next step or closes the flow.
 * The last tests use the real steps: which list is built, how many stars are held back and which
 * boosters are granted.
 */
#include "map/animations/new_map_animation_controller.h"

#include "board/builder/level_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "fixtures/app/app_run_test.h"
#include "map/animations/booster_unlock_animation.h"
#include "map/animations/chest_animations.h"
#include "map/animations/dialog_animations.h"
#include "map/animations/level_unlocked_animation.h"
#include "map/animations/static_map_star_collect_animation.h"
#include "map/map_manager.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/once_data_helper.h"
#include "shell/buttons/sprite_button_listener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace map {
namespace {

using persistence::InventoryItemType;

constexpr float kFrame = 1.0f / 60.0f;

// What the fakes saw, in the order they were started.
struct Log {
    // Both vectors grow together, so entry i of statuses is what the step named in entry i of
    // started was given.
    std::vector<std::string> started;
    std::vector<bool> statuses;
};

// A step that reports what it was told to, `reports` times, at once or when the test says.
class FakeAnimation final : public MapAnimation {
public:
    // With held set, Process only logs and the flow waits until the test calls Finish. A reports
    // value above 1 makes a single Finish call the completion several times.
    FakeAnimation(std::string name, bool result, Log& log, Completion onComplete, int reports = 1,
                  bool held = false)
        : MapAnimation(std::move(onComplete)),
          _name(std::move(name)),
          _result(result),
          _log(log),
          _reports(reports),
          _held(held) {}

    // Logs before finishing, because a report can start the next step inside this very call; the
    // other way round, later steps would be logged ahead of this one.
    void Process(bool status) override {
        _log.started.push_back(_name);
        _log.statuses.push_back(status);
        if (!_held) Finish();
    }
    void Finish() {
        for (int i = 0; i < _reports; ++i)
            Report(_result);
    }

private:
    std::string _name;
    bool _result;
    Log& _log;
    int _reports;
    bool _held;
};

// Builds an engine with the two objects the flow needs: the tap listener, whose EnableClicks the
// flow switches, and the controller. One frame is run before a test touches either of them.
class MapAnimationFlow : public test::AppRunTest {
protected:
    void SetUp() override {
        AppRunTest::SetUp();
        _engine = std::make_unique<engine::Engine>();
        _engine->CreateGameObject("SpriteButtonListener")
            .AddComponent<shell::SpriteButtonListener>();
        _controller = _engine->CreateGameObject("Flow").AddComponent<NewMapAnimationController>();
        _engine->StepFrames(1, kFrame);
    }

    NewMapAnimationController& Controller() { return *_controller.Get(); }
    static bool ClicksOn() { return shell::SpriteButtonListener::Instance()->EnableClicks; }

    // The completion is taken from the controller when the fake is built, so fakes can be made
    // before PlayAnimations but not before SetUp.
    std::unique_ptr<FakeAnimation> Fake(std::string name, bool result, int reports = 1,
                                        bool held = false) {
        return std::make_unique<FakeAnimation>(std::move(name), result, log,
                                               Controller().Completion(), reports, held);
    }

    static void Win(int levels) {
        for (int levelNo = 1; levelNo <= levels; ++levelNo)
            ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 2, 2));
    }

    Log log;
    // A handle rather than a pointer: it reads null once the object is destroyed, which the test
    // of the late report checks.
    engine::Handle<NewMapAnimationController> _controller;
};

TEST_F(MapAnimationFlow, EachStepIsHandedWhatTheStepBeforeReported) {
    NewMapAnimationController::AnimationList list;
    list.push_back(Fake("a", false));
    list.push_back(Fake("b", true));
    list.push_back(Fake("c", false));
    list.push_back(Fake("d", true));
    Controller().PlayAnimations(std::move(list));
    EXPECT_EQ(log.started, (std::vector<std::string>{"a", "b", "c", "d"}));
    // Step a is given true, then b gets a's false, c gets b's true and d gets c's false. What d
    // reports is handed to no step.
    EXPECT_EQ(log.statuses, (std::vector<bool>{true, false, true, false})) << "the first gets true";
    EXPECT_FALSE(Controller().AnimationFlowInProgress());
}

TEST_F(MapAnimationFlow, AStepThatReportsTwiceAdvancesTheListOnce) {
    NewMapAnimationController::AnimationList list;
    list.push_back(Fake("twice", false, /*reports=*/2));
    // The held step stops the flow in second place, so a wrongly counted second report would show
    // up as "last" in the log.
    list.push_back(Fake("held", true, 1, /*held=*/true));
    list.push_back(Fake("last", true));
    // Taken before the list is moved. The step lives on the heap, so moving the list leaves the
    // reference valid, but the late Finish below also needs the controller to keep finished steps
    // alive.
    auto& twice = static_cast<FakeAnimation&>(*list[0]);
    Controller().PlayAnimations(std::move(list));
    EXPECT_EQ(log.started, (std::vector<std::string>{"twice", "held"}))
        << "the second report must not skip the held step";
    twice.Finish();  // a late report, long after the flow moved on
    EXPECT_EQ(log.started, (std::vector<std::string>{"twice", "held"}));
    EXPECT_TRUE(Controller().AnimationFlowInProgress());
}

TEST_F(MapAnimationFlow, TheEndClearsTheMoveToTheNextLevelAndTurnsTapsBackOn) {
    // Set to true beforehand, so that the false at the end can only come from the flow having
    // cleared it.
    board::LevelBuilder::SetMovedToNextLevel(true);
    bool completed = false;
    Controller().OnAnimationCompleted = [&completed] { completed = true; };
    NewMapAnimationController::AnimationList list;
    list.push_back(Fake("held", false, 1, /*held=*/true));
    auto& held = static_cast<FakeAnimation&>(*list[0]);
    Controller().PlayAnimations(std::move(list));
    EXPECT_FALSE(ClicksOn()) << "the map takes no taps during the flow";
    EXPECT_TRUE(Controller().AnimationFlowInProgress());
    // The step that has not yet reported is the current one; after its report there is none.
    EXPECT_EQ(Controller().CurrentMapAnimation(), &held);
    held.Finish();
    EXPECT_TRUE(ClicksOn());
    EXPECT_FALSE(board::LevelBuilder::MovedToNextLevel());
    EXPECT_FALSE(Controller().AnimationFlowInProgress());
    EXPECT_EQ(Controller().CurrentMapAnimation(), nullptr);
    EXPECT_TRUE(completed);
}

TEST_F(MapAnimationFlow, AReportAfterTheMapHasGoneTouchesNothing) {
    NewMapAnimationController::AnimationList list;
    list.push_back(Fake("held", false, 1, /*held=*/true));
    list.push_back(Fake("never", false));
    // A copy of the callback that outlives the controller, as a step finishing late would hold.
    const MapAnimation::Completion late = Controller().Completion();
    Controller().PlayAnimations(std::move(list));
    engine::Destroy(Controller().gameObject());
    // The destruction takes effect by the end of this frame, and the check below confirms it
    // before the late report is made.
    _engine->StepFrames(1, kFrame);
    ASSERT_EQ(_controller.Get(), nullptr);
    late(true);
    // The late report must not start the second step either.
    EXPECT_EQ(log.started, std::vector<std::string>{"held"});
}

TEST_F(MapAnimationFlow, TheFirstMapOfARunHasItsOwnListAndEveryLaterOneTheReturningList) {
    // Turns a list into the type names of its steps, so that comparing two vectors checks both the
    // kinds and their order.
    const auto kinds = [](const NewMapAnimationController::AnimationList& list) {
        std::vector<std::string> names;
        for (const auto& step : list)
            names.emplace_back(typeid(*step).name());
        return names;
    };
    const std::vector<std::string> firstEntry{
        typeid(BoosterUnlockAnimation).name(), typeid(StarChestInitialOpenAnimation).name(),
        typeid(PlimChestAnimation).name(), typeid(InitialDialogsAnimation).name()};
    const std::vector<std::string> returning{typeid(StaticMapStarCollectAnimation).name(),
                                             typeid(BoosterUnlockAnimation).name(),
                                             typeid(RateUsDialogAnimation).name(),
                                             typeid(LevelUnlockedAnimation).name(),
                                             typeid(PlimChestAnimation).name(),
                                             typeid(MoreLevelsDialogAnimation).name()};

    // BuildAnimationList clears this static flag itself, which is why two calls with the same
    // argument give different lists. The flag has to be true on entry for the first one.
    ASSERT_TRUE(MapManager::IsFirstTime);
    EXPECT_EQ(kinds(Controller().BuildAnimationList(0)), firstEntry);
    EXPECT_FALSE(MapManager::IsFirstTime);
    EXPECT_EQ(board::LevelBuilder::LevelStartType(), board::LevelBuilder::LevelStart_Auto);
    EXPECT_EQ(kinds(Controller().BuildAnimationList(0)), returning);
}

// The rows fit min(n, 20 - (S - n)), for S stored and n flying. With S = 21 and n = 2 there were
// 19 before, so just one star fits under twenty and 1 is held back; with S = 18 both fit.
TEST_F(MapAnimationFlow, StarsHeldBackKeepTheChestCountAtItsTwenty) {
    const struct {
        int stored;
        int flying;
        int heldBack;
    } cases[] = {{21, 2, 1}, {18, 2, 2}, {22, 3, 1}, {20, 2, 2}, {5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "S " << c.stored << ", n " << c.flying);
        // The flying count is the first argument and the stored one the second, the reverse of
        // their order in the table.
        EXPECT_EQ(NewMapAnimationController::StarsHeldBack(c.flying, c.stored), c.heldBack);
    }
}

// A grant needs three things at once: a booster tied to the next level, none of it owned and its
// key not yet completed. Each refused row breaks exactly one of them.
TEST_F(MapAnimationFlow, BoostersUnlockWithTheirLevelOnceAndOnlyForAPlayerWithoutOne) {
    const struct {
        const char* name;
        int won;
        int owned;
        bool keyDone;
        InventoryItemType booster;
        int after;  // held afterwards
        bool granted;
    } cases[] = {
        {"next is 10: hammers", 9, 0, false, InventoryItemType::Hammer, 4, true},
        {"a hammer owned", 9, 1, false, InventoryItemType::Hammer, 1, false},
        {"hammers had before", 9, 0, true, InventoryItemType::Hammer, 0, false},
        {"next is 13: gloves", 12, 0, false, InventoryItemType::BoxingGlove, 4, true},
        {"next is 17: anvils", 16, 0, false, InventoryItemType::Anvil, 4, true},
        {"next is 20: shuffles", 19, 0, false, InventoryItemType::Dice, 4, true},
        {"next is 11: none", 10, 0, false, InventoryItemType::Hammer, 0, false},
        {"next is 21: none", 20, 0, false, InventoryItemType::Dice, 0, false},
    };
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    persistence::OnceDataHelper& once = persistence::OnceDataHelper::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The inventory and the keys carry over from row to row, so each row first sets all four
        // amounts and removes all four keys.
        for (const auto type : {InventoryItemType::Hammer, InventoryItemType::BoxingGlove,
                                InventoryItemType::Anvil, InventoryItemType::Dice})
            ASSERT_TRUE(inventory.SetItemAmount(type, type == c.booster ? c.owned : 0, false));
        for (const std::string_view key :
             {"HammerUnlocked", "BoxingGloveUnlocked", "AnvilUnlocked", "ShuffleUnlocked"})
            once.Remove(key);
        // UnlockAt takes the level to be played next, while GrantFor below takes the number of
        // levels won. For levels 11 and 21 there is no unlock.
        const auto unlock = BoosterUnlockAnimation::UnlockAt(c.won + 1);
        if (c.keyDone) {
            ASSERT_TRUE(once.CompleteKey(unlock->onceKey));
        }

        const auto granted = BoosterUnlockAnimation::GrantFor(c.won);
        EXPECT_EQ(granted.has_value(), c.granted);
        EXPECT_EQ(inventory.GetItemAmount(c.booster), c.after);
        if (unlock) {
            // The key is completed by a grant or was so before. In the row with a hammer owned it
            // stays open, as nothing was given.
            EXPECT_EQ(once.IsCompleted(unlock->onceKey), c.granted || c.keyDone);
        }
    }
}

}  // namespace
}  // namespace map
