#pragma once
#include "engine/core/engine.h"
#include "engine/render/camera_2d.h"
#include "engine/render/draw_command.h"
#include "engine/render/fonts.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The engine's drawing: the renderer backend (the null one until the app installs GL), the sprite
// and font caches, the main camera, and the render phase of the frame, which collects every
// renderer component's quads and draws them. Sprites are rasterised for the screen's density.
class RenderService final : public Service {
public:
    explicit RenderService(Engine& engine);
    ~RenderService() override;

    // Switches to `renderer`, whose target is `drawablePixels`; caches start again.
    void UseRenderer(std::unique_ptr<Renderer> renderer, Vec2 drawablePixels);
    // The target changed size (window resize, a HiDPI screen reporting its real pixels): the
    // camera's viewport follows, and sprites are rasterised again when the density moved a step.
    void SetDrawableSize(Vec2 drawablePixels);
    // A portrait game: a drawable as wide as it is tall or wider shows it upright in a centred
    // area of the portrait design's aspect, with black bars beside it. Off by default.
    void SetPortraitOnly(bool portraitOnly);

    [[nodiscard]] Renderer& GetRenderer() { return *_renderer; }
    [[nodiscard]] Camera2D& MainCamera() { return _camera; }
    [[nodiscard]] Fonts& GetFonts() { return *_fonts; }
    [[nodiscard]] SpriteCache& Sprites() { return *_sprites; }

    // A sprite from the assets folder ("sprites/cube_red.svg"), rasterised for the drawable's
    // pixel density (twice the pixels on a 1080x1920 drawable as on a 540x960 one), or sharper
    // when the camera zooms in closer than the default view.
    [[nodiscard]] Sprite LoadSprite(std::string_view path);
    // Frees a large sprite LoadSprite gave (see SpriteCache::Release) until it is loaded again.
    void ReleaseSprite(std::string_view path);
    // Frees the large sprites no sprite renderer of a live object holds (see
    // SpriteCache::ReleaseUnheld); the number freed.
    int ReleaseUnusedSprites();
    // Loads the sprites now as LoadSprite would later: a level calls it while it builds, so no
    // frame stalls on a first decode.
    void PreloadSprites(std::span<const std::string_view> paths);

    // Sprite rasters are kept in this folder across runs (see RasterCache); none: not kept.
    void SetRasterCacheDir(std::optional<std::filesystem::path> dir);

    [[nodiscard]] Color ClearColor() const { return _clear; }
    void SetClearColor(Color color) { _clear = color; }

    // The render phase draws only when asked (a window or a screenshot); headless runs skip it.
    // Asked, it draws only a frame whose picture (draw commands, camera, clear colour) differs
    // from the last one drawn: the window presents only then. It repaints only the area of the
    // commands that changed (their old and new places), unless the camera, the clear colour or
    // the scene changed or a redraw was asked.
    void SetRenderEveryFrame(bool render) { _renderEveryFrame = render; }
    // Draws now, changed or not.
    void RenderFrame();
    // The next render phase draws even if the picture stayed (the window was exposed or resized).
    void RequestRedraw() { _redraw = true; }
    // True when the render phase of the last frame drew.
    [[nodiscard]] bool DrewLastFrame() const { return _drewLastFrame; }
    // Off: every frame drawn is repainted whole (to compare against).
    void SetPartialRepaint(bool partial) { _partialRepaint = partial; }
    // Renders the current scene once more and writes it as PNG; false when there are no pixels.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file);

private:
    void CollectFrame();
    [[nodiscard]] float UnsnappedRasterScale() const;
    [[nodiscard]] float RasterScale() const;
    // Draws unless the picture is the one drawn last (and no redraw was asked); true when it drew.
    bool RenderIfChanged();
    // Fills _areas with the world areas in view that the changed commands cover, before and
    // after; empty when nothing in view differs.
    void FindChangedAreas();
    // Keeps this frame's commands as the ones drawn; `ordered`: FindChangedAreas ordered them.
    void KeepDrawnCommands(bool ordered);

    Engine& _engine;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<SpriteCache> _sprites;
    std::unique_ptr<Fonts> _fonts;
    Camera2D _camera;
    bool _portraitOnly = false;
    float _rasterDrawableHeight = 0;  // the drawable height the cached rasters were made for
    std::optional<std::filesystem::path> _rasterCacheDir;
    Color _clear = Color::Black();
    std::vector<DrawCommand> _commands;  // reused every frame
    // What was drawn last, unsorted as collected (the renderer sorts _commands in place).
    std::vector<DrawCommand> _drawnCommands;
    Camera2D _drawnCamera;
    Color _drawnClear;
    int _drawnScene = -1;
    std::vector<Rect> _areas;
    // Scratch for FindChangedAreas: command indices ordered by (sequence, place among them).
    std::vector<std::uint32_t> _drawnOrder;
    std::vector<std::uint32_t> _order;
    bool _drawnOrderKept = false;  // _drawnOrder already orders _drawnCommands
    bool _redraw = true;
    bool _partialRepaint = true;
    bool _drewLastFrame = false;
    int _systemId = 0;
    bool _renderEveryFrame = false;
};

// Shorthands on the current engine's render service.
[[nodiscard]] Sprite LoadSprite(std::string_view path);
[[nodiscard]] Camera2D& MainCamera();

}  // namespace engine
