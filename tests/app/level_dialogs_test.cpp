#include "app/level_dialogs.h"

#include "ads/ad_network.h"
#include "ads/stand_in_placement_view.h"
#include "app/command_line.h"
#include "app/scene_setup.h"
#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/core/item.h"
#include "board/core/level.h"
#include "board/core/match_group.h"
#include "board/upward/board_upward.h"
#include "dialogs/chest/chest_dialog.h"
#include "dialogs/ego/ego_dialog.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/rate_us/rate_us_dialog.h"
#include "dialogs/shop/buy_coins_dialog.h"
#include "dialogs/shop/out_of_lives_dialog.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "fixtures/app/offscreen_game.h"
#include "fixtures/engine/pixels.h"
#include "fixtures/persistence/temp_player_data.h"
#include "fixtures/tutorials/end_tutorial.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/player/life_status_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The card's cream face.
constexpr unsigned kCardFace = 0xF8F3E7;
constexpr int kNear = 40 * 40;

// The game in an offscreen window on a throw-away player, its pictures written as PNGs beside
// the test's temporary files (VELMORA_SCREENSHOT_DIR keeps them elsewhere for a look).
class OffscreenLevel : public test::OffscreenGame {
protected:
    void Start(int levelNo) {
        // The level opens with its goals banner; the board is the player's once it has gone.
        StartLevelPastItsBanner(levelNo);
        test::EndRunningTutorial();
    }

    // Saves the picture as `name` and answers a reader of its colours in the dialog's own
    // space, so probes follow its fit to the screen; an empty reader when that cannot be done.
    std::function<std::uint32_t(engine::Vec2)> Shoot(const char* name) {
        const char* dir = std::getenv("VELMORA_SCREENSHOT_DIR");
        const std::filesystem::path file =
            (dir != nullptr ? std::filesystem::path(dir) : _player->DataDir()) / name;
        EXPECT_TRUE(_render->SaveScreenshot(file));
        std::optional<engine::Image> pixels = _render->GetRenderer().ReadPixels();
        const shell::Dialog* dialog = shell::DialogManager::Instance().GetActiveDialog();
        EXPECT_TRUE(pixels.has_value());
        EXPECT_NE(dialog, nullptr);
        if (!pixels || dialog == nullptr) return {};
        _pixels = std::move(pixels);
        return [this, dialog](engine::Vec2 local) {
            const engine::Vec2 screen =
                engine::MainCamera().WorldToScreen(dialog->transform().TransformPoint(local));
            return _pixels->PixelRgba(static_cast<int>(screen.x), static_cast<int>(screen.y));
        };
    }
    static void ExpectBlue(std::uint32_t colour) {
        EXPECT_GT(int((colour >> 8) & 0xFF) - int(colour >> 24), 120) << "the title band is blue";
    }

    // Saves the picture as `name` and checks the dialog on top: its card's face where `face`
    // says, and the board beside it dimmed.
    void ExpectDialogShown(const char* name, engine::Vec2 face) {
        const auto colourAt = Shoot(name);
        ASSERT_TRUE(static_cast<bool>(colourAt));
        EXPECT_LT(test::ColorDistance(colourAt(face), kCardFace), kNear);
        ExpectBlue(colourAt({-2.5f, 2.3f}));
        // Everything beside the card is dimmed: dark whatever the board shows there.
        const std::uint32_t corner = _pixels->PixelRgba(10, _pixels->height - 10);
        EXPECT_LT(((corner >> 24) & 0xFF) + ((corner >> 16) & 0xFF) + ((corner >> 8) & 0xFF),
                  3u * 70u);
    }

    // Saves the picture as `name`; the card's cream face and its blue band where the dialog's own
    // space puts them.
    void ExpectCardShown(const char* name, engine::Vec2 face, engine::Vec2 band) {
        const auto colourAt = Shoot(name);
        ASSERT_TRUE(static_cast<bool>(colourAt));
        EXPECT_LT(test::ColorDistance(colourAt(face), kCardFace), kNear);
        ExpectBlue(colourAt(band));
    }
    // Runs the level out of its one move: the extra-moves offer it shows, none when it does not.
    dialogs::EgoDialog* RunOutOfMoves() {
        board::LevelBuilder* builder = _engine->FindObjectOfType<board::LevelBuilder>();
        if (builder == nullptr || builder->CurrentLevel() == nullptr) return nullptr;
        board::Level& level = *builder->CurrentLevel();
        level.MaximumMovesAllowed = level.MovesUserPerformed + 1;
        std::vector<board::MatchGroup::Pooled> groups;
        level.CurrentGrid->PopulateAllMatchesIntoList(groups);
        const auto group =
            std::ranges::find_if(groups, [](const auto& g) { return g->CanMatchExplode; });
        if (group == groups.end()) return nullptr;
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen((*group)->ClickedCell->GetFrozenPosition().XY()));
        groups.clear();
        _engine->StepFrames(300, kFrame);
        return Active<dialogs::EgoDialog>();
    }
    template <class D>
    [[nodiscard]] static D* Active() {
        return dynamic_cast<D*>(shell::DialogManager::Instance().GetActiveDialog());
    }

    std::optional<engine::Image> _pixels;  // the last picture taken
};

