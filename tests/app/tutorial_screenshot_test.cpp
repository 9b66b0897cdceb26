#include "board/builder/level_builder.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "fixtures/app/offscreen_game.h"
#include "persistence/player/inventory_helper.h"
#include "persistence/player/level_helper.h"
#include "persistence/tables/inventory_item_type.h"
#include "tutorials/tutorial_base.h"
#include "tutorials/tutorial_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace app {
namespace {

using tutorials::TutorialManager;

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the dim to fade in and the text to pop in.
constexpr int kShownFrames = 40;

// The red, green and blue of a pixel, summed.
int Brightness(const engine::Image& picture, engine::Vec3 world) {
    const engine::Vec2 at = engine::MainCamera().WorldToScreen(world.XY());
    const std::uint32_t rgba = picture.PixelRgba(static_cast<int>(at.x), static_cast<int>(at.y));
    return static_cast<int>(((rgba >> 24) & 0xFF) + ((rgba >> 16) & 0xFF) + ((rgba >> 8) & 0xFF));
}

struct TaughtPicture {
    int level;
    int wonBefore;
    int hammers;
    std::optional<tutorials::CellPoint> lit;  // none: the hammer button
    tutorials::CellPoint dimmed;
};

// Level 1's pair, level 5's disco ball, level 10's hammer button: what the tutorial points at
// stands as bright as before its dim, a cell beside it is darkened.
const TaughtPicture kPictures[] = {
    {1, 0, 0, tutorials::CellPoint{3, 3}, {0, 0}},
    {5, 4, 0, tutorials::CellPoint{4, 4}, {0, 0}},
    {10, 9, 4, std::nullopt, {0, 4}},
};

class OffscreenTutorial : public test::OffscreenGame,
                          public ::testing::WithParamInterface<TaughtPicture> {
protected:
    // The picture now, also saved as `name` beside the test's files (or in
    // VELMORA_SCREENSHOT_DIR for a look).
    engine::Image Picture(const std::string& name) {
        const char* dir = std::getenv("VELMORA_SCREENSHOT_DIR");
        const std::filesystem::path file =
            (dir != nullptr ? std::filesystem::path(dir) : _player->DataDir()) / name;
        EXPECT_TRUE(_render->SaveScreenshot(file));
        std::optional<engine::Image> pixels = _render->GetRenderer().ReadPixels();
        EXPECT_TRUE(pixels.has_value());
        return pixels.value_or(engine::Image{});
    }
};

TEST_P(OffscreenTutorial, WhatItPointsAtStandsBrightOverTheDimmedBoard) {
    const TaughtPicture& c = GetParam();
    if (c.wonBefore > 0)
        (void)persistence::LevelHelper::Instance().SaveOrUpdateLevel(c.wonBefore, 100, 1, 1);
    (void)persistence::InventoryHelper::Instance().AddItemAmount(
        persistence::InventoryItemType::Hammer, c.hammers);
    StartLevelPastItsBanner(c.level);
    const TutorialManager* manager = TutorialManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Off the middle of the cell, up and left: clear of the hand, which hangs below and right.
    auto pointOf = [manager](tutorials::CellPoint cell) {
        return manager->GetGlobalCellPosition(static_cast<float>(cell.x) - 0.15f,
                                              static_cast<float>(cell.y) + 0.15f);
    };
    engine::Vec3 lit;
    if (c.lit) {
        lit = pointOf(*c.lit);
    } else {
        const engine::GameObject* hammer = manager->BoosterButton(0);
        ASSERT_NE(hammer, nullptr);
        lit = hammer->transform().Position();
    }
    const engine::Vec3 dimmed = pointOf(c.dimmed);

    const engine::Image before = Picture(fmt::format("tutorial-{}-start.png", c.level));
    _engine->StepFrames(kShownFrames, kFrame);
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    EXPECT_TRUE(TutorialManager::Instance()->IsDialogShown());
    const engine::Image shown = Picture(fmt::format("tutorial-{}.png", c.level));
    ASSERT_GT(before.width, 0);
    ASSERT_GT(shown.width, 0);
    EXPECT_LT(Brightness(shown, dimmed) * 4, Brightness(before, dimmed) * 3) << "dimmed";
    EXPECT_GE(Brightness(shown, lit) * 10, Brightness(before, lit) * 9) << "over the dim";
}

INSTANTIATE_TEST_SUITE_P(PairComboHammer, OffscreenTutorial, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<TaughtPicture>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace app
