/*
 * Checks that a picture kept up to date by partial repaints equals, pixel for pixel, the one a
 * whole repaint gives. The fixture steps the game offscreen, reads back what the renderer has
 * built, draws the same frame again in full and compares the two. The tests bring the game into a
 * state, then run that comparison through stretches with movement: loading, a blast, the map,
 * dialogs, fresh art. Counters filled on the way let some tests also demand that partial repaints
 * took place, since a renderer that always drew everything would pass the comparison without
 * proving anything.
 */
#include "app/ads_start.h"
#include "app/command_line.h"
#include "app/scene_setup.h"
#include "board/builder/level_builder.h"
#include "board/core/level.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/storage/paths.h"
#include "fixtures/app/app_run_test.h"
#include "fixtures/app/offscreen_game.h"
#include "fixtures/persistence/temp_player_data.h"
#include "map/map_manager.h"
#include "persistence/player/level_helper.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/scenes/velmora_scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// 518,400 pixels; a frame that repaints fewer than this counts as a partial one.
constexpr long kScreenPixels = 540L * 960L;

// The game in an offscreen window, drawing every frame as a window run does (only what changed
// is repainted), on a throw-away player.
class PartialRepaint : public test::OffscreenGame {
protected:
    // Statics that belong to a run are cleared here and again in TearDown, so a test neither
    // starts from the previous one's state nor hands its own on.
    void SetUp() override {
        test::ResetRunStatics();
        OffscreenGame::SetUp();
        // Checked for null after the base set-up, so that a set-up without a renderer does not
        // crash here.
        if (_render != nullptr) _render->SetRenderEveryFrame(true);
    }
    void TearDown() override {
        OffscreenGame::TearDown();
        // Switched off here and not at the end of the one test that turns it on, so that it is
        // also undone when that test stops early.
        SetAdsConsentPrompt(false);
        test::ResetRunStatics();
    }

    // With no level given, the stored progress decides where the run goes: a new player gets level
    // 1, one who has won levels gets the map.
    void Start(std::optional<int> level) {
        Options options;
        options.level = level;
        RegisterScenes(*_engine, options);
        StartRun(*_engine, options);
    }

    // Steps `frames` frames, each drawn as the window draws it; after every `every`-th the
    // picture so built must equal a whole repaint of the same frame.
    void ExpectSameAsWholeRepaints(int frames, int every, const char* scene) {
        SCOPED_TRACE(scene);
        for (int frame = 1; frame <= frames; ++frame) {
            _engine->Step(kFrame);
            if (_render->DrewLastFrame()) {
                // Read before the whole repaint further down, which would replace the figure with
                // its own. Frames in which nothing was drawn are left out of all three counters.
                const long repainted = _render->GetRenderer().LastRepaintedPixels();
                ++_drawnFrames;
                _largestRepaint = std::max(_largestRepaint, repainted);
                if (repainted < kScreenPixels) ++_partialFrames;
            }
            // Frames count from 1, so 60 frames with `every` at 9 compare at 9, 18 and so on to
            // 54. The whole repaint also becomes the base of the partial ones after it, so `every`
            // sets how many of them can pile up an error before it is looked for.
            if (frame % every != 0) continue;
            const std::optional<engine::Image> kept = _render->GetRenderer().ReadPixels();
            _render->RenderFrame();
            const std::optional<engine::Image> whole = _render->GetRenderer().ReadPixels();
            // A failed ASSERT leaves only this helper; the calling test goes on with its next
            // line.
            ASSERT_TRUE(kept && whole);
            ASSERT_EQ(kept->width, whole->width);
            ASSERT_EQ(kept->height, whole->height);
            long differing = 0;
            // Four bytes a pixel, of which the alpha is not compared. The size checks above keep
            // the shared index inside both pictures.
            for (std::size_t i = 0; i < kept->rgba.size(); i += 4) {
                if (kept->rgba[i] != whole->rgba[i] || kept->rgba[i + 1] != whole->rgba[i + 1] ||
                    kept->rgba[i + 2] != whole->rgba[i + 2])
                    ++differing;
            }
            ASSERT_EQ(differing, 0) << "pixels unlike a whole repaint at frame " << frame;
        }
    }

    // These add up over several calls of the helper until a test sets them back to zero.
    int _partialFrames = 0;
    int _drawnFrames = 0;
    long _largestRepaint = 0;  // of the frames drawn as the window draws them
};

TEST_F(PartialRepaint, ALevelFromItsBannerThroughABlastLooksAsRepaintedWhole) {
    Start(1);
    ExpectSameAsWholeRepaints(420, 15, "the loading screen and the goals banner");
    board::LevelBuilder* builder = _engine->FindObjectOfType<board::LevelBuilder>();
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(builder->CurrentLevel(), nullptr);
    const board::Cell* cell = test::GroupCell(*builder->CurrentLevel());
    ASSERT_NE(cell, nullptr);
    // The tap is given in screen coordinates, so the cell's world position goes through the camera
    // first.
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
    ExpectSameAsWholeRepaints(180, 7, "a blast, its pieces flying to the goal, the fall");
    EXPECT_GT(_partialFrames, 0) << "some frames repainted only part of the screen";
}

