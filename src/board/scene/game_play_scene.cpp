#include "board/scene/game_play_scene.h"

#include "board/builder/level_builder.h"
#include "board/collect/collect_manager.h"
#include "board/core/cell.h"
#include "board/core/grid.h"
#include "board/panel/top_panel_prefab.h"
#include "board/panel/velmora_top_panel.h"
#include "board/scene/board_play_setup.h"
#include "board/score/score_manager.h"
#include "board/upward/board_upward.h"
#include "board/win/win_sequence.h"
#include "engine/core/engine.h"
#include "engine/render/render_service.h"
#include "shell/camera/camera_helper.h"
#include "shell/camera/game_play_camera_sizer.h"

#include <algorithm>
#include <string>

namespace board {
namespace {

constexpr engine::Color kBackground = engine::Color::FromHex(0x1E2A4A);
// The board's frame and some air around its cells, in cells.
constexpr float kBoardAirUnits = 0.6f;
// World units kept between the board and a panel it was moved away from.
constexpr float kPanelGapUnits = 0.1f;
// The top panel is the heads-up display, about as wide as the board area: turned along the
// height of a landscape screen, it spans that height.
constexpr float kTopPanelWidthUnits = 7;

// Shrinks the board (never grows it) so that it and its frame fit between the panels, and clear
// of what a player sees of them: the top panel's frame hangs lower than the sizer's panel, and
// the booster bar reaches higher. Where the board would reach into either, it moves away (and
// shrinks when it must). The cells keep where they stand in the world for the falls and taps to
// come: they read it again here.
void FitBoard(LevelBuilder& builder, const shell::CameraSizer& sizer,
              const engine::GameObject& topPanel, const engine::GameObject& bottomPanel) {
    const Grid* grid = builder.CurrentGrid();
    if (grid == nullptr) return;
    const engine::Vec2 area = sizer.CenterAreaSize();
    const float boardHeight = static_cast<float>(grid->Height()) + kBoardAirUnits;
    float scale = std::min({1.0f, area.x / (static_cast<float>(grid->Width()) + kBoardAirUnits),
                            area.y / boardHeight});
    float shift = 0;
    const engine::GameObject* centre = builder.gameObject().Parent();
    if (shell::CameraHelper::IsPortrait() && centre != nullptr) {
        const float middle = centre->transform().Position().y;
        const engine::Transform& top = topPanel.transform();
        const engine::Transform& bottom = bottomPanel.transform();
        const float ceiling =
            top.Position().y - kTopPanelFrameDepth * top.LossyScale().y - kPanelGapUnits;
        const float floor =
            std::max(middle - area.y / 2, bottom.Position().y +
                                              kBottomPanelContentReach * bottom.LossyScale().y +
                                              kPanelGapUnits);
        scale = std::min(scale, (ceiling - floor) / boardHeight);
        const float half = scale * boardHeight / 2;
        shift = std::clamp(middle, floor + half, std::max(floor + half, ceiling - half)) - middle;
    }
    builder.transform().SetLocalScale(scale);
    builder.transform().SetLocalPosition({0, shift, 0});
    for (Cell* cell : grid->WalkOnAll()) {
        if (cell != nullptr) cell->FreezePosition();
    }
}

}  // namespace

engine::GameObject& BuildGamePlayScene(std::unique_ptr<BoardEffects> effects) {
    // Slots of the last gameplay scene point at objects that died with it.
    BoardUpward::Clear();
    engine::Engine::Current().GetService<engine::RenderService>().SetClearColor(kBackground);
    // Before the builder, which sets it up for every level it builds.
    engine::CreateGameObject("ScoreManager").AddComponent<ScoreManager>();
    engine::CreateGameObject("CollectManager").AddComponent<CollectManager>();
    engine::GameObject& topPanel = engine::CreateGameObject("TopPanel");
    engine::GameObject& bottomPanel = engine::CreateGameObject(std::string(kBottomPanelName));
    engine::GameObject& centerPanel = engine::CreateGameObject("CenterPanel");
    engine::GameObject& board = engine::CreateGameObject("LevelBuilder", &centerPanel);
    auto& builder = board.AddComponent<LevelBuilder>();
    builder.ShakePanels = {engine::Handle<engine::GameObject>(board)};

    auto& sizer = engine::CreateGameObject("CameraSizer")
                      .AddComponent<shell::GamePlayCameraSizer>(shell::CameraSizerFields{
                          .BottomPanel = bottomPanel,
                          .CenterPanel = centerPanel,
                          .TopPanel = topPanel,
                          .WidthOfTopPanel = kTopPanelWidthUnits,
                      });
    // The board fits when it is built (its size is known then) and after every re-fit; on a
    // build, before the play set-up below reads where the cells stand.
    const engine::Handle<LevelBuilder> builderHandle(builder);
    const engine::Handle<shell::GamePlayCameraSizer> sizerHandle(sizer);
    const engine::Handle<engine::GameObject> topHandle(topPanel);
    const engine::Handle<engine::GameObject> bottomHandle(bottomPanel);
    auto fitBoard = [builderHandle, sizerHandle, topHandle, bottomHandle] {
        LevelBuilder* fitted = builderHandle.Get();
        const shell::GamePlayCameraSizer* fitting = sizerHandle.Get();
        const engine::GameObject* top = topHandle.Get();
        const engine::GameObject* bottom = bottomHandle.Get();
        if (fitted != nullptr && fitting != nullptr && top != nullptr && bottom != nullptr)
            FitBoard(*fitted, *fitting, *top, *bottom);
    };
    sizer.m_OnOrientationChanged.Add(fitBoard);
    builder.LevelBuilt.push_back([fitBoard](LevelBuilder&) { fitBoard(); });
    CreateWinAnimations();
    engine::CreateGameObject("BoardPlay").AddComponent<BoardPlaySetup>(builder, std::move(effects));
    return topPanel;
}

void ShowLevelsOnTopPanel(VelmoraTopPanel& panel) {
    auto* builder = engine::Engine::Current().FindObjectOfType<LevelBuilder>();
    if (builder == nullptr) return;
    builder->LevelBuilt.push_back(
        [handle = engine::Handle<VelmoraTopPanel>(panel)](LevelBuilder& built) {
            VelmoraTopPanel* live = handle.Get();
            if (live == nullptr) return;
            live->CurrentlLevelBuilder = built;
            live->SceneReloadedSetups(built.CurrentLevel());
        });
}

}  // namespace board
