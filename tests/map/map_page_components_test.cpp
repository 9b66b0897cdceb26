/*
 * Tests the map page's components in two layers. Static functions for slide numbers, level ranges
 * and page scale are checked from tables of plain numbers, with no engine. The remaining tests
 * share a fixture that builds an engine holding a camera sizer; each adds a component to a new
 * object, wires its public fields by hand and calls it or steps frames. Wiring comes before the
 * first stepped frame where a test checks what start-up does. The inventory, dialog manager and
 * object pool are reached through singletons, so the coin test sets the inventory's starting
 * values itself.
 */
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/map/above_map_dialogs.h"
#include "map/displays/map_coins_display.h"
#include "map/page/chat_help_notification_icon.h"
#include "map/page/collect_coin.h"
#include "map/page/container_manager.h"
#include "map/page/map_page.h"
#include "map/page/map_page_sizer.h"
#include "map/page/map_ui_animation_controller.h"
#include "map/page/show_skeleton_animation.h"
#include "persistence/player/inventory_helper.h"
#include "shell/camera/camera_helper.h"
#include "shell/camera/camera_sizer.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/pools/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace map {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(MapPage, SlidesMinusTwoAndMinusOneAreTheShopAndTheLivesEveryOtherTheRoad) {
    // The shop and the lives page are matched by exact number, not by sign: -3 is also negative
    // and still gives the road.
    const struct {
        int slide;
        MapPage page;
    } cases[] = {{-2, MapPage::Shop}, {-1, MapPage::Lives}, {0, MapPage::Map},
                 {1, MapPage::Map},   {2, MapPage::Map},    {-3, MapPage::Map}};
    for (const auto& c : cases)
        EXPECT_EQ(MapPageOfSlide(c.slide), c.page) << c.slide;
}

TEST(MapPage, AShowRangeIncludesItsFirstLevelAndNotItsLast) {
    // The level count must satisfy show <= won < hidden. With 5..10, a count of 4 is too early and
    // 5 is enough; 5..5 is an empty range, so even 5 shows nothing.
    const struct {
        int show, hidden, won;
        bool shown;
    } cases[] = {{0, 10, 0, true},  {0, 10, 9, true}, {0, 10, 10, false},
                 {5, 10, 4, false}, {5, 10, 5, true}, {5, 5, 5, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShowSkeletonAnimation::Shows(c.show, c.hidden, c.won), c.shown)
            << c.show << ".." << c.hidden << " after " << c.won;
    }
}

TEST(MapPage, ThePageScaleLeavesTheTopPanelsRoomTwiceOver) {
    // The expected scales equal (height - 2 * top * width / desired) / 14.52. In the last case the
    // width is twice the desired one, so a top of 1 takes 2 * 1 * 2 = 4 from the height of 14 and
    // leaves 10.
    const struct {
        float width, height, desired, top, scale;
    } cases[] = {
        {7.0f, 14.52f + 3.0f, 7.0f, 1.5f, 1.0f},
        {7.0f, 14.0f, 7.0f, 1.5f, 11.0f / 14.52f},
        {14.0f, 14.0f, 7.0f, 1.0f, 10.0f / 14.52f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MapPageSizer::PageScale(c.width, c.height, c.desired, c.top), c.scale)
            << c.width << "x" << c.height;
    }
}

// A bare scene with the map's camera fitting, for the components that read its geometry.
class MapPageComponents : public test::AppRunTest {
protected:
    void SetUp() override {
        AppRunTest::SetUp();
        test::RegisterAboveMapStandIns();
        _engine = std::make_unique<engine::Engine>();
        (void)shell::DialogLibrary::Ensure();
        _sizer =
            &_engine->CreateGameObject("CameraSizer")
                 .AddComponent<shell::CameraSizer>(shell::CameraSizerFields{.DesiredWidth = 7.0f});
        // One frame lets the camera sizer run before a test reads the camera's width or height.
        _engine->StepFrames(1, kFrame);
    }
    void Step(float seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it, a quotient such as 44.999 for 0.75 s
        // would be cut to 44 frames instead of 45.
        _engine->StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
    }

    shell::CameraSizer* _sizer = nullptr;
};

