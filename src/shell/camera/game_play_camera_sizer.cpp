#include "shell/camera/game_play_camera_sizer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera_2d.h"
#include "engine/render/sprite_renderer.h"

namespace shell {
namespace {

// Width kept free beside the board and the panels, in world units.
constexpr float kLandscapeAirUnits = 2;
// A screen so wide that its height would not hold the board area's width: the view is that width
// high with this much air above and below.
constexpr float kLandscapeBoardAirUnits = 0.5f;
constexpr float kPanelTurnDegrees = 90;
// Drawn behind the board.
constexpr float kBackgroundZ = 10;

}  // namespace

void GamePlayCameraSizer::LandscapeSetup() {
    engine::Camera2D& camera = CurrentMainCamera();
    const float aspect = camera.Aspect();
    const CameraSizerFields& f = Fields();
    float size =
        (f.HeightOfTopPanel + f.HeightOfBottomPanel + f.DesiredWidth + kLandscapeAirUnits) /
        (2 * aspect);
    if (2 * size < f.DesiredWidth + kLandscapeBoardAirUnits) {
        size = f.DesiredWidth * 0.5f + kLandscapeBoardAirUnits;
    }
    camera.SetHalfHeight(size);
    ScalebackgroundSprite();

    // The turned panels' long side spans the screen's height.
    const float scale = 2 * size / f.WidthOfTopPanel;
    const float halfTop = f.HeightOfTopPanel * scale * 0.5f;
    const float halfBottom = f.HeightOfBottomPanel * scale * 0.5f;
    const engine::Rect view = camera.WorldBounds();
    const float left = view.x;
    const float right = view.x + view.width;
    const float middleY = camera.Position().y;
    if (engine::GameObject* panel = f.TopPanel.Get()) {
        PlacePanel(*panel, scale, kPanelTurnDegrees, {left + halfTop, middleY});
    }
    if (engine::GameObject* panel = f.BottomPanel.Get()) {
        PlacePanel(*panel, scale, kPanelTurnDegrees, {right - halfBottom, middleY});
    }
    const float innerLeft = left + 2 * halfTop;
    const float innerRight = right - 2 * halfBottom;
    if (engine::GameObject* panel = f.CenterPanel.Get()) {
        panel->transform().SetPosition({(innerLeft + innerRight) * 0.5f, 0, 0});
    }
    SetCenterAreaSize({innerRight - innerLeft, view.height});
}

void GamePlayCameraSizer::ScalebackgroundSprite() {
    engine::SpriteRenderer* lower = BackgroundSpriteRenderer1.Get();
    engine::SpriteRenderer* upper = BackgroundSpriteRenderer2.Get();
    if (lower == nullptr || upper == nullptr) return;
    const engine::Camera2D& camera = CurrentMainCamera();
    // This fit's width: CameraHelper still holds the last fit's until the set-up is done.
    const float scale =
        camera.WorldBounds().width * kBackgroundPixelsPerUnit / kBackgroundSpritePixels;
    const float half = scale * (kBackgroundSpritePixels / kBackgroundPixelsPerUnit) * 0.5f;
    const float lowerY = half - camera.HalfHeight();
    lower->transform().SetLocalScale(scale);
    lower->transform().SetPosition({0, lowerY, kBackgroundZ});
    upper->transform().SetLocalScale(scale);
    upper->transform().SetPosition({0, lowerY + 2 * half, kBackgroundZ});
}

}  // namespace shell
