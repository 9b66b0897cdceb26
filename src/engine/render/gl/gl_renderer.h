#pragma once
#include "engine/render/material.h"
#include "engine/render/renderer.h"

#include <memory>
#include <span>
#include <string_view>

namespace engine {

// OpenGL ES 3.0 backend. Needs a current GL context (the Window makes one) for its whole life.
// Blending is premultiplied alpha (ONE, ONE_MINUS_SRC_ALPHA): textures are premultiplied on
// upload and vertex colours by the batcher, so scaled sprites get no dark fringes; opaque quads
// don't blend, and what an opaque quad over the whole view hides is not drawn. Quads that share
// texture, material and stencil state go out in one draw call. Where the window's framebuffer
// keeps its frame across a swap, a frame may repaint only the area that changed.
class GlRenderer final : public Renderer {
public:
    // None (with the GL or shader error logged) when the context can't run our shaders.
    [[nodiscard]] static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    [[nodiscard]] TextureId CreateTexture(const Image& image, std::string_view name) override;
    [[nodiscard]] TextureId CreateBlankTexture(int width, int height,
                                               std::string_view name) override;
    void UpdateTexture(TextureId texture, const Image& image) override;
    void UpdateTextureRegion(TextureId texture, int x, int y, const Image& pixels) override;
    void GrowTexture(TextureId texture, int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    void Render(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                const SortingLayers& layers) override;
    void RenderArea(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                    const SortingLayers& layers, std::span<const Rect> worldAreas) override;
    [[nodiscard]] long LastRepaintedPixels() const override;
    // Whether the framebuffer still holds the last frame when the next one begins (a window
    // whose swap keeps its back buffer, see Window::KeepsBackBuffer); only then may a frame
    // repaint part of it. Off until said.
    void SetBackBufferKept(bool kept);
    [[nodiscard]] std::optional<Image> ReadPixels() override;
    [[nodiscard]] bool HasPixels() const override { return true; }

    // Adds a shader that materials can name. GLSL ES 3.00; the vertex stage gets aPosition (vec2,
    // world), aUv, aColor (premultiplied) and uniform uView (vec4: scale xy, offset zw to clip
    // space); the fragment stage gets uTexture, uAlphaClip (discard below it: 0.5 while writing a
    // stencil mask, else -1) and, by name, the material's properties. False (and the compile log)
    // when it doesn't build.
    bool RegisterShader(std::string_view name, std::string_view vertexSource,
                        std::string_view fragmentSource);
    // Like RegisterShader, but built the first time a material draws with it, so start-up pays
    // nothing for shaders a run may never use. One that then fails to build is logged and draws
    // as the sprite shader.
    void RegisterLazyShader(std::string_view name, std::string_view vertexSource,
                            std::string_view fragmentSource);
    // The sprite shader's vertex stage, for shaders that only change the fragment stage.
    [[nodiscard]] static std::string_view SpriteVertexShader();
    // Values a material naming `shader` (registered or alias) draws with for the properties it
    // lacks. Uniforms belong to the program, so without them one material's values would leak
    // into the next material that shares the program.
    void SetShaderDefaults(std::string_view shader, std::span<const Material::Property> defaults);
    // Materials naming `alias` draw with the registered shader `target` (same program, no
    // compile). A registered shader of that name wins over an alias.
    void RegisterShaderAlias(std::string_view alias, std::string_view target);
    [[nodiscard]] int LastDrawCalls() const override;
    // The GL version and renderer strings, for the log.
    [[nodiscard]] std::string_view Description() const;

private:
    struct State;
    explicit GlRenderer(std::unique_ptr<State> state);
    // Draws the frame, only inside a scissor around each of `worldAreas` when there are any and
    // the framebuffer holds the last frame.
    void Draw(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
              const SortingLayers& layers, std::span<const Rect> worldAreas);
    // The batches built for this frame; `upload` sends their vertices first.
    void DrawBatches(const Camera2D& camera, bool upload);
    std::unique_ptr<State> _state;
};

}  // namespace engine
