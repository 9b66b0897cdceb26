#include "engine/render/render_service.h"

#include <algorithm>
#include <cmath>

#include "engine/render/null_renderer.h"
#include "engine/render/render_component.h"
#include "engine/render/screenshot.h"
#include "engine/render/sorting_layers.h"

namespace engine {
namespace {
// SVGs are authored at this many pixels per world unit.
constexpr float kAuthoredPixelsPerUnit = 100.0f;
// Scales are rounded to this step so a slightly resized window reuses the cached rasters.
constexpr float kRasterScaleStep = 0.25f;
}  // namespace

RenderService::RenderService(Engine& engine) : _engine(engine) {
    UseRenderer(std::make_unique<NullRenderer>(), {540, 960});
    _systemId = _engine.AddSystem(
        FramePhase::Render, [this] { _drewLastFrame = _renderEveryFrame && RenderIfChanged(); });
}

RenderService::~RenderService() {
    _engine.RemoveSystem(_systemId);
    // Caches hold textures of the renderer: they go first.
    _fonts.reset();
    _sprites.reset();
}

void RenderService::UseRenderer(std::unique_ptr<Renderer> renderer, Vec2 drawablePixels) {
    _fonts.reset();
    _sprites.reset();
    _renderer = std::move(renderer);
    _sprites = std::make_unique<SpriteCache>(*_renderer, kAuthoredPixelsPerUnit);
    _fonts = std::make_unique<Fonts>(*_renderer);
    _camera.SetViewportPixels(drawablePixels);
    _redraw = true;
}

void RenderService::SetDrawableSize(Vec2 drawablePixels) {
    _camera.SetViewportPixels(drawablePixels);
    _redraw = true;
}

float RenderService::RasterScale() const {
    const float pixelsPerUnit = _camera.UnitsPerPixel() > 0 ? 1.0f / _camera.UnitsPerPixel() : 0.0f;
    const float scale = pixelsPerUnit / kAuthoredPixelsPerUnit;
    return std::max(kRasterScaleStep, std::round(scale / kRasterScaleStep) * kRasterScaleStep);
}

Sprite RenderService::LoadSprite(std::string_view path) {
    return _sprites->Get(path, RasterScale());
}

void RenderService::RenderFrame() {
    _redraw = true;
    RenderIfChanged();
}

bool RenderService::RenderIfChanged() {
    _commands.clear();
    DrawContext context{*_fonts};
    CollectDrawCommands(_commands, context);
    if (!_redraw && _camera == _drawnCamera && _clear == _drawnClear &&
        _commands == _drawnCommands) {
        return false;
    }
    _redraw = false;
    _drawnCommands.assign(_commands.begin(), _commands.end());
    _drawnCamera = _camera;
    _drawnClear = _clear;
    _renderer->Render(_commands, _camera, _clear, SortingLayers::Instance());
    return true;
}

bool RenderService::SaveScreenshot(const std::filesystem::path& file) {
    _commands.clear();
    DrawContext context{*_fonts};
    CollectDrawCommands(_commands, context);
    _redraw = true;  // the screenshot drew over what the window showed
    return RenderScreenshot(*_renderer, _commands, _camera, _clear, SortingLayers::Instance(),
                            file);
}

Sprite LoadSprite(std::string_view path) {
    return Engine::Current().GetService<RenderService>().LoadSprite(path);
}

Camera2D& MainCamera() {
    return Engine::Current().GetService<RenderService>().MainCamera();
}

}  // namespace engine