TEST_F(MapPageComponents, TheSlideNumberMovesOneAtATimeWithinItsEnds) {
    engine::GameObject& object = _engine->CreateGameObject("ContainerManager");
    auto& pages = object.AddComponent<ContainerManager>();
    engine::GameObject& mapObject = _engine->CreateGameObject("Map");
    // Starts off the origin, so the check after one frame shows that the component itself moved
    // the map to zero.
    mapObject.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    pages.Map = mapObject;
    _engine->StepFrames(1, kFrame);
    EXPECT_EQ(mapObject.transform().LocalPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));

    EXPECT_EQ(pages.GetActivePage(), MapPage::Map);
    // A positive swipe lowers the slide number and a negative one raises it.
    pages.OnSwipe(1.0f);
    EXPECT_EQ(pages.currentSlideNo, -1);
    EXPECT_EQ(pages.GetCurrentMapPage(), MapPage::Lives);
    pages.SlideToLeft();
    pages.SlideToLeft();
    EXPECT_EQ(pages.currentSlideNo, -2) << "never past the shop";
    EXPECT_EQ(pages.GetActivePage(), MapPage::Shop);
    // Six swipes from -2 would reach 4 if nothing held the number at 2.
    for (int i = 0; i < 6; ++i)
        pages.OnSwipe(-1.0f);
    EXPECT_EQ(pages.currentSlideNo, 2) << "never past the last slide";
    // The argument is a step, not a slide number, and counts downwards: 1 goes from 2 to 1, and 0
    // stays at 1, which is why the SlideToRight that follows ends at 2.
    pages.SlideToNext(1);
    EXPECT_EQ(pages.currentSlideNo, 1);
    pages.SlideToNext(0);
    pages.SlideToRight();
    EXPECT_EQ(pages.currentSlideNo, 2);
    EXPECT_EQ(pages.PreviousMapPage(), MapPage::Lives) << "only the number changes";
}

TEST_F(MapPageComponents, TheNearestSlideFollowsHowFarTheContainerLies) {
    engine::GameObject& object = _engine->CreateGameObject("ContainerManager");
    auto& pages = object.AddComponent<ContainerManager>();
    engine::GameObject& container = _engine->CreateGameObject("Container");
    pages.Container = container;
    const float w = shell::CameraHelper::Width();
    ASSERT_GT(w, 0.0f);
    // The slide is the container's offset in screen widths, negated, rounded and held within -2 to
    // 2. At -0.6 widths that gives 1; at 9 widths it would be -9 and stops at -2.
    const struct {
        float x;  // in screen widths
        int slide;
    } cases[] = {{0.0f, 0},  {-0.4f, 0}, {-0.6f, 1}, {0.6f, -1},
                 {-1.6f, 2}, {-9.0f, 2}, {1.6f, -2}, {9.0f, -2}};
    for (const auto& c : cases) {
        container.transform().SetLocalPosition({c.x * w, 0.0f, 0.0f});
        pages.SlideToNearest();
        EXPECT_EQ(pages.currentSlideNo, c.slide) << c.x;
    }
}

TEST_F(MapPageComponents, SlidingToAPositionOpensTheCoinShopAfterTheDialogOnTop) {
    auto& pages = _engine->CreateGameObject("ContainerManager").AddComponent<ContainerManager>();
    (void)shell::DialogManager::Instance().OnShowGenericMessageDialog(false, "First", "");
    Step(1.0f);
    // A dialog is already up, so the request has to wait: a second later the first title is still
    // on top, and the coin shop appears only once that dialog is closed.
    pages.SlideToPosition(3.0f);
    Step(1.0f);
    auto* top = dynamic_cast<shell::GenericMessageDialog*>(
        shell::DialogManager::Instance().GetActiveDialog());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Title->Text(), "First");
    top->Close();
    Step(1.5f);
    top = dynamic_cast<shell::GenericMessageDialog*>(
        shell::DialogManager::Instance().GetActiveDialog());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Title->Text(), "Get Coins");
}

