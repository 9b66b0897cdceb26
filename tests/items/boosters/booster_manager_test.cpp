/*
 * Plays boosters on small hand-made boards and follows each use from start to end: a press arms
 * the booster, a tap on a cell spends one and acts, and the board returns to rest with taps and
 * hints free. BoosterBoard sets up the board, the tap listener, the bar and the stock; Arm stands
 * for a button press and Finish steps frames until nothing moves. Other tests cut a use short with
 * a refused tap, a second press, a failed spend, a new level or a destroyed bar. Some change
 * static state and put it back at the end.
 */
#include "items/boosters/booster_manager.h"

#include "board/builder/level_builder.h"
#include "board/core/booster_tap_listener.h"
#include "board/core/cell.h"
#include "board/core/fall_manager.h"
#include "board/core/grid.h"
#include "board/core/hint_manager.h"
#include "board/core/level.h"
#include "board/core/tap_listener.h"
#include "board/settings/settings_panel.h"
#include "board/upward/board_upward.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/paths.h"
#include "fixtures/board/board_rows.h"
#include "fixtures/board/counters_at_rest.h"
#include "fixtures/board/play_board.h"
#include "fixtures/items/kind_legend.h"
#include "fixtures/persistence/temp_player_data.h"
#include "items/boosters/anvil_booster.h"
#include "items/boosters/booster_bar.h"
#include "items/boosters/booster_use_panel.h"
#include "items/boosters/boxing_glove_booster.h"
#include "items/boosters/hammer_booster_2d.h"
#include "items/colored/colored_balloon_item.h"
#include "persistence/player/achievement_utils.h"
#include "persistence/player/inventory_helper.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using items::AnvilBooster;
using items::BoosterManager;
using items::BoosterState;
using items::BoxingGloveBooster;
using items::HammerBooster2D;
using persistence::InventoryItemType;
using Rows = std::vector<std::string>;

// Bounds Finish, so a booster that never ends makes the checks after it fail instead of hanging
// the run.
constexpr int kMaxFrames = 600;

int Owned(InventoryItemType item) {
    return persistence::InventoryHelper::Instance().GetItemAmount(item);
}

// A running total: tests read it before and after a use and compare the two.
int UsesRecorded() {
    return persistence::AchievementUtils::GetCurAchieveFinish(
        persistence::AchievementType::Type_Use_Prop);
}

// The fixture boards keep hints off with one hold (a hint shuffle would move the pieces):
// true when no other hold is left.
bool OnlyTheFixtureHoldsHints() {
    // Holds are counted, so the fixture's own hold is lifted for a moment to see whether hints
    // come on. A second hold keeps them off and the answer is false. DisableHints then takes the
    // fixture's hold again, which lets a test call this more than once.
    board::HintManager& hints = *board::HintManager::Instance();
    hints.EnableHints();
    const bool free = hints.IsEnabled();
    hints.DisableHints();
    return free;
}

// A hand-made board with the booster bar around it and a stock of every booster.
class BoosterBoard {
public:
    // With the default stock of 2, one use leaves 1: a use that spent nothing shows as 2 and one
    // that spent twice as 0.
    explicit BoosterBoard(const std::vector<std::string_view>& rows, int stock = 2,
                          test::PlayBoard::Options options = {.refill = "", .hints = false})
        : _play(rows, options) {
        engine::GameObject& listener = engine::CreateGameObject("BoosterTapListener");
        _boosterTaps = &listener.AddComponent<board::BoosterTapListener>();
        _boosterTaps->ResetCount(&_play.GetGrid());
        // The booster listener starts inactive. Arming a booster turns it on, and BoardTapsFree
        // reads this state to tell whether one is still in hand.
        listener.SetActive(false);
        _bar = &engine::CreateGameObject("BottomPanel");
        engine::GameObject& top = engine::CreateGameObject("TopPanel");
        _manager = &items::BuildBoosterBar(*_bar, top);
        _manager->PlayedLevel = _play.GetLevel();
        // A plain pointer cannot tell that its object was destroyed; the handle then gives null,
        // and ManagerAlive rests on that.
        _managerHandle = *_manager;
        // The paint brush is not stocked here; its own test sets the amount.
        for (InventoryItemType item : {InventoryItemType::Hammer, InventoryItemType::Anvil,
                                       InventoryItemType::BoxingGlove, InventoryItemType::Dice}) {
            persistence::InventoryHelper::Instance().SetItemAmount(item, stock, false);
        }
        _play.Step();
    }

