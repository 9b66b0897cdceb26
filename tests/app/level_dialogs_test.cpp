#include "app/level_dialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/scenes.h"
#include "board/builder/level_builder.h"
#include "board/level/level_hooks.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/storage/paths.h"
#include "fixtures/engine/pixels.h"
#include "fixtures/persistence/temp_player_data.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_manager.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The card's cream face.
constexpr unsigned kCardFace = 0xF8F3E7;
constexpr int kNear = 40 * 40;

// Level 1 in an offscreen window with the quit question up, written as a PNG beside the test's
// temporary files (VELMORA_SCREENSHOT_DIR keeps it elsewhere for a look).
TEST(LevelDialogs, TheQuitQuestionShowsOverTheDimmedBoardOffscreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    engine::Paths::Reset();
    const std::filesystem::path builtAssets = engine::Paths::AssetsDir();
    test::TempPlayerData player;
    engine::Paths::SetAssetsDir(builtAssets);
    shell::AudioManager::ResetStatics();
    {
        engine::Graphics graphics = engine::OpenGraphics(
            {.title = "test", .width = kWidth, .height = kHeight, .hidden = true}, false);
        if (graphics.IsHeadless()) GTEST_SKIP() << "no GL context here (see the log); skipped";
        engine::Engine engine;
        engine::RenderService& render = engine.GetService<engine::RenderService>();
        render.UseRenderer(std::move(graphics.renderer), graphics.DrawableSize());
        Options options;
        options.level = 1;
        RegisterScenes(engine, options);
        StartRun(engine, options);
        engine.StepFrames(150, kFrame);
        engine::Input::ScriptBackKey();
        engine.StepFrames(90, kFrame);
        ASSERT_TRUE(shell::DialogManager::Instance().AreThereActiveDialogs());

        const char* dir = std::getenv("VELMORA_SCREENSHOT_DIR");
        const std::filesystem::path file =
            (dir != nullptr ? std::filesystem::path(dir) : player.DataDir()) / "quit_dialog.png";
        ASSERT_TRUE(render.SaveScreenshot(file));
        const std::optional<engine::Image> pixels = render.GetRenderer().ReadPixels();
        ASSERT_TRUE(pixels.has_value());
        // Probes in the dialog's own space, so they follow its fit to the screen.
        const shell::Dialog* dialog = shell::DialogManager::Instance().GetActiveDialog();
        ASSERT_NE(dialog, nullptr);
        const auto colourAt = [&](engine::Vec2 local) {
            const engine::Vec2 screen =
                engine::MainCamera().WorldToScreen(dialog->transform().TransformPoint(local));
            return pixels->PixelRgba(static_cast<int>(screen.x), static_cast<int>(screen.y));
        };
        EXPECT_LT(test::ColorDistance(colourAt({-3.3f, 0.3f}), kCardFace), kNear);
        const std::uint32_t band = colourAt({-2.5f, 2.3f});
        EXPECT_GT(int((band >> 8) & 0xFF) - int(band >> 24), 120) << "the title band is blue";
        // Everything beside the card is dimmed: dark whatever the board shows there.
        const std::uint32_t corner = pixels->PixelRgba(10, pixels->height - 10);
        EXPECT_LT(((corner >> 24) & 0xFF) + ((corner >> 16) & 0xFF) + ((corner >> 8) & 0xFF),
                  3u * 70u);
    }
    shell::DialogManager::ResetSelf();
    shell::AudioManager::ResetStatics();
    board::LevelHooks::Reset();
    board::LevelBuilder::ResetStatics();
    engine::Paths::Reset();
}

}  // namespace
}  // namespace app