TEST_F(MapPageComponents, ThePageSizerFitsTheContainerBelowTheTopPanel) {
    engine::GameObject& object = _engine->CreateGameObject("MapPageSizer");
    auto& sizer = object.AddComponent<MapPageSizer>();
    engine::GameObject& container = _engine->CreateGameObject("Container");
    sizer.Container = container;
    sizer.CurrentCameraSizer = *_sizer;
    std::vector<float> widths;
    sizer.AfterResize = [&widths](float width) { widths.push_back(width); };
    _engine->StepFrames(1, kFrame);

    const float w = shell::CameraHelper::Width();
    const float top = _sizer->Fields().HeightOfTopPanel;
    const float s = MapPageSizer::PageScale(w, shell::CameraHelper::Height(), 7.0f, top);
    ASSERT_GT(s, 0.0f);
    EXPECT_FLOAT_EQ(container.transform().LocalScale().x, s);
    // The panel's height is divided by the camera's widening, w / 7, before the offset is taken
    // off. At a width of 14, a panel of height 1 would count as 0.5.
    EXPECT_FLOAT_EQ(container.transform().LocalPosition().y,
                    top / (w / 7.0f) - MapPageSizer::OffsetTop);
    ASSERT_EQ(widths.size(), 1u);
    // The width is reported in the container's own units, so a smaller scale gives a larger
    // number: 7 at a scale of 0.5 would be 14.
    EXPECT_FLOAT_EQ(widths.front(), w / s);
    EXPECT_FLOAT_EQ(sizer.CurrentWidth, w / s);

    auto& unsized = _engine->CreateGameObject("Unsized").AddComponent<MapPageSizer>();
    int calls = 0;
    unsized.AfterResize = [&calls](float) { ++calls; };
    _engine->StepFrames(1, kFrame);
    EXPECT_EQ(calls, 0) << "without a camera sizer nothing is fitted";
}

// These builders give the pooled objects just a sprite or a label. No CollectCoin is attached, so
// the flight test exercises the controller alone.
void BuildCoin(engine::GameObject& root) {
    root.AddComponent<engine::SpriteRenderer>();
}
void BuildCoinText(engine::GameObject& root) {
    root.AddComponent<engine::TextLabel>();
}

TEST_F(MapPageComponents, ACoinFlightRaisesItsCountAndLandsEveryCoinInTheDisplay) {
    // Static, because the controller holds their addresses as templates and is still alive when
    // the test body returns.
    static const engine::Prefab kCoin("TestCollectCoin", BuildCoin);
    static const engine::Prefab kText("TestCollectCoinText", BuildCoinText);
    persistence::InventoryHelper& inventory = persistence::InventoryHelper::Instance();
    inventory.SetInitialValues();
    // Matches the three coins flown below, so each landing can be followed as this count falls
    // from 3 to 0.
    inventory.SetDelayedCoins(3);

    auto& display = _engine->CreateGameObject("Coins").AddComponent<MapCoinsDisplay>();
    engine::GameObject& target = _engine->CreateGameObject("CoinTarget");
    target.transform().SetPosition({2.0f, 6.0f, 0.0f});
    engine::GameObject& chest = _engine->CreateGameObject("Chest");
    chest.transform().SetPosition({-1.0f, -2.0f, 0.0f});
    auto& flights = _engine->CreateGameObject("MapUI").AddComponent<MapUIAnimationController>();
    flights.CurrentCameraSizer = *_sizer;
    flights.CollectCoinReferenceTemplate = &kCoin;
    flights.CollectCoinTextReferenceTemplate = &kText;
    flights.CoinCollectPosition = target;
    flights.CoinBarDisplay = display;
    _engine->StepFrames(1, kFrame);
    shell::ObjectPool& pool = shell::ObjectPool::Instance();
    EXPECT_EQ(pool.CountPooled(kCoin), MapUIAnimationController::kCoinPoolSize);
    EXPECT_EQ(pool.CountPooled(kText), MapUIAnimationController::kTextPoolSize);

    flights.StartCoinCollectAnimation(3, "chest");
    EXPECT_EQ(pool.CountSpawned(kCoin), 0) << "no place registered under that key";
    flights.PositionDictionary["chest"] = chest;
    flights.StartCoinCollectAnimation(3, "chest");
    ASSERT_EQ(pool.CountSpawned(kCoin), 3);
    ASSERT_EQ(pool.CountSpawned(kText), 1);
    const engine::TextLabel* count = pool.GetSpawned<engine::TextLabel>(kText).front();
    EXPECT_EQ(count->Text(), "+3");
    for (const engine::SpriteRenderer* coin : pool.GetSpawned<engine::SpriteRenderer>(kCoin)) {
        // The chest stands at (-1, -2), so adding 1 and 2 gives the coin's distance from it along
        // each axis.
        const engine::Vec3 at = coin->transform().Position();
        EXPECT_LE(std::abs(at.x + 1.0f), MapUIAnimationController::kCoinSpreadX);
        EXPECT_LE(std::abs(at.y + 2.0f), MapUIAnimationController::kCoinSpreadY);
    }

    Step(1.0f);
    EXPECT_EQ(inventory.DelayedCoins(), 3) << "none has landed yet";
    EXPECT_GT(count->GetColor().a, 0.9f) << "the count has faded in";
    // Now 1.75 s into the flight, just past the first landing at 1.7 s.
    Step(0.75f);
    EXPECT_EQ(inventory.DelayedCoins(), 2) << "the first lands after 1.7 s";
    // At 2.25 s the other two coins have landed and the text's 2 s are over, so both pools must
    // have their objects back.
    Step(0.5f);
    EXPECT_EQ(inventory.DelayedCoins(), 0);
    EXPECT_EQ(pool.CountSpawned(kCoin), 0);
    EXPECT_EQ(pool.CountSpawned(kText), 0) << "the count has gone back after 2 s";
    EXPECT_EQ(pool.CountPooled(kCoin), MapUIAnimationController::kCoinPoolSize);
}