    [[nodiscard]] test::PlayBoard& Play() { return _play; }
    // Follows the plain pointer, so it may be called only while the bar exists. After destroying
    // the bar, ask ManagerAlive instead.
    [[nodiscard]] BoosterManager& Manager() { return *_manager; }
    [[nodiscard]] bool ManagerAlive() const { return _managerHandle.Get() != nullptr; }
    [[nodiscard]] board::BoosterTapListener& BoosterTaps() { return *_boosterTaps; }
    [[nodiscard]] engine::GameObject& Bar() { return *_bar; }

    // Stands for one press and does not promise an armed booster: the manager may arm it, put it
    // down if it is already in hand, offer to sell one when none is owned, or ignore the press.
    // The item must have a state in StateOfItem, since the result is dereferenced unchecked.
    void Arm(InventoryItemType item) {
        _manager->ItemClicked(item, *items::StateOfItem(item));
        _play.Step();
    }
    // Frames until the booster has played out and the board is still.
    void Finish() {
        // Counts still frames in a row, as a single one may fall between two motions. Any busy
        // frame starts the count again: still, still, busy, still, still, still stops after the
        // sixth step.
        int quiet = 0;
        for (int i = 0; i < kMaxFrames && quiet < 3; ++i) {
            _play.Step();
            // ManagerAlive comes first so that _manager is not read after the bar was destroyed in
            // the middle of a use.
            const bool busy = (ManagerAlive() && _manager->CurrentState() == BoosterState::Busy) ||
                              board::FallManager::AreThereActiveAnimations();
            quiet = busy ? 0 : quiet + 1;
        }
    }
    // Both halves are needed: the board's listener must have no block left, and the booster's
    // listener must be off.
    [[nodiscard]] bool BoardTapsFree() const {
        return board::TapListener::Instance()->BlockRequests() == 0 &&
               !_boosterTaps->gameObject().ActiveSelf();
    }

private:
    // The player's stock in a throw-away database; the art from the built assets.
    std::filesystem::path _builtAssets = engine::Paths::AssetsDir();
    // Members are built in the order declared, and it matters here: the assets directory is read
    // first, the throw-away player data is set up next, the directory is put back, and only then
    // is the board built. Destruction runs the other way, so the board goes before the player
    // data.
    test::TempPlayerData _data{test::TempPlayerData::PackedDatabase::Missing};
    // The comma operator runs SetAssetsDir between the building of _data and _play; the value is
    // true whatever happens and is not read.
    bool _assetsBack = (engine::Paths::SetAssetsDir(_builtAssets), true);
    test::PlayBoard _play;
    board::BoosterTapListener* _boosterTaps = nullptr;
    engine::GameObject* _bar = nullptr;
    BoosterManager* _manager = nullptr;
    engine::Handle<BoosterManager> _managerHandle;
};

// `after` lists the rows top first with '-' for an empty cell, while `y` counts from the bottom,
// so y 0 is the last string.
struct HitCase {
    const char* name;
    InventoryItemType booster;
    int x, y;  // the tapped cell, row 0 at the bottom
    std::vector<std::string_view> after;
};

// The only neighbours of one colour are the two blues in column 2, so on most cells a tap played
// as a plain move would change nothing.
const std::vector<std::string_view> kBoard = {"RGBY", "YRBG", "GBYR"};

// The pieces above a hit fall and nothing new comes in. The hammer on (1, 1) removes the R, the G
// above drops into its place and the gap ends up in the top row. The glove on row 1 removes YRBG,
// so RGBY moves down one row.
const HitCase kHitCases[] = {
    {"hammer hits the tapped cell only", InventoryItemType::Hammer, 1, 1, {"R-BY", "YGBG", "GBYR"}},
    {"hammer on the bottom row", InventoryItemType::Hammer, 3, 0, {"RGB-", "YRBY", "GBYG"}},
    {"anvil clears the column tapped low",
     InventoryItemType::Anvil,
     2,
     0,
     {"RG-Y", "YR-G", "GB-R"}},
    {"anvil clears the column tapped high",
     InventoryItemType::Anvil,
     2,
     2,
     {"RG-Y", "YR-G", "GB-R"}},
    {"glove clears the row tapped left",
     InventoryItemType::BoxingGlove,
     0,
     1,
     {"----", "RGBY", "GBYR"}},
    {"glove clears the row tapped right",
     InventoryItemType::BoxingGlove,
     3,
     1,
     {"----", "RGBY", "GBYR"}},
    {"glove on the top row", InventoryItemType::BoxingGlove, 2, 2, {"----", "YRBG", "GBYR"}},
};