TEST_F(PartialRepaint, TheMapWithItsPulsingRingAndADialogLooksAsRepaintedWhole) {
    // Five stored wins make the start without a level open on the map.
    for (int levelNo = 1; levelNo <= 5; ++levelNo)
        ASSERT_TRUE(persistence::LevelHelper::Instance().SaveOrUpdateLevel(levelNo, 900, 2, 0));
    Start(std::nullopt);
    // Into the map, and on while its ring and pin still swing.
    const auto mapReady = [] {
        const map::MapManager* manager = map::MapManager::Instance();
        return shell::VelmoraSceneManager::CurrentScene() == shell::Scenes::Map &&
               manager != nullptr && manager->IsMapReady();
    };
    // At most 12 chunks of 20 frames, four seconds of play, with one comparison at the end of each
    // chunk.
    for (int chunk = 0; chunk < 12 && !mapReady(); ++chunk)
        ExpectSameAsWholeRepaints(20, 20, "the loading screen into the map");
    ASSERT_TRUE(mapReady());
    // Forgets the frames of the loading, so that the expectations below judge the ring and the pin
    // alone.
    _partialFrames = 0;
    _drawnFrames = 0;
    _largestRepaint = 0;
    ExpectSameAsWholeRepaints(60, 9, "the ring pulsing, the pin bobbing");
    // They step ten times a second; each step repaints only their own pixels.
    EXPECT_GE(_partialFrames, 8) << "the ring and the pin move";
    EXPECT_EQ(_partialFrames, _drawnFrames) << "no frame of theirs repaints the whole screen";
    // Less than 51,840 pixels, even in the largest repaint of that second.
    EXPECT_LT(_largestRepaint, kScreenPixels / 10);

    map::MapManager::Instance()->OnSettingsClick();
    ExpectSameAsWholeRepaints(60, 6, "a dialog opening over the map");
    shell::DialogManager::Instance().CloseCurrentDialog();
    ExpectSameAsWholeRepaints(60, 6, "the dialog closing");
}

TEST_F(PartialRepaint, TheAdsConsentQuestionOverANewPlayersLevelLooksAsRepaintedWhole) {
    SetAdsConsentPrompt(true);
    Start(std::nullopt);
    ExpectSameAsWholeRepaints(300, 15, "the consent question over level 1");
}

TEST_F(PartialRepaint, ArtAndGlyphsNewToTheAtlasesRepaintOnlyWhereTheyShow) {
    Start(1);
    ExpectSameAsWholeRepaints(420, 60, "the loading screen and the goals banner");
    // Never drawn before: the sprite goes onto an atlas page, the glyphs into the glyph atlas.
    engine::GameObject& art = _engine->CreateGameObject("new art");
    auto& sprite =
        art.AddComponent<engine::SpriteRenderer>(_render->LoadSprite("sprites/map/star_chest.svg"));
    sprite.SetSortingLayerId(engine::SortingLayers::Instance().NameToId("UI"));
    sprite.SetSortingOrder(5000);
    engine::GameObject& words = _engine->CreateGameObject("new words");
    words.transform().SetLocalPosition({0, -2, 0});
    auto& label = words.AddComponent<engine::TextLabel>("Qz@#%");
    label.SetSortingLayerId(engine::SortingLayers::Instance().NameToId("UI"));
    label.SetSortingOrder(5000);
    // Stepped directly, so that the figure read next is that of the first frame with the new
    // objects, before any whole repaint.
    _engine->Step(kFrame);
    ASSERT_TRUE(_render->DrewLastFrame());
    EXPECT_LT(_render->GetRenderer().LastRepaintedPixels(), kScreenPixels / 4)
        << "a fresh atlas region leaves the rest of the kept frame as it was";
    ExpectSameAsWholeRepaints(3, 1, "the new art and words in place");
}

// A landscape window shows the portrait game between black bars; the changed areas are repainted
// inside the game's part of the window, the bars left as they are.
class PartialRepaintBetweenBars : public PartialRepaint {
protected:
    void SetUp() override {
        // Set before the base set-up, which creates the window from it.
        _windowWidth = 1000;
        PartialRepaint::SetUp();
    }
};

TEST_F(PartialRepaintBetweenBars, ALevelAndItsBlastLookAsRepaintedWhole) {
    Start(1);
    ExpectSameAsWholeRepaints(420, 30, "the loading screen and the goals banner");
    board::LevelBuilder* builder = _engine->FindObjectOfType<board::LevelBuilder>();
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(builder->CurrentLevel(), nullptr);
    const board::Cell* cell = test::GroupCell(*builder->CurrentLevel());
    ASSERT_NE(cell, nullptr);
    // Drops the partial frames of the loading, so the last check speaks for the blast alone.
    _partialFrames = 0;
    engine::Input::ScriptTap(engine::MainCamera().WorldToScreen(cell->GetFrozenPosition().XY()));
    ExpectSameAsWholeRepaints(120, 5, "a blast, its pieces flying to the goal, the fall");
    EXPECT_GT(_partialFrames, 0) << "some frames repainted only part of the game";
}

}  // namespace
}  // namespace app