TEST_F(OffscreenLevel, TheQuitQuestionShowsOverTheDimmedBoard) {
    Start(1);
    engine::Input::ScriptBackKey();
    _engine->StepFrames(90, kFrame);
    ASSERT_TRUE(shell::DialogManager::Instance().AreThereActiveDialogs());
    ExpectDialogShown("quit_dialog.png", {-3.3f, 0.3f});
}

TEST_F(OffscreenLevel, OnTheMapTheQuitQuestionShowsOverTheDimmedMap) {
    Start(1);
    shell::VelmoraSceneManager::Load(shell::Scenes::Map);
    _engine->StepFrames(240, kFrame);
    ASSERT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName);
    engine::Input::ScriptBackKey();
    _engine->StepFrames(90, kFrame);
    ASSERT_TRUE(shell::DialogManager::Instance().AreThereActiveDialogs());
    ExpectDialogShown("quit_dialog_map.png", {-3.3f, 0.3f});
}

TEST_F(OffscreenLevel, OutOfMovesTheOfferAndThenTheLostDialogShowOverTheDimmedBoard) {
    engine::Preferences::Instance().SetInt(dialogs::EgoDialog::KeyEgoCounter, 1);
    Start(2);
    const dialogs::EgoDialog* offer = RunOutOfMoves();
    ASSERT_NE(offer, nullptr);
    ExpectDialogShown("extra_moves_dialog.png", {-3.3f, -1.2f});

    engine::Input::ScriptTap(
        engine::MainCamera().WorldToScreen(offer->CloseButton->transform().Position().XY()));
    _engine->StepFrames(120, kFrame);
    ASSERT_NE(
        dynamic_cast<dialogs::LostDialog*>(shell::DialogManager::Instance().GetActiveDialog()),
        nullptr);
    ExpectDialogShown("lost_dialog.png", {-3.3f, -1.2f});
}

// Offer 1 adds nothing; offer 2, bought, continues the level with one more rocket on the board.
TEST_F(OffscreenLevel, ABoughtOfferPutsItsSpecialItemsOnTheBoard) {
    engine::Preferences::Instance().SetInt(dialogs::EgoDialog::KeyEgoCounter, 1);
    Start(2);
    persistence::InventoryHelper::Instance().SetItemAmount(persistence::InventoryItemType::Coins,
                                                           5000, false);
    const auto rockets = [this] {
        const board::LevelBuilder* builder = _engine->FindObjectOfType<board::LevelBuilder>();
        int count = 0;
        if (builder == nullptr || builder->CurrentLevel() == nullptr) return count;
        for (const board::Cell* cell : builder->CurrentLevel()->CurrentGrid->WalkOnAll()) {
            const board::Item* item = cell != nullptr ? cell->CurrentItem() : nullptr;
            if (item != nullptr && item->GetItemType() == board::ItemType::Rocket) ++count;
        }
        return count;
    };
    dialogs::EgoDialog* first = RunOutOfMoves();
    ASSERT_NE(first, nullptr);
    const int beforeFirst = rockets();
    first->OnBuyClicked();
    _engine->StepFrames(120, kFrame);
    EXPECT_EQ(rockets(), beforeFirst);
    EXPECT_TRUE(dialogs::EgoDialog::EGOItems().empty());

    dialogs::EgoDialog* second = RunOutOfMoves();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->EgoId(), 2);
    const int beforeSecond = rockets();
    second->OnBuyClicked();
    _engine->StepFrames(120, kFrame);
    EXPECT_EQ(rockets(), beforeSecond + 1);
    EXPECT_TRUE(dialogs::EgoDialog::EGOItems().empty()) << "handed over once";
}