TEST_F(MapPageComponents, ACollectCoinStartsItsSpinALittleInAndBrightensToWhite) {
    engine::GameObject& object = _engine->CreateGameObject("CollectCoin");
    // Kept inactive while it is wired, so that the coin's enabling code finds its animator and
    // sprite already set.
    object.SetActive(false);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    auto& animator = object.AddComponent<engine::Animator>();
    engine::AnimationClip spin;
    // With a clip of one second, a time in seconds and a fraction of the clip are the same number,
    // so StateTime can be compared with kMaxStartFraction directly.
    spin.length = 1.0f;
    spin.loop = true;
    engine::AnimatorController controller;
    controller.states = {{"Idle", {}, 1.0f},
                         {std::string(CollectCoin::kCollectState), std::move(spin), 1.0f}};
    animator.SetController(std::move(controller));
    auto& coin = object.AddComponent<CollectCoin>();
    coin.CoinAnimator = animator;
    coin.CoinSpriteRenderer = sprite;
    // Repeated because a pooled coin is reused: each enabling must put back the start colour and
    // the spin after the previous run left the sprite white.
    for (int run = 0; run < 3; ++run) {
        object.SetActive(true);
        EXPECT_TRUE(animator.IsInState(CollectCoin::kCollectState));
        EXPECT_GE(animator.StateTime(), 0.0f);
        EXPECT_LT(animator.StateTime(), CollectCoin::kMaxStartFraction);
        EXPECT_EQ(sprite.GetColor(), CollectCoin::kStartColor);
        Step(0.6f);
        EXPECT_EQ(sprite.GetColor(), engine::Color::White());
        object.SetActive(false);
    }
}

TEST_F(MapPageComponents, TheHelpBadgeShowsItsCountAndComesAndGoes) {
    engine::GameObject& object = _engine->CreateGameObject("ChatHelp");
    auto& icon = object.AddComponent<ChatHelpNotificationIcon>();
    engine::GameObject& countObject = _engine->CreateGameObject("Count", &object);
    icon.CountText = countObject.AddComponent<engine::TextLabel>();
    icon.UpdateCount(7);
    EXPECT_EQ(icon.CountText->Text(), "7");
    icon.Hide();
    EXPECT_FALSE(object.ActiveSelf());
    // Hiding an icon that is already hidden must change nothing.
    icon.Hide();
    EXPECT_FALSE(object.ActiveSelf());
    icon.Show();
    EXPECT_TRUE(object.ActiveSelf());
}

}  // namespace
}  // namespace map