TEST(BoosterManager, EachBoosterHitsItsCellsSpendsOneAndLeavesTheBoardAtRest) {
    for (const HitCase& c : kHitCases) {
        SCOPED_TRACE(c.name);
        BoosterBoard board(kBoard);
        const int usesBefore = UsesRecorded();
        const int turnBefore = board.Play().GetLevel().TurnNo();
        const int movesBefore = board.Play().GetLevel().MovesLeft();
        board.Arm(c.booster);
        EXPECT_EQ(board.Manager().CurrentState(), *items::StateOfItem(c.booster));
        EXPECT_TRUE(board.BoosterTaps().gameObject().ActiveSelf());
        board.Play().TapAt(c.x, c.y);
        board.Finish();
        EXPECT_EQ(board.Play().Rows(), Rows(c.after.begin(), c.after.end()));
        EXPECT_EQ(Owned(c.booster), 1);
        EXPECT_EQ(UsesRecorded(), usesBefore + 1);
        // A booster use counts as a turn but costs the player no move.
        EXPECT_EQ(board.Play().GetLevel().TurnNo(), turnBefore + 1);
        EXPECT_EQ(board.Play().GetLevel().MovesLeft(), movesBefore);
        EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
        EXPECT_TRUE(board.BoardTapsFree());
        EXPECT_TRUE(OnlyTheFixtureHoldsHints());
        EXPECT_TRUE(test::CountersAtRest(board.Play().GetLevel(), board.Play().GetGrid()));
    }
}

// Frames of play (at most `frames`) until `done` holds; true when it did.
template <class Done>
bool StepUntil(test::PlayBoard& play, Done done, int frames = 600) {
    // The condition is asked before each step, so one that already holds costs no frame, and once
    // more at the end, so one that comes true on the last frame still counts. It runs twice on
    // success and must have no side effects.
    for (int i = 0; i < frames && !done(); ++i)
        play.Step();
    return done();
}

// The motions play their animators: the hammer swings on "Hit" and rests on "Idle" as it goes;
// the glove winds up at the pace of its sweep and pulls back, faster, after its punch; the
// anvil's sprite shows for the drop and goes as it lands.
TEST(BoosterManager, TheHammerSwingsTheGloveWindsUpAndPullsBackAndTheAnvilLands) {
    {
        BoosterBoard board(kBoard);
        HammerBooster2D& hammer = *board.Manager().Hammer2D.Get();
        board.Arm(InventoryItemType::Hammer);
        board.Play().TapAt(1, 1);
        // The three waits run one after another on the same board, so they prove the order as
        // well: an idle state before the swing cannot satisfy the second wait.
        EXPECT_TRUE(StepUntil(board.Play(), [&] { return hammer.HitAnimator->IsInState("Hit"); }));
        EXPECT_TRUE(StepUntil(board.Play(), [&] { return hammer.HitAnimator->IsInState("Idle"); }));
        EXPECT_TRUE(StepUntil(board.Play(), [&] { return !hammer.gameObject().ActiveSelf(); }));
    }
    {
        BoosterBoard board(kBoard);
        BoxingGloveBooster& glove = *board.Manager().BoxingGlove.Get();
        board.Arm(InventoryItemType::BoxingGlove);
        board.Play().TapAt(0, 1);
        const engine::Animator& punch = *glove.BoxingGloveAnimator.Get();
        ASSERT_TRUE(
            StepUntil(board.Play(), [&] { return punch.IsInState(BoxingGloveBooster::kInState); }));
        // Four columns at 0.04 s each, and 0.2 s more.
        EXPECT_FLOAT_EQ(punch.Speed(), 1.0f / (4 * 0.04f + 0.2f));
        // Stops the test if the glove never pulls back, since the speed below means something only
        // in that state.
        ASSERT_TRUE(StepUntil(board.Play(),
                              [&] { return punch.IsInState(BoxingGloveBooster::kOutState); }));
        EXPECT_FLOAT_EQ(punch.Speed(), BoxingGloveBooster::kOutSpeed);
        board.Finish();
        EXPECT_FALSE(glove.gameObject().ActiveSelf());
    }
    {
        BoosterBoard board(kBoard);
        AnvilBooster& anvil = *board.Manager().Anvil.Get();
        board.Arm(InventoryItemType::Anvil);
        board.Play().TapAt(2, 0);
        ASSERT_TRUE(StepUntil(board.Play(), [&] { return anvil.gameObject().ActiveSelf(); }));
        EXPECT_TRUE(anvil.AnvilSpriteRenderer->Enabled());
        EXPECT_TRUE(anvil.TrailSmokeParticle->IsPlaying());
        ASSERT_TRUE(StepUntil(board.Play(), [&] { return !anvil.gameObject().ActiveSelf(); }));
        EXPECT_FALSE(anvil.AnvilSpriteRenderer->Enabled());
        // Asks only that no new smoke comes out; smoke already in the air is not checked.
        EXPECT_FALSE(anvil.TrailSmokeParticle->IsEmitting());
        // The anvil's object is gone before the use is over; the manager is asked for its resting
        // state only once the board is still.
        board.Finish();
        EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
    }
}