// A player past level 9: the lost dialog brings the medium rectangle under its card (and no
// banner), the map the banner along the bottom a moment after it opens.
TEST_F(OffscreenLevel, TheLostDialogCarriesTheMediumRectangleAndTheMapTheBanner) {
    // Level 10 won, the rate-us question already met there: the map opens without a dialog.
    ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(10, 500, 2, 0));
    dialogs::RateUsDialog::RateUsDisplayedForLevel(10);
    engine::Preferences::Instance().SetInt(dialogs::EgoDialog::KeyEgoCounter, 1);
    Start(2);
    const auto drawn = [this](ads::AdFormat format) {
        const auto* view = _engine->FindObjectOfType<ads::StandInPlacementView>();
        return view != nullptr && view->IsShown(format);
    };
    // The stand-in art's violet: blue well above green, red below blue.
    const auto violetAt = [this](int x, int y) {
        _render->RenderFrame();
        const std::optional<engine::Image> pixels = _render->GetRenderer().ReadPixels();
        if (!pixels) return false;
        const std::uint32_t c = pixels->PixelRgba(x, y);
        const int r = int(c >> 24);
        const int g = int((c >> 16) & 0xFF);
        const int b = int((c >> 8) & 0xFF);
        return b > g + 60 && b > r;
    };
    EXPECT_FALSE(drawn(ads::AdFormat::Banner)) << "no banner over the level";
    dialogs::EgoDialog* offer = RunOutOfMoves();
    ASSERT_NE(offer, nullptr);
    offer->Close();
    _engine->StepFrames(120, kFrame);
    auto* lost = Active<dialogs::LostDialog>();
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(drawn(ads::AdFormat::MRec));
    EXPECT_FALSE(drawn(ads::AdFormat::Banner));
    (void)Shoot("lost_dialog_medium_rectangle.png");
    EXPECT_TRUE(violetAt(kWidth / 2 - 100, kHeight - 200)) << "the rectangle under the card";

    lost->Close();  // to the map
    _engine->StepFrames(60, kFrame);
    EXPECT_FALSE(drawn(ads::AdFormat::MRec));
    EXPECT_FALSE(drawn(ads::AdFormat::Banner)) << "not before the map's delay";
    _engine->StepFrames(180, kFrame);
    ASSERT_EQ(_engine->ActiveSceneName(), shell::kMapSceneName);
    EXPECT_TRUE(drawn(ads::AdFormat::Banner));
    EXPECT_TRUE(
        _render->SaveScreenshot((std::getenv("VELMORA_SCREENSHOT_DIR") != nullptr
                                     ? std::filesystem::path(std::getenv("VELMORA_SCREENSHOT_DIR"))
                                     : _player->DataDir()) /
                                "map_banner.png"));
    EXPECT_TRUE(violetAt(kWidth / 3, kHeight - 4)) << "the strip along the bottom";
    EXPECT_FALSE(violetAt(kWidth / 3, kHeight - 200)) << "the map above it";
}

// The booster bar is centred under the board: its outermost painted pixels stand alike about the
// screen's middle. The settings row that slides out of the corner stays under the bar's slots.
TEST_F(OffscreenLevel, TheBoosterBarStandsCentredAndClearOfTheSettingsRow) {
    Start(23);
    const engine::GameObject* first = _engine->Find("BoosterButton0");
    const engine::GameObject* last = _engine->Find("BoosterButton3");
    const engine::GameObject* gear = _engine->Find("SettingButton");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(gear, nullptr);
    _render->RenderFrame();
    const std::optional<engine::Image> pixels = _render->GetRenderer().ReadPixels();
    ASSERT_TRUE(pixels.has_value());
    const engine::Vec2 slot =
        engine::MainCamera().WorldToScreen(first->transform().Position().XY());
    const int row = static_cast<int>(slot.y);
    const std::uint32_t background = pixels->PixelRgba(2, row);
    int left = -1;
    int right = -1;
    for (int x = 0; x < pixels->width; ++x) {
        if (test::ColorDistance(pixels->PixelRgba(x, row), background >> 8) < kNear) continue;
        if (left < 0) left = x;
        right = x;
    }
    ASSERT_GE(left, 0) << "the bar is drawn";
    EXPECT_NEAR(left + right, kWidth - 1, 4) << left << " .. " << right;

    // Slots are 1.45 units square on the bottom panel; the settings buttons 0.95 across.
    const float slotBottom =
        first->transform().Position().y - 0.725f * first->transform().LossyScale().y;
    const float gearTop = gear->transform().Position().y + 0.475f;
    EXPECT_GT(slotBottom, gearTop) << "the settings row passes under the slots";
}

