#include "engine/render/render_service.h"

#include "engine/core/game_object.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_component.h"
#include "engine/render/screenshot.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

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
    _sprites->UseDiskCache(_rasterCacheDir);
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

void RenderService::SetRasterCacheDir(std::optional<std::filesystem::path> dir) {
    _rasterCacheDir = std::move(dir);
    _sprites->UseDiskCache(_rasterCacheDir);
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

namespace {

void CollectHeldSprites(const GameObject& object, std::vector<SpriteSource>& held) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get())) {
            held.push_back(renderer->GetSprite().source);
        }
    }
    for (const std::unique_ptr<GameObject>& child : object.Children()) {
        CollectHeldSprites(*child, held);
    }
}

}  // namespace

int RenderService::ReleaseUnusedSprites() {
    std::vector<SpriteSource> held;
    for (const std::unique_ptr<GameObject>& root : _engine.Roots()) {
        CollectHeldSprites(*root, held);
    }
    return _sprites->ReleaseUnheld(held);
}

void RenderService::ReleaseSprite(std::string_view path) {
    _sprites->Release(path, RasterScale());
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
    const bool whole = _redraw || !_partialRepaint || !(_camera == _drawnCamera) ||
                       !(_clear == _drawnClear) || _engine.ActiveSceneId() != _drawnScene;
    if (!whole && _commands == _drawnCommands) return false;
    if (!whole) {
        FindChangedAreas();
        // Changes out of sight change no pixel.
        if (_areas.empty()) {
            KeepDrawnCommands(/*ordered=*/true);
            return false;
        }
    }
    _redraw = false;
    KeepDrawnCommands(/*ordered=*/!whole);
    _drawnCamera = _camera;
    _drawnClear = _clear;
    _drawnScene = _engine.ActiveSceneId();
    if (!whole) {
        _renderer->RenderArea(_commands, _camera, _clear, SortingLayers::Instance(), _areas);
    } else {
        _renderer->Render(_commands, _camera, _clear, SortingLayers::Instance());
    }
    return true;
}

namespace {

// At most this many areas are repainted apart; more are merged, the closest first.
constexpr std::size_t kMaxAreas = 4;

float AreaOf(const Rect& r) {
    return r.width * r.height;
}

Rect Union(const Rect& a, const Rect& b) {
    const float minX = std::min(a.x, b.x);
    const float minY = std::min(a.y, b.y);
    const float maxX = std::max(a.x + a.width, b.x + b.width);
    const float maxY = std::max(a.y + a.height, b.y + b.height);
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

// Adds `box` to `areas`, merged with every area it touches, and keeps at most kMaxAreas.
void AddArea(std::vector<Rect>& areas, Rect box) {
    for (std::size_t i = 0; i < areas.size();) {
        if (Touch(areas[i], box)) {
            box = Union(areas[i], box);
            areas.erase(areas.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(box);
    if (areas.size() <= kMaxAreas) return;
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    float bestGrowth = std::numeric_limits<float>::max();
    for (std::size_t a = 0; a < areas.size(); ++a) {
        for (std::size_t b = a + 1; b < areas.size(); ++b) {
            const float growth =
                AreaOf(Union(areas[a], areas[b])) - AreaOf(areas[a]) - AreaOf(areas[b]);
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    }
    const Rect merged = Union(areas[bestA], areas[bestB]);
    areas.erase(areas.begin() + static_cast<long>(bestB));
    areas.erase(areas.begin() + static_cast<long>(bestA));
    AddArea(areas, merged);
}

}  // namespace

void RenderService::KeepDrawnCommands(bool ordered) {
    _drawnCommands.assign(_commands.begin(), _commands.end());
    // The order FindChangedAreas made of this frame's commands is the next frame's drawn order.
    _drawnOrderKept = ordered;
    if (ordered) std::swap(_drawnOrder, _order);
}

void RenderService::FindChangedAreas() {
    // A renderer's quads share its sequence and come in the order it emits them, so (sequence,
    // place among them) names a quad from one frame to the next.
    const auto order = [](const std::vector<DrawCommand>& commands,
                          std::vector<std::uint32_t>& out) {
        out.resize(commands.size());
        for (std::uint32_t i = 0; i < out.size(); ++i)
            out[i] = i;
        std::stable_sort(out.begin(), out.end(), [&commands](std::uint32_t a, std::uint32_t b) {
            return commands[a].sequence < commands[b].sequence;
        });
    };
    if (!_drawnOrderKept) order(_drawnCommands, _drawnOrder);
    order(_commands, _order);
    _areas.clear();
    const Rect view = _camera.WorldBounds();
    // Once one area is the whole view, nothing more can add to it.
    bool wholeView = false;
    const auto add = [this, &view, &wholeView](const DrawCommand& command) {
        std::array<Vec2, 4> corners;
        command.Corners(corners);
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec2 corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        // Only what the camera shows.
        minX = std::max(minX, view.x);
        minY = std::max(minY, view.y);
        maxX = std::min(maxX, view.x + view.width);
        maxY = std::min(maxY, view.y + view.height);
        if (minX > maxX || minY > maxY) return;
        AddArea(_areas, {minX, minY, maxX - minX, maxY - minY});
        wholeView = _areas.size() == 1 && _areas[0].x <= view.x && _areas[0].y <= view.y &&
                    _areas[0].x + _areas[0].width >= view.x + view.width &&
                    _areas[0].y + _areas[0].height >= view.y + view.height;
    };
    // Both walked in step: quads of one sequence pair off in their order.
    std::size_t old = 0;
    std::size_t now = 0;
    while ((old < _drawnOrder.size() || now < _order.size()) && !wholeView) {
        const DrawCommand* before =
            old < _drawnOrder.size() ? &_drawnCommands[_drawnOrder[old]] : nullptr;
        const DrawCommand* after = now < _order.size() ? &_commands[_order[now]] : nullptr;
        if (before != nullptr && after != nullptr && before->sequence == after->sequence) {
            if (!(*before == *after)) {
                add(*before);
                add(*after);
            }
            ++old;
            ++now;
            continue;
        }
        // A quad only one frame has: gone, or new.
        if (after == nullptr || (before != nullptr && before->sequence < after->sequence)) {
            add(*before);
            ++old;
        } else {
            add(*after);
            ++now;
        }
    }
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
