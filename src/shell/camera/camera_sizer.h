#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/util/math.h"
#include "shell/util/event_list.h"

#include <cstdint>

namespace engine {
class Camera2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace shell {

// Background art is this many pixels square at this density.
inline constexpr float kBackgroundSpritePixels = 1024;
inline constexpr float kBackgroundPixelsPerUnit = 100;

// What a scene sets on its sizer: the objects it lays out (any may be none) and the design it
// fits, in world units.
struct CameraSizerFields {
    engine::Handle<engine::GameObject> BottomPanel{};
    engine::Handle<engine::GameObject> CenterPanel{};
    engine::Handle<engine::GameObject> TopPanel{};
    engine::Handle<engine::SpriteRenderer> CurrentBackgroundSpriteRenderer{};
    float DesiredWidth = 7;  // the board area's width
    float HeightOfBottomPanel = 1.5f;
    float HeightOfTopPanel = 1.5f;
    // The top panel's long side: a landscape layout turns the panel to run along the height.
    float WidthOfTopPanel = 1.5f;
    bool BackgroundScaleToFitWidth = false;
    bool ChangeBackgroundPosition = false;
    bool CameraSizerDisabled = false;  // no re-fit when the screen changes
};

// A scene's camera fitting: picks the main camera's orthographic size for the screen's aspect,
// scales and places the top, centre and bottom panels and the background, and publishes the
// result in CameraHelper. Fits when created and again when the aspect changes (a turn or a window
// resize); either way m_OnOrientationChanged is raised after the fit. One per scene.
class CameraSizer : public engine::Component {
public:
    explicit CameraSizer(CameraSizerFields fields = {}) : _fields(fields) {}

    void Awake() override;
    // The watch: a comparison of the camera's aspect with the fitted one, skipped on the frames
    // SlowCheckTime passes.
    void Update() override;

    // Fits the camera and the panels to the screen now.
    void SetCameraSize();
    // The same fit, by its other name.
    void UpdateCameraSize() { SetCameraSize(); }

    [[nodiscard]] CameraSizerFields& Fields() { return _fields; }
    [[nodiscard]] const CameraSizerFields& Fields() const { return _fields; }
    [[nodiscard]] engine::Camera2D& CurrentMainCamera() const;
    // The portrait panels' scale as the last portrait fit computed it, before the clamp that keeps
    // a narrow screen at 1.
    [[nodiscard]] float CurrentScale() const { return _currentScale; }
    // The free area between the panels' inner edges after the last fit, centred on the centre
    // panel: in portrait the board area's width by the gap's height, in landscape the gap's
    // width by the screen's height.
    [[nodiscard]] engine::Vec2 CenterAreaSize() const { return _centerAreaSize; }

    EventList<> m_OnOrientationChanged;

protected:
    virtual void PortraitSetup();
    // Without an override, a landscape screen gets the portrait layout.
    virtual void LandscapeSetup();
    virtual void ScalebackgroundSprite();

    [[nodiscard]] bool IsPortraitFit() const { return _isPortrait; }
    void SetCenterAreaSize(engine::Vec2 size) { _centerAreaSize = size; }
    // Gives a panel a uniform scale and a world rotation, and moves it to (x, y) keeping its z.
    static void PlacePanel(engine::GameObject& panel, float scale, float rotationDegrees,
                           engine::Vec2 position);

private:
    CameraSizerFields _fields;
    bool _isPortrait = true;
    std::int64_t _lastFrameExecuted = -1;
    float _fittedAspect = 0;
    float _currentScale = 1;
    engine::Vec2 _centerAreaSize;
};

}  // namespace shell