TEST_F(OffscreenLevel, ShortOfCoinsTheShopOpensAndWithoutLivesTheOutOfLivesDialog) {
    engine::Preferences::Instance().SetInt(dialogs::EgoDialog::KeyEgoCounter, 1);
    Start(2);
    persistence::InventoryHelper::Instance().SetItemAmount(persistence::InventoryItemType::Coins,
                                                           40, false);
    dialogs::EgoDialog* first = RunOutOfMoves();
    ASSERT_NE(first, nullptr);
    first->OnBuyClicked();
    _engine->StepFrames(120, kFrame);
    auto* shop = Active<dialogs::BuyCoinsDialog>();
    ASSERT_NE(shop, nullptr);
    ExpectCardShown("coin_shop.png", {-3.47f, -3.0f}, {-2.5f, 3.9f});

    shop->Close();
    _engine->StepFrames(120, kFrame);
    auto* offer = Active<dialogs::EgoDialog>();
    ASSERT_NE(offer, nullptr) << "the offer again after the shop";
    offer->Close();
    _engine->StepFrames(120, kFrame);
    auto* lost = Active<dialogs::LostDialog>();
    ASSERT_NE(lost, nullptr);
    while (persistence::LifeStatusHelper::Instance().UseLife()) {
    }
    lost->OnRetryClicked();
    _engine->StepFrames(120, kFrame);
    ASSERT_NE(Active<dialogs::OutOfLivesDialog>(), nullptr);
    ExpectCardShown("out_of_lives_dialog.png", {-3.47f, 0.0f}, {-2.5f, 2.6f});
}

TEST_F(OffscreenLevel, AChestOpensAndItsCardsComeOut) {
    Start(2);
    ASSERT_NE(shell::DialogLibrary::Instance(), nullptr);
    (void)shell::DialogManager::Instance().ShowDialog(shell::DialogName::PlimChestDialog);
    _engine->StepFrames(60, kFrame);
    auto* chest = Active<dialogs::PlimChestDialog>();
    ASSERT_NE(chest, nullptr);
    chest->OpenChest();
    _engine->StepFrames(200, kFrame);
    ASSERT_EQ(chest->Cards().size(), 2u) << "coins and a special item before level 10";
    ExpectCardShown("chest_opening.png", {-1.55f, -2.3f}, {-0.93f, -0.72f});
}

// The third offer of a level adds a rocket and a bomb: on every screen's shape the card stands
// centred, its close button inside the screen, and the moves and the items make one row centred
// on the card.
class OffscreenLevelOnScreens : public OffscreenLevel,
                                public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    OffscreenLevelOnScreens() {
        _windowWidth = GetParam().first;
        _windowHeight = GetParam().second;
    }
};

TEST_P(OffscreenLevelOnScreens, TheThirdOfferWithItsItemsStandsCentred) {
    engine::Preferences::Instance().SetInt(dialogs::EgoDialog::KeyEgoCounter, 1);
    persistence::InventoryHelper::Instance().SetItemAmount(persistence::InventoryItemType::Coins,
                                                           5000, false);
    Start(2);
    dialogs::EgoDialog* offer = nullptr;
    for (int bought = 0; bought < 2; ++bought) {
        offer = RunOutOfMoves();
        ASSERT_NE(offer, nullptr) << "offer " << bought + 1;
        ASSERT_TRUE(offer->BuyButton->ActiveSelf());
        engine::Input::ScriptTap(
            engine::MainCamera().WorldToScreen(offer->BuyButton->transform().Position().XY()));
        _engine->StepFrames(240, kFrame);
    }
    offer = RunOutOfMoves();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->ItemIcons[1]->gameObject().ActiveSelf()) << "the rocket and the bomb";
    const auto colourAt = Shoot(
        fmt::format("third_extra_moves_dialog_{}x{}.png", _windowWidth, _windowHeight).c_str());
    ASSERT_TRUE(static_cast<bool>(colourAt));
    // Both sides of the card's face, and the screen's middle is the card's.
    EXPECT_LT(test::ColorDistance(colourAt({-3.3f, -1.2f}), kCardFace), kNear);
    EXPECT_LT(test::ColorDistance(colourAt({3.3f, -1.2f}), kCardFace), kNear);
    const engine::Vec2 middle =
        engine::MainCamera().WorldToScreen(offer->transform().Position().XY());
    const float width = engine::MainCamera().DrawablePixels().x;
    EXPECT_NEAR(middle.x, width / 2.0f, 1.0f);
    const engine::Vec2 close =
        engine::MainCamera().WorldToScreen(offer->CloseButton->transform().Position().XY());
    const engine::Vec2 origin = engine::MainCamera().ViewportOrigin();
    EXPECT_LT(close.x, width - origin.x - 10.0f) << "the close button stands inside the screen";
    const float moves = offer->MovesIcon->transform().LocalPosition().x;
    const engine::Transform& lastItem = offer->ItemIcons[1]->transform();
    const float last = offer->transform().InverseTransformPoint(lastItem.Position().XY()).x;
    EXPECT_NEAR(moves + last, 0.0f, 0.6f) << "the row's ends stand alike about the middle";
}

INSTANTIATE_TEST_SUITE_P(PhoneTabletHiDpiLandscape, OffscreenLevelOnScreens,
                         ::testing::Values(std::pair{540, 960}, std::pair{768, 1024},
                                           std::pair{1080, 1920}, std::pair{960, 540}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

}  // namespace
}  // namespace app
