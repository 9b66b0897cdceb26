#include "board/scene/game_play_scene.h"

#include "board/builder/level_builder.h"
#include "board/core/grid.h"
#include "board/panel/top_panel_prefab.h"
#include "board/upward/board_upward.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_service.h"
#include "engine/storage/paths.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/player/player_state.h"
#include "shell/camera/camera_helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace board {
namespace {

constexpr float kTolerance = 1e-4f;

// A shipped level's gameplay scene, headless, on a screen of the given size.
class GamePlayScene {
public:
    GamePlayScene(int levelNo, engine::Vec2 screen) {
        engine::Paths::Reset();
        const std::filesystem::path builtAssets = engine::Paths::AssetsDir();
        _data = std::make_unique<test::TempPlayerData>();
        _engine = std::make_unique<engine::Engine>();
        engine::Paths::SetAssetsDir(builtAssets);
        persistence::ApplyPendingGrantsAndInitialValues();
        shell::CameraHelper::Reset();
        LevelBuilder::ResetStatics();
        Resize(screen);
        LevelBuilder::SetCurrentLevelNo(levelNo);
        _topPanel = BuildGamePlayScene();
        _engine->StepFrames(5);
    }
    ~GamePlayScene() {
        _engine.reset();
        BoardUpward::Clear();
        LevelBuilder::ResetStatics();
        shell::CameraHelper::Reset();
    }
    GamePlayScene(const GamePlayScene&) = delete;
    GamePlayScene& operator=(const GamePlayScene&) = delete;

    void Resize(engine::Vec2 screen) {
        _engine->GetService<engine::RenderService>().SetDrawableSize(screen);
    }
    engine::Engine& Engine() { return *_engine; }
    [[nodiscard]] engine::GameObject& TopPanel() const { return *_topPanel.Get(); }
    [[nodiscard]] const LevelBuilder& Builder() const {
        return *_engine->FindObjectOfType<LevelBuilder>();
    }
    [[nodiscard]] const engine::Camera2D& Camera() {
        return _engine->GetService<engine::RenderService>().MainCamera();
    }
    // The world rectangle of the board's cells, from the centres of its corner cells.
    [[nodiscard]] engine::Rect CellBounds() const {
        const Grid& grid = *Builder().CurrentGrid();
        const engine::Vec3 low = grid.At(0, 0)->GetFrozenPosition();
        const engine::Vec3 high = grid.At(grid.Width() - 1, grid.Height() - 1)->GetFrozenPosition();
        const float half = (high.x - low.x) / static_cast<float>(grid.Width() - 1) / 2;
        return {low.x - half, low.y - half, high.x - low.x + 2 * half, high.y - low.y + 2 * half};
    }

private:
    std::unique_ptr<test::TempPlayerData> _data;
    std::unique_ptr<engine::Engine> _engine;
    engine::Handle<engine::GameObject> _topPanel;
};

// A tablet's panels grow with its width (scale 1.2321), so the rows and the frame share what lies
// between the top panel's frame (1.9 of its units below the top edge) and the booster bar's top
// (2.75 above the bottom edge), less 0.1 of air at each: 11.5 - 4.65 * 1.2321 - 0.2, over 9.6
// for nine rows and 6.6 for six.
constexpr float kNineRowsOnTablet = 0.58026f;
constexpr float kSixRowsOnTablet = 0.84402f;

struct SceneCase {
    const char* name;
    int levelNo;
    engine::Vec2 screen;
    float boardScale;
};
const SceneCase kSceneCases[] = {
    // Seven columns and the frame in the 7-unit board area.
    {"level 1 on a phone", 1, {540, 960}, 7.0f / 7.6f},
    {"level 1 on a tall phone", 1, {540, 1170}, 7.0f / 7.6f},
    {"level 1 on a tablet", 1, {768, 1024}, kSixRowsOnTablet},
    // Nine columns and the frame in the 7-unit board area.
    {"a 9x9 level on a phone", 8, {540, 960}, 7.0f / 9.6f},
    {"a 9x9 level on a tablet", 8, {768, 1024}, kNineRowsOnTablet},
};

// The board stands below the top panel, centred across the screen, inside the view.
void ExpectFitted(GamePlayScene& scene, float boardScale) {
    const engine::Rect view = scene.Camera().WorldBounds();
    const engine::Rect cells = scene.CellBounds();
    EXPECT_NEAR(scene.Builder().transform().LossyScale().x, boardScale, kTolerance);
    EXPECT_NEAR(cells.x + cells.width / 2, 0, kTolerance);
    EXPECT_GE(cells.x, view.x);
    EXPECT_LE(cells.x + cells.width, view.x + view.width);
    EXPECT_GE(cells.y, view.y);
    const engine::Transform& top = scene.TopPanel().transform();
    // What a player sees: the panel's frame, which hangs below the sizer's panel, and the
    // board's frame around its cells.
    const float frameLowerEdge = top.Position().y - kTopPanelFrameDepth * top.LossyScale().y;
    const float boardFrame = 0.3f * scene.Builder().transform().LossyScale().y;
    EXPECT_LE(cells.y + cells.height + boardFrame, frameLowerEdge);
    const engine::Transform& bottom = scene.Engine().Find(kBottomPanelName)->transform();
    EXPECT_GE(cells.y - boardFrame,
              bottom.Position().y + kBottomPanelContentReach * bottom.LossyScale().y)
        << "clear of the booster bar";
    EXPECT_NEAR(top.Position().y + 1.5f * top.LossyScale().y / 2, view.y + view.height, kTolerance);
}

TEST(GamePlayScene, BoardAndTopPanelFitEveryPortraitScreen) {
    for (const SceneCase& c : kSceneCases) {
        SCOPED_TRACE(c.name);
        GamePlayScene scene(c.levelNo, c.screen);
        ASSERT_NE(scene.Builder().CurrentGrid(), nullptr);
        ExpectFitted(scene, c.boardScale);
    }
}

TEST(GamePlayScene, ResizingTheWindowKeepsTheLayout) {
    GamePlayScene scene(8, {540, 960});
    ASSERT_NE(scene.Builder().CurrentGrid(), nullptr);
    scene.Resize({768, 1024});
    scene.Engine().StepFrames(2);  // one of them may be a throttle frame
    EXPECT_NEAR(scene.Camera().HalfHeight(), 5.75f, kTolerance);
    EXPECT_TRUE(shell::CameraHelper::IsIpad());
    ExpectFitted(scene, kNineRowsOnTablet);
    scene.Resize({540, 960});
    scene.Engine().StepFrames(2);
    EXPECT_NEAR(scene.Camera().HalfHeight(), 6.22222f, kTolerance);
    ExpectFitted(scene, 7.0f / 9.6f);
}

}  // namespace
}  // namespace board