// An item that outlives the hammer's strike meets later hits as plain hits, not the hammer's.
TEST(BoosterManager, AnItemThatOutlivesTheHammerForgetsItWasTheHammersTarget) {
    BoosterBoard board({"RGBY", "YRBG", "GBYR"});
    // The watermelon takes the place of the cube at (1, 1). It is held by a handle, not a
    // reference, because the strike might destroy it.
    const engine::Handle<board::Item> held(test::PlaceItem(
        board.Play(), 1, 1, board::ItemType::WaterMelon, board::TiledEditorId::WaterMelon));
    board.Arm(InventoryItemType::Hammer);
    board.Play().TapAt(1, 1);
    board.Finish();
    // Asks about both ways of being gone: destroyed, which empties the handle, and recycled, where
    // the object can live on.
    ASSERT_TRUE(held && !held->ReCycled());
    EXPECT_EQ(test::CellAt(board.Play().GetGrid(), 1, 1).CurrentItem(), held.Get());
    EXPECT_EQ(held->ToBeExplodedBy(), board::ExplodeReason::None);
    // The strike is paid for even though the item is still in its cell.
    EXPECT_EQ(Owned(InventoryItemType::Hammer), 1);
}

TEST(BoosterManager, BoardTapsWaitWhileABoosterIsArmedAndComeBackWhenItIsPutDown) {
    BoosterBoard board(kBoard);
    board.Arm(InventoryItemType::Hammer);
    EXPECT_EQ(board::TapListener::Instance()->BlockRequests(), 1);
    EXPECT_FALSE(OnlyTheFixtureHoldsHints());  // the armed booster holds them too
    // The armed button again: disarmed, nothing spent.
    board.Arm(InventoryItemType::Hammer);
    EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
    EXPECT_TRUE(board.BoardTapsFree());
    EXPECT_TRUE(OnlyTheFixtureHoldsHints());
    EXPECT_EQ(Owned(InventoryItemType::Hammer), 2);
    // A board tap now plays as a move again.
    board.Play().TapAt(0, 2);
    EXPECT_EQ(board.Play().GetLevel().MovesUserPerformed, 0);  // a lone cube: no move
    EXPECT_EQ(board.Play().Rows(), Rows(kBoard.begin(), kBoard.end()));
    EXPECT_TRUE(test::CountersAtRest(board.Play().GetLevel(), board.Play().GetGrid()));
}

