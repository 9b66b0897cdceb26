#include "board/game_play_scene.h"

#include <algorithm>

#include "board/board_play_setup.h"
#include "board/gameplay_hooks.h"
#include "board/grid.h"
#include "board/level_hooks.h"
#include "board/level_builder.h"
#include "board/score/score_manager.h"
#include "engine/engine.h"
#include "engine/render/render_service.h"

namespace board {
namespace {

constexpr engine::Color kBackground = engine::Color::FromHex(0x1E2A4A);
// World units kept free beside the board and above and below it (for the panels).
constexpr float kSideMarginUnits = 1.0f;
constexpr float kVerticalMarginUnits = 4.0f;
constexpr float kMinHalfHeightUnits = 5.0f;

// Keeps the camera on the board: centred, the board's width and height inside the view.
class BoardCameraFit final : public engine::Component {
public:
    explicit BoardCameraFit(engine::Handle<LevelBuilder> builder) : _builder(builder) {}

    void LateUpdate() override {
        const LevelBuilder* builder = _builder.Get();
        const Grid* grid = builder != nullptr ? builder->CurrentGrid() : nullptr;
        if (grid == nullptr) return;
        engine::Camera2D& camera = engine::MainCamera();
        const float aspect = camera.Aspect() > 0 ? camera.Aspect() : 1.0f;
        const float forWidth =
            (static_cast<float>(grid->Width()) + kSideMarginUnits) / (2.0f * aspect);
        const float forHeight = (static_cast<float>(grid->Height()) + kVerticalMarginUnits) / 2.0f;
        camera.SetPosition({0.0f, 0.0f});
        camera.SetHalfHeight(std::max({kMinHalfHeightUnits, forWidth, forHeight}));
    }

private:
    engine::Handle<LevelBuilder> _builder;
};

}  // namespace

void BuildGamePlayScene(const GameplayHooksFactory& makeHooks) {
    // Hooks of the last gameplay scene point at objects that died with it.
    LevelHooks::Reset();
    engine::Engine::Current().GetService<engine::RenderService>().SetClearColor(kBackground);
    // Before the builder, which sets it up for every level it builds.
    engine::CreateGameObject("ScoreManager").AddComponent<ScoreManager>();
    engine::GameObject& board = engine::CreateGameObject("LevelBuilder");
    auto& builder = board.AddComponent<LevelBuilder>();
    engine::CreateGameObject("BoardPlay")
        .AddComponent<BoardPlaySetup>(builder, makeHooks ? makeHooks(builder) : nullptr);
    engine::CreateGameObject("BoardCamera").AddComponent<BoardCameraFit>(builder);
}

}  // namespace board
