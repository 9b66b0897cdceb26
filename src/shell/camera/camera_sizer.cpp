#include "shell/camera/camera_sizer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "shell/camera/camera_helper.h"
#include "shell/util/slow_check_time.h"

namespace shell {
namespace {

// Height left free above and below the panels, in world units: more on a tablet's wider screen.
constexpr float kPhoneMarginUnits = 0.5f;
constexpr float kTabletMarginUnits = 1.5f;
// The height the fit-to-width background art is laid out for, in world units.
constexpr float kBackgroundArtHeightUnits = 16.4f;

}  // namespace

void CameraSizer::Awake() {
    SetCameraSize();
    m_OnOrientationChanged.Raise();
}

void CameraSizer::Update() {
    if (SlowCheckTime::ShouldPass()) return;
    if (_fields.CameraSizerDisabled || _lastFrameExecuted == engine::Time::FrameCount()) return;
    // A turn changes the orientation; a desktop window resize changes the aspect within one, and
    // the layout follows that too.
    if (CurrentMainCamera().Aspect() == _fittedAspect) return;
    SetCameraSize();
    m_OnOrientationChanged.Raise();
}

void CameraSizer::SetCameraSize() {
    const engine::Camera2D& camera = CurrentMainCamera();
    const float aspect = camera.Aspect();
    _isPortrait = aspect < 1;
    // The set-up reads the tablet flag: it must be this screen's, not the one the last fit left.
    CameraHelper::PublishIsIpad(aspect);
    if (_isPortrait) {
        PortraitSetup();
    } else {
        LandscapeSetup();
    }
    CameraHelper::Publish(camera);
    _fittedAspect = aspect;
    _lastFrameExecuted = engine::Time::FrameCount();
}

engine::Camera2D& CameraSizer::CurrentMainCamera() const {
    return gameObject().engine().GetService<engine::RenderService>().MainCamera();
}

void CameraSizer::PortraitSetup() {
    engine::Camera2D& camera = CurrentMainCamera();
    const float aspect = camera.Aspect();
    const CameraSizerFields& f = _fields;
    const float margin = CameraHelper::IsIpad() ? kTabletMarginUnits : kPhoneMarginUnits;
    float size = (margin + f.HeightOfTopPanel + f.HeightOfBottomPanel + f.DesiredWidth) * 0.5f;
    float scale = size * 2 * aspect / f.DesiredWidth;
    _currentScale = scale;
    if (scale < 1) {
        // Too narrow to show the design's width at that height: the width decides.
        size = f.DesiredWidth / (2 * aspect);
        scale = 1;
    }
    camera.SetHalfHeight(size);
    ScalebackgroundSprite();

    const engine::Rect view = camera.WorldBounds();
    const float top = view.y + view.height;
    const float bottom = view.y;
    const float middleX = camera.Position().x;
    // A missing panel: the screen edge stands for its centre, its unscaled height for its own.
    float topInner = top - f.HeightOfTopPanel * 0.5f;
    if (engine::GameObject* panel = f.TopPanel.Get()) {
        PlacePanel(*panel, scale, 0, {middleX, top - scale * f.HeightOfTopPanel * 0.5f});
        const engine::Transform& placed = panel->transform();
        topInner = placed.Position().y - f.HeightOfTopPanel * placed.LossyScale().y * 0.5f;
    }
    float bottomInner = bottom + f.HeightOfBottomPanel * 0.5f;
    if (engine::GameObject* panel = f.BottomPanel.Get()) {
        // A full panel height above the edge, where the top panel sits half its height below.
        PlacePanel(*panel, scale, 0, {middleX, bottom + scale * f.HeightOfBottomPanel});
        const engine::Transform& placed = panel->transform();
        bottomInner = placed.Position().y + f.HeightOfBottomPanel * placed.LossyScale().y * 0.5f;
    }
    if (engine::GameObject* panel = f.CenterPanel.Get()) {
        panel->transform().SetPosition({0, (topInner + bottomInner) * 0.5f, 0});
    }
    _centerAreaSize = {f.DesiredWidth, topInner - bottomInner};
}

void CameraSizer::LandscapeSetup() {
    PortraitSetup();
}

void CameraSizer::ScalebackgroundSprite() {
    engine::SpriteRenderer* background = _fields.CurrentBackgroundSpriteRenderer.Get();
    if (background == nullptr) return;
    const engine::Camera2D& camera = CurrentMainCamera();
    // This fit's height: CameraHelper still holds the last fit's until the set-up is done.
    const float height = 2 * camera.HalfHeight();
    const float aspect = camera.Aspect();
    const float coverHeight = height * kBackgroundPixelsPerUnit / kBackgroundSpritePixels;
    engine::Transform& placed = background->transform();
    if (!_fields.BackgroundScaleToFitWidth) {
        // Covers the height in portrait and the width in landscape.
        placed.SetLocalScale(_isPortrait ? coverHeight : coverHeight * aspect);
        return;
    }
    placed.SetLocalScale(coverHeight * aspect);
    if (_fields.ChangeBackgroundPosition) {
        const engine::Vec3 local = placed.LocalPosition();
        placed.SetLocalPosition({local.x, -(height - kBackgroundArtHeightUnits) * 0.5f, local.z});
    }
}

void CameraSizer::PlacePanel(engine::GameObject& panel, float scale, float rotationDegrees,
                             engine::Vec2 position) {
    engine::Transform& placed = panel.transform();
    placed.SetLocalScale(scale);
    placed.SetRotation(rotationDegrees);
    placed.SetPosition({position.x, position.y, placed.Position().z});
}

}  // namespace shell