TEST(BoosterManager, TheSettingsButtonIsOffWhileABoosterIsInHand) {
    // Two ways for the hammer to leave the hand. The lambdas capture nothing, so plain function
    // pointers can hold them.
    const struct {
        const char* road;
        void (*putDown)(BoosterBoard& board);
    } roads[] = {
        {"the armed button again",
         [](BoosterBoard& board) { board.Arm(InventoryItemType::Hammer); }},
        {"a use played out",
         [](BoosterBoard& board) {
             board.Play().TapAt(1, 1);
             board.Finish();
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        BoosterBoard board(kBoard);
        board::SettingsPanel& settings = board::CreateSettingsPanel();
        board.Play().Step();
        // The button must be on before arming, or the check after it would prove nothing.
        ASSERT_FALSE(settings.IsDisabled());
        board.Arm(InventoryItemType::Hammer);
        EXPECT_TRUE(settings.IsDisabled());
        road.putDown(board);
        EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
        EXPECT_FALSE(settings.IsDisabled());
    }
}

TEST(BoosterManager, ChangeParticleSortingMovesTheBarsGlowsOverItsBase) {
    BoosterBoard board(kBoard);
    BoosterManager& manager = board.Manager();
    // A base other than zero shows that it is added to the order passed in: 40 + 1000 = 1040.
    manager.BaseSortingOrder = 40;
    // With no glows the loop below would pass without checking anything.
    ASSERT_FALSE(manager.GlowParticles.empty());
    manager.ChangeParticleSorting(7, 1000);
    for (const auto& glow : manager.GlowParticles) {
        ASSERT_NE(glow.Get(), nullptr);
        EXPECT_EQ(glow->SortingLayerId(), 7);
        EXPECT_EQ(glow->SortingOrder(), 1040);
    }
}

TEST(BoosterManager, TapsThatBoostersRefuseKeepTheBoosterArmed) {
    struct Case {
        const char* name;
        InventoryItemType booster;
        std::vector<std::string_view> rows;
        int x, y;
    };
    // Each board has two rows, so y 1 is the top one and each tap lands on its middle cell: the
    // gap, the K or the X.
    const Case cases[] = {
        {"empty cell", InventoryItemType::Hammer, {"R-B", "YRB"}, 1, 1},
        {"special item", InventoryItemType::Anvil, {"RKB", "YRB"}, 1, 1},
        {"shuffle on a crate", InventoryItemType::Dice, {"RXB", "YRB"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoosterBoard board(c.rows);
        board.Arm(c.booster);
        board.Play().TapAt(c.x, c.y);
        // Runs on after the refused tap, so an effect that started late would still show in the
        // rows or the stock.
        board.Finish();
        EXPECT_EQ(board.Manager().CurrentState(), *items::StateOfItem(c.booster));
        EXPECT_EQ(Owned(c.booster), 2);
        EXPECT_EQ(board.Play().Rows(), Rows(c.rows.begin(), c.rows.end()));
        // A second press puts the booster down, which shows that the refused tap left no extra
        // hold behind.
        board.Arm(c.booster);
        EXPECT_TRUE(board.BoardTapsFree());
    }
}

TEST(BoosterManager, NoneOwnedOffersToBuyAndABoughtBoosterIsArmedAtOnce) {
    BoosterBoard board(kBoard, 0);
    std::vector<InventoryItemType> offered;
    std::function<void(InventoryItemType)> close;
    // Records what was offered and keeps the callback, so the test decides when the shop closes
    // and with what answer. Both live in the test's locals and the shop only refers to them.
    class Shop final : public board::BoardShop {
    public:
        Shop(std::vector<InventoryItemType>& offered, std::function<void(InventoryItemType)>& close)
            : _offered(offered), _close(close) {}
        bool ShowBuyBooster(InventoryItemType item,
                            std::function<void(InventoryItemType)> closed) override {
            _offered.push_back(item);
            _close = std::move(closed);
            return true;
        }

    private:
        std::vector<InventoryItemType>& _offered;
        std::function<void(InventoryItemType)>& _close;
    };
    board::BoardUpward::Install<board::BoardShop>(std::make_unique<Shop>(offered, close));
    board.Arm(InventoryItemType::Anvil);
    ASSERT_EQ(offered, std::vector<InventoryItemType>{InventoryItemType::Anvil});
    // While the shop is open the booster listener carries one block; closing must take it off
    // whether or not anything was bought.
    EXPECT_EQ(board.BoosterTaps().BlockRequests(), 1);
    EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
    // Closed without a purchase: nothing armed.
    close(InventoryItemType::None);
    EXPECT_EQ(board.BoosterTaps().BlockRequests(), 0);
    EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
    // Bought: armed at once.
    board.Arm(InventoryItemType::Anvil);
    // The stock must rise before the callback runs: the callback only names what was bought and
    // adds nothing itself.
    persistence::InventoryHelper::Instance().AddItemAmount(InventoryItemType::Anvil, 3);
    close(InventoryItemType::Anvil);
    EXPECT_EQ(board.BoosterTaps().BlockRequests(), 0);
    EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InAnvil);
    // Takes the shop out before the locals it refers to go out of scope.
    board::BoardUpward::Install<board::BoardShop>(nullptr);
}

// The picker as the shop shows it: it records each opening and closes when told.
class PaintShop final : public board::BoardShop {
public:
    explicit PaintShop(std::function<void(std::optional<board::MatchType>)>& close)
        : _close(close) {}
    bool ShowBuyBooster(InventoryItemType /*item*/,
                        std::function<void(InventoryItemType)> /*closed*/) override {
        // Nothing is for sale here; the test hands the player a brush itself.
        return false;
    }
    bool ShowPaintBrush(std::function<void(std::optional<board::MatchType>)> closed) override {
        // Kept in the test's own variable, so a filled function there also tells that the picker
        // was opened.
        _close = std::move(closed);
        return true;
    }

private:
    std::function<void(std::optional<board::MatchType>)>& _close;
};

TEST(BoosterManager, UsePaintBrushPaintsTheBalloonInTheColourPickedAndSpendsOneBrush) {
    struct Case {
        const char* name;
        int x;  // the tapped cell on the bottom row: 0 a crate, 2 the blue balloon
        std::optional<board::MatchType> picked;
        bool pickerShown;
        board::MatchType balloonAfter;
        int brushesAfter;
        BoosterState stateAfter;
    };
    const Case cases[] = {
        {"red picked", 2, board::MatchType::Red, true, board::MatchType::Red, 0,
         BoosterState::InGamePlay},
        {"closed without a colour", 2, std::nullopt, true, board::MatchType::Blue, 1,
         BoosterState::InGamePlay},
        {"a crate cannot be painted: the brush stays in hand", 0, board::MatchType::Red, false,
         board::MatchType::Blue, 1, BoosterState::InPaintBrushState},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balloon goes into the empty corner at (2, 0); the crate goes to (0, 0), where the
        // rows have Y.
        BoosterBoard board({"RGB", "YR-"});
        auto& balloon = dynamic_cast<items::ColoredBalloonItem&>(
            test::PlaceItem(board.Play(), 2, 0, board::ItemType::ColoredBalloon,
                            board::TiledEditorId::ColoredBallon3));
        test::PlaceItem(board.Play(), 0, 0, board::ItemType::Crate, board::TiledEditorId::Crate);
        // With one brush, a use leaves 0 and a picker closed without a colour, or a refused tap,
        // leaves 1.
        persistence::InventoryHelper::Instance().SetItemAmount(InventoryItemType::PaintBrush, 1,
                                                               false);
        std::function<void(std::optional<board::MatchType>)> close;
        board::BoardUpward::Install<board::BoardShop>(std::make_unique<PaintShop>(close));
        board.Arm(InventoryItemType::PaintBrush);
        ASSERT_EQ(board.Manager().CurrentState(), BoosterState::InPaintBrushState);
        board.Play().TapAt(c.x, 0);
        board.Play().Step();
        EXPECT_EQ(static_cast<bool>(close), c.pickerShown);
        if (close) {
            EXPECT_FALSE(board.BoosterTaps().gameObject().ActiveSelf()) << "no taps while it asks";
            // The exchange empties `close` before the call, so the callback runs from a temporary.
            // If the picker opened again during the call, it could write to `close` without
            // destroying the function being run.
            std::exchange(close, {})(c.picked);
        }
        board.Finish();
        EXPECT_EQ(balloon.GetMatchType(), c.balloonAfter);
        EXPECT_EQ(Owned(InventoryItemType::PaintBrush), c.brushesAfter);
        EXPECT_EQ(board.Manager().CurrentState(), c.stateAfter);
        // On the crate the brush stays in hand and so do its holds, so taps are expected free only
        // in the cases that return to play.
        if (c.stateAfter == BoosterState::InGamePlay) {
            EXPECT_TRUE(board.BoardTapsFree());
            EXPECT_TRUE(test::CountersAtRest(board.Play().GetLevel(), board.Play().GetGrid()));
        }
        board::BoardUpward::Install<board::BoardShop>(nullptr);
    }
}

TEST(BoosterManager, LocksFollowTheLevelsWonOrWithTutorialsForcedTheLevelPlayed) {
    struct Case {
        const char* name;
        bool forced;
        int levelPlayed;
        std::array<bool, 4> locked;  // hammer, anvil, glove, shuffle
    };
    // The first two cases both play level 12 and differ only in the flag: without it the level
    // played opens nothing. At 17 the anvil and the glove are open too, at 20 the shuffle as well.
    const Case cases[] = {
        {"nothing won: all locked", false, 12, {true, true, true, true}},
        {"forced, level 12: the hammer only", true, 12, {false, true, true, true}},
        {"forced, level 17", true, 17, {false, false, false, true}},
        {"forced, level 20: all open", true, 20, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoosterBoard board(kBoard);
        board::LevelBuilder::SetCurrentLevelNo(c.levelPlayed);
        board::BoardTutorials::ForceShowTutorials = c.forced;
        // Called after the level and the flag are set, as the lock states are to be worked out
        // from them.
        board.Manager().CheckLockStates();
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(board.Manager().IsSlotLockedNow(slot),
                      c.locked[static_cast<std::size_t>(slot)])
                << slot;
        }
        // Both settings are static and would carry over into later cases and tests.
        board::BoardTutorials::ForceShowTutorials = false;
        board::LevelBuilder::ResetStatics();
    }
}

TEST(BoosterManager, PressesDoNothingOnceTheLevelIsOverOrWhileLocked) {
    BoosterBoard board(kBoard);
    // Three reasons to ignore a press are tried in turn: locked buttons, a won level and no moves
    // left. Each of the first two is undone before the next, so every press meets just one.
    board.Manager().ButtonsLocked = true;
    board.Arm(InventoryItemType::Hammer);
    EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
    board.Manager().ButtonsLocked = false;
    board.Play().GetLevel().LevelWon = true;
    board.Arm(InventoryItemType::Hammer);
    EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
    board.Play().GetLevel().LevelWon = false;
    // As many moves performed as allowed means none are left, without playing any.
    board.Play().GetLevel().MovesUserPerformed = board.Play().GetLevel().MaximumMovesAllowed;
    board.Arm(InventoryItemType::Hammer);
    EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
    EXPECT_TRUE(board.BoardTapsFree());
}

TEST(BoosterManager, AFailedSpendReturnsToPlayWithoutEffectOrAchievement) {
    BoosterBoard board(kBoard, 1);
    board.Arm(InventoryItemType::BoxingGlove);
    // Spent elsewhere (another device's sync) while armed.
    ASSERT_TRUE(persistence::InventoryHelper::Instance().SpendItemIfPossible(
        InventoryItemType::BoxingGlove, 1));
    const int usesBefore = UsesRecorded();
    const int turnBefore = board.Play().GetLevel().TurnNo();
    board.Play().TapAt(1, 1);
    board.Finish();
    EXPECT_EQ(board.Play().Rows(), Rows(kBoard.begin(), kBoard.end()));
    EXPECT_EQ(UsesRecorded(), usesBefore);
    EXPECT_EQ(board.Play().GetLevel().TurnNo(), turnBefore);
    // Unlike a tap on a cell the booster refuses, a failed spend does not leave the booster armed.
    EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
    EXPECT_TRUE(board.BoardTapsFree());
    EXPECT_TRUE(test::CountersAtRest(board.Play().GetLevel(), board.Play().GetGrid()));
}

TEST(BoosterManager, ShuffleSpendsADiceOnlyWhenTheBoardMoved) {
    {
        SCOPED_TRACE("a pair to bring together");
        // The two Y cubes sit in opposite corners, (0, 1) and (2, 0), so they are not yet
        // neighbours.
        BoosterBoard board({"YRB", "GPY"});
        board.Arm(InventoryItemType::Dice);
        const Rows before = board.Play().Rows();
        board.Play().TapAt(0, 0);
        board.Finish();
        // Compared sorted, since a shuffle may move the pieces anywhere but must not add, lose or
        // recolour one.
        EXPECT_EQ(test::SortedTokens(board.Play().Rows()), test::SortedTokens(before));
        EXPECT_EQ(Owned(InventoryItemType::Dice), 1);
        EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
        EXPECT_TRUE(board.BoardTapsFree());
        EXPECT_TRUE(test::CountersAtRest(board.Play().GetLevel(), board.Play().GetGrid()));
    }
    {
        SCOPED_TRACE("no colour twice: nothing to shuffle");
        // Six cubes in six colours can never form a pair. The dice is kept, yet the booster is put
        // down, unlike the refused tap on a crate.
        BoosterBoard board({"YRB", "GPO"});
        board.Arm(InventoryItemType::Dice);
        board.Play().TapAt(0, 0);
        board.Finish();
        EXPECT_EQ(Owned(InventoryItemType::Dice), 2);
        EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
        EXPECT_TRUE(board.BoardTapsFree());
    }
}

// The bar goes (the scene unloads, the player quits) with a booster still acting.
TEST(BoosterManager, TheBarGoingMidUseGivesEveryHoldBack) {
    for (InventoryItemType booster :
         {InventoryItemType::Hammer, InventoryItemType::Anvil, InventoryItemType::BoxingGlove}) {
        // Cuts each booster off at three moments of its motion. All must fall while it is still
        // acting, which the Busy check makes sure of, so a shorter motion would call for smaller
        // numbers.
        for (int frames : {1, 12, 25}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(booster)) + " after " +
                         std::to_string(frames));
            BoosterBoard board(kBoard);
            board.Arm(booster);
            board.Play().TapAt(1, 1);
            board.Play().Step(frames);
            ASSERT_EQ(board.Manager().CurrentState(), BoosterState::Busy);
            engine::Destroy(board.Bar());
            // The motions live in an object of their own outside the bar, so destroying the bar
            // does not remove them; both have to go, as when a scene unloads.
            engine::GameObject* motions = engine::Engine::Current().Find("BoosterMotions");
            ASSERT_NE(motions, nullptr);
            engine::Destroy(*motions);
            // With the manager gone, Finish watches only the fall manager's animations.
            board.Finish();
            EXPECT_FALSE(board.ManagerAlive());
            // The booster was spent at the tap and is not given back when its use is cut off.
            EXPECT_EQ(Owned(booster), 1);
            EXPECT_TRUE(board.BoardTapsFree());
            EXPECT_TRUE(OnlyTheFixtureHoldsHints());
            EXPECT_TRUE(test::CountersAtRest(board.Play().GetLevel(), board.Play().GetGrid()));
        }
    }
}

// A new level built under a booster in use (a replay) starts from a bar at rest.
TEST(BoosterManager, ANewLevelMidUsePutsTheBoosterDown) {
    BoosterBoard board(kBoard);
    board.Arm(InventoryItemType::Hammer);
    board.Play().TapAt(1, 1);
    // Ten frames leave the hammer in the middle of its use, as the next check makes sure.
    board.Play().Step(10);
    ASSERT_EQ(board.Manager().CurrentState(), BoosterState::Busy);
    // What the play set-up does for a new level, then the bar's turn.
    board::FallManager::Instance()->SceneReloadedSetups(board.Play().GetLevel());
    board::TapListener::Instance()->ResetCount(&board.Play().GetGrid());
    board::HintManager::Instance()->SceneReloadedSetups(board.Play().GetLevel());
    // The bar comes after the board's own counters have been set up again. The checks below then
    // need those counters at rest, with no hold left over from the old use.
    board.Manager().SceneReloadedSetups();
    board.Finish();
    EXPECT_EQ(board.Manager().CurrentState(), BoosterState::InGamePlay);
    EXPECT_TRUE(board.BoardTapsFree());
    EXPECT_TRUE(test::CountersAtRest(board.Play().GetLevel(), board.Play().GetGrid()));
}

TEST(BoosterManager, ArmingShowsTheHelpPanelAndUsingHidesIt) {
    BoosterBoard board(kBoard);
    auto* panel = engine::Engine::Current().FindObjectOfType<items::BoosterUseBackgroundPanel>();
    ASSERT_NE(panel, nullptr);
    board.Arm(InventoryItemType::Hammer);
    EXPECT_TRUE(panel->IsVisible());
    board.Play().TapAt(1, 1);
    // Read straight after the tap and before Finish: the panel goes when the booster is used, not
    // when its motion ends.
    EXPECT_FALSE(panel->IsVisible());
    board.Finish();
    // With this static switch off, arming still works but must not bring up the panel. It is set
    // back at the end for the tests that follow.
    items::BoosterUseBackgroundPanel::ShowBoosterPanel = false;
    board.Arm(InventoryItemType::Anvil);
    EXPECT_FALSE(panel->IsVisible());
    items::BoosterUseBackgroundPanel::ShowBoosterPanel = true;
}

}  // namespace
