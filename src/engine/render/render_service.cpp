#include "engine/render/render_service.h"

#include "engine/render/null/null_renderer.h"
#include "engine/render/render_component.h"
#include "engine/render/screenshot.h"
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// SVGs are authored at this many pixels per world unit, for a drawable this tall (the portrait
// window's logical height, where the default camera shows about that many pixels per unit).
constexpr float kAuthoredPixelsPerUnit = 100.0f;
constexpr float kReferenceDrawableHeight = 960.0f;
// The portrait design's width over its height (540 x 960).
constexpr float kPortraitAspect = 9.0f / 16.0f;

// Where the camera draws in a drawable: all of it, or a centred portrait area of a wide one.
void FitViewport(Camera2D& camera, Vec2 drawable, bool portraitOnly) {
    if (!portraitOnly || drawable.x < drawable.y) {
        camera.SetViewportOrigin({});
        camera.SetViewportPixels(drawable);
        return;
    }
    const float width = std::round(drawable.y * kPortraitAspect);
    camera.SetViewportOrigin({std::floor((drawable.x - width) / 2), 0});
    camera.SetViewportPixels({width, drawable.y});
}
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
    FitViewport(_camera, drawablePixels, _portraitOnly);
    _rasterDrawableHeight = drawablePixels.y;
    _redraw = true;
}

void RenderService::SetPortraitOnly(bool portraitOnly) {
    _portraitOnly = portraitOnly;
    FitViewport(_camera, _camera.DrawablePixels(), _portraitOnly);
    _redraw = true;
}

void RenderService::SetDrawableSize(Vec2 drawablePixels) {
    FitViewport(_camera, drawablePixels, _portraitOnly);
    _redraw = true;
    if (_rasterDrawableHeight <= 0 || drawablePixels.y <= 0) {
        _rasterDrawableHeight = drawablePixels.y;
        return;
    }
    // Measured from the height the rasters were made for, so a window dragged a pixel at a time
    // still rasterises again once it has moved a whole step.
    const float factor = drawablePixels.y / _rasterDrawableHeight;
    const float scale = UnsnappedRasterScale();
    if (SpriteCache::SnapScale(scale / factor) == SpriteCache::SnapScale(scale)) return;
    _sprites->Rescale(factor);
    _rasterDrawableHeight = drawablePixels.y;
}

// The drawable's density, or the camera's pixels per unit when it zooms in closer. Not lower when
// it zooms out: a level fits its camera after its board loaded, and following that would give
// sprites loaded later in the level other rasters (and a decode each) than the board's.
float RenderService::UnsnappedRasterScale() const {
    const float density = _camera.ViewportPixels().y / kReferenceDrawableHeight;
    const float pixelsPerUnit = _camera.UnitsPerPixel() > 0 ? 1.0f / _camera.UnitsPerPixel() : 0.0f;
    return std::max(density, pixelsPerUnit / kAuthoredPixelsPerUnit);
}

float RenderService::RasterScale() const {
    return SpriteCache::SnapScale(UnsnappedRasterScale());
}

Sprite RenderService::LoadSprite(std::string_view path) {
    return _sprites->Get(path, RasterScale());
}

void RenderService::PreloadSprites(std::span<const std::string_view> paths) {
    _sprites->Preload(paths, RasterScale());
}

void RenderService::CollectFrame() {
    const long fontRevision = _fonts->Revision();
    _commands.clear();
    DrawContext context{*_fonts, _sprites.get()};
    CollectDrawCommands(_commands, context);
    // A label that grew a glyph atlas moved the texture coordinates of labels collected before it.
    if (_fonts->Revision() == fontRevision) return;
    _commands.clear();
    CollectDrawCommands(_commands, context);
}

void RenderService::RenderFrame() {
    _redraw = true;
    RenderIfChanged();
}

bool RenderService::RenderIfChanged() {
    CollectFrame();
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
    CollectFrame();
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
