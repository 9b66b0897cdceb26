/*
 * Draws sprite quads through OpenGL ES 3 and owns the GL objects this takes. Create builds the
 * fixed parts on the current context, then registers the mask and colour-effect shaders. A frame
 * enters through Render or RenderArea; Draw sorts the commands, drops what an opaque quad hides,
 * builds batches once, and clears and redraws each box of pixels through DrawBatches. Materials
 * pick their program by name, with the plain sprite program as the fallback. Texels are
 * premultiplied on upload, and ReadPixels turns the frame back to straight alpha.
 */
#include "engine/render/gl/gl_renderer.h"

#include "engine/render/camera_2d.h"
#include "engine/render/color_effect.h"
#include "engine/render/gl/mask_shaders.h"
#include "engine/render/materials.h"
#include "engine/render/sprite_batcher.h"
#include "engine/util/log.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// uView holds the scale in xy and the offset in zw, as DrawBatches fills it. With the camera at x
// = 10 and a half width of 5, a vertex at x = 15 becomes 15 * 0.2 - 2 = 1, the right edge of the
// view.
constexpr std::string_view kSpriteVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uView;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
}
)";

// No discard: a software rasteriser shades a quad without one much faster.
constexpr std::string_view kSpriteFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// The sprite shader for stencil masks, which write only where their sprite is solid, not over
// their whole quad.
constexpr std::string_view kMaskWriteFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform float uAlphaClip;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
    if (fragColor.a < uAlphaClip) discard;
}
)";
// Serves log messages only: this program lives in State::maskWrite, outside the list that
// materials are matched against.
constexpr std::string_view kMaskWriteProgram = "sprite mask write";

// Fragments of a stencil-writing quad below this alpha leave the stencil alone.
constexpr float kMaskAlphaClip = 0.5f;
// Below every alpha: nothing is discarded.
constexpr float kNoAlphaClip = -1.0f;

// Indexed by StencilCompare's value (1 = Never ... 8 = Always).
constexpr std::array<GLenum, 9> kStencilFunctions{GL_ALWAYS,   GL_NEVER,  GL_LESS,
                                                  GL_EQUAL,    GL_LEQUAL, GL_GREATER,
                                                  GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

// A value outside the table, negative ones included (they turn into huge indices), compares as
// Always, so an odd number from a material still draws.
GLenum StencilFunction(StencilCompare compare) {
    const auto index = static_cast<std::size_t>(compare);
    return index < kStencilFunctions.size() ? kStencilFunctions[index] : GL_ALWAYS;
}

// Returns 0 after logging when the source does not compile; otherwise the caller owns the shader.
// The length goes along with the text because a string_view need not end in a null character.
GLuint CompileStage(GLenum stage, std::string_view source, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    const GLchar* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    LogError("gl: shader \"", name, "\" (", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
             ") does not compile: ", log.data());
    glDeleteShader(shader);
    return 0;
}

// A linked program with the uniform locations looked up so far. Locations belong to this `id`
// alone, so relinking under the same name must replace the whole struct, as RegisterShader does.
struct Program {
    std::string name;
    GLuint id = 0;
    GLint view = -1;
    GLint texture = -1;
    GLint alphaClip = -1;
    // The value uAlphaClip was last given. DrawBatches resets it together with the uniform on each
    // program switch, so the two agree while the program is in use.
    float boundAlphaClip = 0;
    std::unordered_map<std::string, GLint> uniforms;  // material property -> location (-1: none)

    // A location of -1 is cached too, so a property the shader doesn't have costs one GL query and
    // not one per batch.
    GLint Uniform(const std::string& property) {
        auto found = uniforms.find(property);
        if (found == uniforms.end()) {
            found = uniforms.emplace(property, glGetUniformLocation(id, property.c_str())).first;
        }
        return found->second;
    }
};

std::optional<Program> LinkProgram(std::string_view name, std::string_view vertexSource,
                                   std::string_view fragmentSource) {
    // Both stages are compiled before either result is checked, so one run logs the errors of
    // both. Deleting shader 0 below is a no-op in GL.
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return std::nullopt;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    // Attribute bindings take effect at link time, so they must come before glLinkProgram. The
    // numbers match the vertex attributes set up in Create, which lets every program share one
    // vertex array.
    glBindAttribLocation(id, 0, "aPosition");
    glBindAttribLocation(id, 1, "aUv");
    glBindAttribLocation(id, 2, "aColor");
    glLinkProgram(id);
    // GL only marks an attached shader for deletion here; it goes away together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
        LogError("gl: shader \"", name, "\" does not link: ", log.data());
        glDeleteProgram(id);
        return std::nullopt;
    }
    Program program;
    program.name = std::string(name);
    program.id = id;
    program.view = glGetUniformLocation(id, "uView");
    program.texture = glGetUniformLocation(id, "uTexture");
    program.alphaClip = glGetUniformLocation(id, "uAlphaClip");
    return program;
}

// An `id` of 0 marks a free slot in State::textures.
struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

// GL wants the bottom row first (v = 0 at the bottom) and we blend premultiplied. The copy lives
// only for the upload: nothing of a texture stays on the CPU side.
std::vector<std::uint8_t> PremultipliedBottomUp(const Image& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> pixels(image.rgba.size());
    for (int y = 0; y < image.height; ++y) {
        // Target row 0 takes the last source row: in an image 4 rows high, y = 0 reads row 3 and y
        // = 3 reads row 0.
        const std::uint8_t* source =
            image.rgba.data() + rowBytes * static_cast<std::size_t>(image.height - 1 - y);
        std::uint8_t* target = pixels.data() + rowBytes * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < rowBytes; x += 4) {
            const unsigned alpha = source[x + 3];
            // Adding 127 rounds to nearest: 100 at alpha 130 gives 13127 / 255 = 51, where plain
            // truncation of 13000 / 255 would give 50. At alpha 255 the channel comes out
            // unchanged.
            target[x] = static_cast<std::uint8_t>((source[x] * alpha + 127) / 255);
            target[x + 1] = static_cast<std::uint8_t>((source[x + 1] * alpha + 127) / 255);
            target[x + 2] = static_cast<std::uint8_t>((source[x + 2] * alpha + 127) / 255);
            target[x + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return pixels;
}

// Replaces the texture's whole storage, so the size may change while the GL name stays. The
// texture is left bound, which callers rely on when they call SetSampling next.
void UploadPixels(GLuint id, const Image& image) {
    const std::vector<std::uint8_t> pixels = PremultipliedBottomUp(image);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
}

// Acts on whichever texture is bound. The filter has to be set for new textures: GL's default
// minification filter expects mipmaps, and a texture with only level 0 would count as incomplete.
// Clamping stops linear filtering at one edge from picking up the opposite edge.
void SetSampling(GLenum filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A texture with undefined pixels; callers clear or fill it.
// The pixels a world rectangle touches, GL's way up (y from the bottom), a pixel wider each side
// so nothing a quad's edge reaches is left out; clamped to the viewport.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The box is relative to the camera's own area, so Draw adds that area's offset. At 100 pixels per
// unit with the view's left edge at -5, a rectangle from x = 0 to 1 covers pixels 500 to 600 and
// widens to 499..601, a width of 102.
PixelBox PixelsOf(const Rect& world, const Camera2D& camera) {
    const Vec2 viewport = camera.ViewportPixels();
    const float perUnit = camera.UnitsPerPixel() > 0 ? 1.0f / camera.UnitsPerPixel() : 0.0f;
    const float left = camera.Position().x - camera.HalfWidth();
    const float bottom = camera.Position().y - camera.HalfHeight();
    const auto edge = [](float value, float limit) {
        // Clamped while still a float, since converting a float beyond int's range is undefined. A
        // rectangle wholly outside the view has both edges clamped to the same side and ends with
        // no width or height.
        return static_cast<int>(std::clamp(value, 0.0f, limit));
    };
    const int x0 = edge(std::floor((world.x - left) * perUnit) - 1, viewport.x);
    const int y0 = edge(std::floor((world.y - bottom) * perUnit) - 1, viewport.y);
    const int x1 = edge(std::ceil((world.x + world.width - left) * perUnit) + 1, viewport.x);
    const int y1 = edge(std::ceil((world.y + world.height - bottom) * perUnit) + 1, viewport.y);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An opaque quad, upright, over every pixel the camera shows.
bool CoversView(const DrawCommand& command, const Camera2D& camera) {
    // A quad that tests or writes the stencil never qualifies: the test could leave some of its
    // pixels undrawn.
    if (!command.opaque || !command.stencil.IsOff()) return false;
    std::array<Vec2, 4> corners;
    command.Corners(corners);
    // The comparisons are exact on purpose of caution: a slightly turned quad is judged not to
    // cover, which costs only some extra drawing and never hides anything wrongly.
    const bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x &&
                         corners[2].y == corners[3].y && corners[3].x == corners[0].x;
    if (!upright) return false;
    const Rect view = camera.WorldBounds();
    // Corners 0 and 2 are opposite each other; taking min and max handles a transform that mirrors
    // the quad and swaps its sides.
    const float minX = std::min(corners[0].x, corners[2].x);
    const float maxX = std::max(corners[0].x, corners[2].x);
    const float minY = std::min(corners[0].y, corners[2].y);
    const float maxY = std::max(corners[0].y, corners[2].y);
    return minX <= view.x && maxX >= view.x + view.width && minY <= view.y &&
           maxY >= view.y + view.height;
}

// What is worth drawing of `sorted`, into `visible`: from the last command that covers the whole
// view on, as it hides all before it. Stencil masks among those hidden still shape what later
// commands test against, so they stay, drawing into the stencil alone. None covers: all of it.
std::span<const DrawCommand> Visible(std::span<const DrawCommand> sorted, const Camera2D& camera,
                                     std::vector<DrawCommand>& visible) {
    // Searches from the end, because the last covering quad hides the most. For [mask, sprite,
    // opaque background, masked sprite] it stops at the background and keeps the mask as stencil
    // only, then the background and the masked sprite; the first sprite is dropped.
    for (std::size_t i = sorted.size(); i-- > 0;) {
        if (!CoversView(sorted[i], camera)) continue;
        const auto rest = sorted.subspan(i);
        const bool tested = std::any_of(rest.begin(), rest.end(), [](const DrawCommand& c) {
            return c.stencil.compare != StencilCompare::Always;
        });
        // If nothing from the covering quad on tests the stencil, or nothing hidden writes it, the
        // tail of the input is returned without copying a command. The result may thus point into
        // `sorted` or into `visible`, and both must outlive its use.
        const auto hidden = sorted.first(i);
        if (!tested || std::none_of(hidden.begin(), hidden.end(),
                                    [](const DrawCommand& c) { return c.stencil.write; }))
            return rest;
        visible.clear();
        for (const DrawCommand& command : hidden) {
            if (!command.stencil.write) continue;
            // The change is made on a copy, so the caller's commands keep their colour write.
            visible.push_back(command);
            visible.back().stencil.colorWrite = false;
            visible.back().opaque = false;
        }
        visible.insert(visible.end(), rest.begin(), rest.end());
        return visible;
    }
    return sorted;
}

// Null pixel data leaves the contents undefined, so both callers run ClearTexture on the result
// before it is used. The new texture stays bound.
GLuint AllocateTexture(int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_LINEAR);
    return id;
}

}  // namespace

// Owns copies of the sources, because registration only receives views and compiling may happen
// much later.
struct LazyShader {
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
};

// Keyed by the name a material asks for, not by the program that draws it, so two aliases of one
// program can have different defaults.
struct ShaderDefaults {
    std::string shader;
    std::vector<Material::Property> values;
};

// Everything the renderer keeps between frames. It holds plain GL names, so destroying the struct
// releases nothing on the GPU; the GlRenderer destructor does that.
struct GlRenderer::State {
    // Entries are appended or replaced in place and never removed, so the fallback stays at the
    // front.
    std::vector<Program> programs;        // [0] is the default sprite shader
    std::vector<LazyShader> lazyShaders;  // registered, not built yet
    std::vector<ShaderDefaults> shaderDefaults;
    // Shader names already warned about, so a missing shader is logged once and not for every
    // batch.
    std::vector<std::string> reportedShaders;
    std::vector<std::pair<std::string, std::string>> shaderAliases;  // alias -> registered name
    std::vector<Texture> textures{Texture{}};  // index = TextureId; [0] is the white texture
    SpriteBatcher batcher;
    std::vector<DrawCommand> visible;  // scratch for Visible, kept to spare a frame allocations
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint framebuffer = 0;          // for clearing and copying textures; made on first use
    std::size_t vertexCapacity = 0;  // vertices the buffer holds
    std::size_t indexQuads = 0;      // quads the index buffer covers
    int viewportWidth = 0;
    int viewportHeight = 0;
    int lastDrawCalls = 0;
    long lastRepaintedPixels = 0;
    std::optional<Program> maskWrite;
    // The window's framebuffer still holds the last frame after a swap (see SetBackBufferKept).
    bool backBufferKept = false;
    // It holds the last frame drawn, of this size, and no texture changed under its pixels since.
    bool keptCurrent = false;
    int keptWidth = 0;
    int keptHeight = 0;
    std::string description;

    // Builds a lazy shader on its first use; none when `name` is unknown or doesn't build.
    Program* FindProgram(std::string_view name) {
        // Built programs come first, so a name is compiled at most once. The returned pointer
        // holds only until the next program is appended, which a later call can do.
        for (Program& program : programs) {
            if (program.name == name) return &program;
        }
        const auto lazy =
            std::find_if(lazyShaders.begin(), lazyShaders.end(),
                         [&](const LazyShader& shader) { return shader.name == name; });
        if (lazy == lazyShaders.end()) return nullptr;
        auto program = LinkProgram(lazy->name, lazy->vertexSource, lazy->fragmentSource);
        // Erased whether or not it linked: a broken shader is then tried and logged once, and
        // later batches go straight to the fallback. The erase has to follow LinkProgram, which
        // reads the entry's strings.
        lazyShaders.erase(lazy);
        if (!program) return nullptr;
        programs.push_back(std::move(*program));
        return &programs.back();
    }

    [[nodiscard]] const ShaderDefaults* DefaultsFor(std::string_view shader) const {
        for (const ShaderDefaults& defaults : shaderDefaults) {
            if (defaults.shader == shader) return &defaults;
        }
        return nullptr;
    }

    Program& ProgramFor(const Material& material) {
        // The material's own name wins over an alias. Alias targets are looked up with
        // FindProgram, which knows no aliases, so an alias of an alias isn't followed.
        if (Program* program = FindProgram(material.Shader())) return *program;
        for (const auto& [alias, target] : shaderAliases) {
            if (alias != material.Shader()) continue;
            if (Program* program = FindProgram(target)) return *program;
        }
        if (std::find(reportedShaders.begin(), reportedShaders.end(), material.Shader()) ==
            reportedShaders.end()) {
            reportedShaders.push_back(material.Shader());
            LogWarning("gl: material \"", material.Name(), "\" wants shader \"", material.Shader(),
                       "\", which is not registered; drawing with ", kDefaultSpriteShader);
        }
        return programs.front();
    }

    // Each quad uses the same pattern over its four corners, quad 1 being 4, 5, 6, 6, 7, 4, so the
    // contents depend only on the count and are rewritten only to grow. Growth at least doubles:
    // covering 100 quads and asked for 101, it makes 200.
    void EnsureIndices(std::size_t quads) {
        if (quads <= indexQuads) return;
        const std::size_t capacity = std::max<std::size_t>(quads, indexQuads * 2);
        std::vector<std::uint32_t> indexScratch(capacity * 6);
        for (std::size_t quad = 0; quad < capacity; ++quad) {
            const auto base = static_cast<std::uint32_t>(quad * 4);
            const std::array<std::uint32_t, 6> corners{base,     base + 1, base + 2,
                                                       base + 2, base + 3, base};
            std::copy(corners.begin(), corners.end(), indexScratch.begin() + quad * 6);
        }
        // The element buffer binding is recorded in the bound vertex array, so DrawBatches binds
        // that array before calling this.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indexScratch.size() * sizeof(std::uint32_t)),
                     indexScratch.data(), GL_STATIC_DRAW);
        indexQuads = capacity;
    }

    void UploadVertices(std::span<const SpriteVertex> vertices) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // Reallocating keeps the buffer's GL name, so the attribute pointers set in Create remain
        // valid. Capacity at least doubles, so a slowly growing scene does not reallocate every
        // frame.
        if (vertices.size() > vertexCapacity) {
            vertexCapacity = std::max(vertices.size(), vertexCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(vertexCapacity * sizeof(SpriteVertex)), nullptr,
                         GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0,
                        static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                        vertices.data());
    }

    // Null for index 0, for an index past the table and for a freed slot. The pointer holds until
    // Add grows the table.
    Texture* Find(TextureId texture) {
        const auto index = static_cast<std::size_t>(texture);
        if (index == 0 || index >= textures.size() || textures[index].id == 0) return nullptr;
        return &textures[index];
    }

    TextureId Add(Texture texture) {
        // Reuse a freed slot so long runs that load and drop textures don't grow the table.
        for (std::size_t slot = 1; slot < textures.size(); ++slot) {
            // Ids are handed out again, so whoever holds one must drop it once the texture is
            // destroyed.
            if (textures[slot].id == 0) {
                textures[slot] = texture;
                return static_cast<TextureId>(slot);
            }
        }
        textures.push_back(texture);
        return static_cast<TextureId>(textures.size() - 1);
    }

    // Runs `work` with `texture` as the colour target of our own framebuffer, then puts the
    // caller's framebuffer back.
    template <class Work>
    void WithTextureAsTarget(GLuint texture, const Work& work) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        // Created on first use and kept for later calls; a run that never clears or grows a
        // texture makes none.
        if (framebuffer == 0) glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            work();
        } else {
            LogError("gl: a texture can't be a render target here; its new pixels are undefined");
        }
        // Detached before the framebuffer is unbound: GL keeps a deleted texture's storage while
        // an unbound framebuffer still refers to it, and GrowTexture deletes its source right
        // after this.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    }

    void ClearTexture(GLuint texture, int width, int height) {
        WithTextureAsTarget(texture, [&] {
            // glClear obeys the colour mask and the scissor box. The mask is opened here; the
            // scissor test is off because Draw always ends by disabling it. The viewport isn't put
            // back, as each Draw sets its own.
            glViewport(0, 0, width, height);
            glDisable(GL_STENCIL_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
        });
    }

    static void ApplyStencil(const StencilMode& mode) {
        const bool colour = mode.colorWrite;
        glColorMask(colour, colour, colour, colour);
        // With colour writes off, Always and no write, the quad still goes this way: its colour
        // mask is already set and the stencil has nothing to do.
        if (mode.compare == StencilCompare::Always && !mode.write) {
            glDisable(GL_STENCIL_TEST);
            return;
        }
        // The test must be on even for Always with `write`, since GL changes the stencil only
        // while it is enabled.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(StencilFunction(mode.compare), mode.reference, mode.readMask);
        // Only the third operation writes, so a fragment that fails the stencil test leaves the
        // stored value alone.
        glStencilOp(GL_KEEP, GL_KEEP, mode.write ? GL_REPLACE : GL_KEEP);
        // This mask also limits glClear, which is why each pass in Draw opens it again before
        // clearing.
        glStencilMask(mode.write ? 0xFF : 0x00);
    }

    // glUniform calls act on the program in use, so `program` must already be current. A property
    // the shader lacks, or one holding another type than the three below, is skipped.
    static void ApplyProperty(Program& program, const Material::Property& property) {
        const GLint location = program.Uniform(property.name);
        if (location < 0) return;
        if (const auto* f = std::get_if<float>(&property.value)) {
            glUniform1f(location, *f);
        } else if (const auto* i = std::get_if<int>(&property.value)) {
            glUniform1i(location, *i);
        } else if (const auto* c = std::get_if<Color>(&property.value)) {
            glUniform4f(location, c->r, c->g, c->b, c->a);
        }
    }

    void ApplyProperties(Program& program, const Material& material) const {
        // Uniforms keep their values inside the program from batch to batch. Filling in the
        // defaults for what the material lacks stops it from drawing with the values of the
        // previous material on the same program.
        for (const Material::Property& property : material.Properties())
            ApplyProperty(program, property);
        const ShaderDefaults* defaults = DefaultsFor(material.Shader());
        if (defaults == nullptr) return;
        for (const Material::Property& property : defaults->values) {
            if (!material.HasProperty(property.name)) ApplyProperty(program, property);
        }
    }
};

// Needs a current GL context on this thread and returns null, with the reason logged, when there
// is none or when set-up fails. The two built-in programs must link; the registered ones are added
// at the end.
std::unique_ptr<GlRenderer> GlRenderer::Create() {
    auto state = std::make_unique<State>();
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null without a current context, so this check comes before any other GL
    // work.
    if (version == nullptr) {
        LogError("gl: no current context; rendering falls back to headless");
        return nullptr;
    }
    state->description = std::string(version) + " / " + (renderer != nullptr ? renderer : "?");
    auto sprite = LinkProgram(kDefaultSpriteShader, kSpriteVertexShader, kSpriteFragmentShader);
    if (!sprite) return nullptr;
    state->programs.push_back(std::move(*sprite));
    state->maskWrite =
        LinkProgram(kMaskWriteProgram, kSpriteVertexShader, kMaskWriteFragmentShader);
    if (!state->maskWrite) return nullptr;

    glGenVertexArrays(1, &state->vertexArray);
    glGenBuffers(1, &state->vertexBuffer);
    glGenBuffers(1, &state->indexBuffer);
    // Bound before the buffers and attributes, because the vertex array records the attribute
    // layout and the index buffer binding that follow.
    glBindVertexArray(state->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, state->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state->indexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, u)));
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, r)));

    // Quads without a texture sample this single white texel, so the ordinary sprite shader yields
    // just their vertex colour.
    Image white{1, 1, {255, 255, 255, 255}};
    glGenTextures(1, &state->textures[0].id);
    UploadPixels(state->textures[0].id, white);
    SetSampling(GL_NEAREST);
    state->textures[0].width = 1;
    state->textures[0].height = 1;

    // GL keeps an error flag until it is read, so one check here covers all the set-up calls
    // above.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        LogError("gl: set-up failed with error 0x", fmt::format("{:x}", error),
                 "; rendering falls back to headless");
        return nullptr;
    }
    LogInfo("gl: ", state->description);
    auto created = std::unique_ptr<GlRenderer>(new GlRenderer(std::move(state)));
    RegisterMaskShaders(*created);
    RegisterColorEffectShaders(*created);
    return created;
}

GlRenderer::GlRenderer(std::unique_ptr<State> state) : _state(std::move(state)) {}

// The context must still be current for these deletions. Lazy shaders that were never built hold
// only text and need none.
GlRenderer::~GlRenderer() {
    for (const Texture& texture : _state->textures) {
        if (texture.id != 0) glDeleteTextures(1, &texture.id);
    }
    for (const Program& program : _state->programs)
        glDeleteProgram(program.id);
    if (_state->maskWrite) glDeleteProgram(_state->maskWrite->id);
    if (_state->framebuffer != 0) glDeleteFramebuffers(1, &_state->framebuffer);
    glDeleteBuffers(1, &_state->vertexBuffer);
    glDeleteBuffers(1, &_state->indexBuffer);
    glDeleteVertexArrays(1, &_state->vertexArray);
}

bool GlRenderer::RegisterShader(std::string_view name, std::string_view vertexSource,
                                std::string_view fragmentSource) {
    // Linked before anything is replaced, so a source that fails leaves an earlier program of this
    // name in use.
    auto program = LinkProgram(name, vertexSource, fragmentSource);
    if (!program) return false;
    std::erase_if(_state->lazyShaders, [&](const LazyShader& lazy) { return lazy.name == name; });
    for (Program& existing : _state->programs) {
        if (existing.name == name) {
            glDeleteProgram(existing.id);
            // Replaced in its slot, not appended, so the sprite program keeps index 0 even when it
            // is registered anew.
            existing = std::move(*program);
            return true;
        }
    }
    _state->programs.push_back(std::move(*program));
    return true;
}

void GlRenderer::RegisterLazyShader(std::string_view name, std::string_view vertexSource,
                                    std::string_view fragmentSource) {
    // Nothing is compiled here, so mistakes in the sources show up only when FindProgram first
    // needs the name.
    LazyShader shader{std::string(name), std::string(vertexSource), std::string(fragmentSource)};
    for (LazyShader& existing : _state->lazyShaders) {
        if (existing.name == name) {
            existing = std::move(shader);
            return;
        }
    }
    _state->lazyShaders.push_back(std::move(shader));
}

std::string_view GlRenderer::SpriteVertexShader() {
    // The view refers to a constant, so it stays valid for the whole run.
    return kSpriteVertexShader;
}

void GlRenderer::SetShaderDefaults(std::string_view shader,
                                   std::span<const Material::Property> defaults) {
    // The new set replaces the old one whole; properties missing from it are not carried over.
    std::vector<Material::Property> values(defaults.begin(), defaults.end());
    for (ShaderDefaults& existing : _state->shaderDefaults) {
        if (existing.shader == shader) {
            existing.values = std::move(values);
            return;
        }
    }
    _state->shaderDefaults.push_back({std::string(shader), std::move(values)});
}

TextureId GlRenderer::CreateTexture(const Image& image, std::string_view name) {
    if (image.IsEmpty()) {
        LogWarning("gl: texture \"", name, "\" has no pixels");
        return TextureId::None;
    }
    Texture texture{0, image.width, image.height};
    glGenTextures(1, &texture.id);
    UploadPixels(texture.id, image);
    // Works on the texture that UploadPixels has just left bound.
    SetSampling(GL_LINEAR);
    return _state->Add(texture);
}

TextureId GlRenderer::CreateBlankTexture(int width, int height, std::string_view name) {
    if (width <= 0 || height <= 0) {
        LogWarning("gl: texture \"", name, "\" has no pixels");
        return TextureId::None;
    }
    const Texture texture{AllocateTexture(width, height), width, height};
    // Starts as transparent black, which is also zero in premultiplied form.
    _state->ClearTexture(texture.id, width, height);
    return _state->Add(texture);
}

void GlRenderer::UpdateTexture(TextureId texture, const Image& image) {
    Texture* target = _state->Find(texture);
    if (target == nullptr || image.IsEmpty()) return;
    // Pixels kept from the last frame may show the old contents, so the next Draw repaints
    // everything, whatever areas it is given.
    _state->keptCurrent = false;
    UploadPixels(target->id, image);
    target->width = image.width;
    target->height = image.height;
}

void GlRenderer::UpdateTextureRegion(TextureId texture, int x, int y, const Image& pixels) {
    const Texture* target = _state->Find(texture);
    if (target == nullptr || pixels.IsEmpty()) return;
    // A region that doesn't fit is refused whole, not clipped. In a texture 64 wide, x = 60 with 4
    // pixels fits exactly and 5 pixels is an error.
    if (x < 0 || y < 0 || x + pixels.width > target->width || y + pixels.height > target->height) {
        LogError("gl: a ", pixels.width, "x", pixels.height, " region at (", x, ", ", y,
                 ") does not fit a ", target->width, "x", target->height, " texture");
        return;
    }
    const std::vector<std::uint8_t> bottomUp = PremultipliedBottomUp(pixels);
    glBindTexture(GL_TEXTURE_2D, target->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // (x, y) is the region's bottom-left pixel, counted from the bottom of the texture, matching
    // the row order made above.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bottomUp.data());
}

void GlRenderer::GrowTexture(TextureId texture, int width, int height) {
    Texture* target = _state->Find(texture);
    if (target == nullptr || (width <= target->width && height <= target->height)) return;
    _state->keptCurrent = false;
    // Neither side shrinks: a 100x50 texture asked to be 80x60 becomes 100x60.
    const int newWidth = std::max(width, target->width);
    const int newHeight = std::max(height, target->height);
    const GLuint grown = AllocateTexture(newWidth, newHeight);
    _state->ClearTexture(grown, newWidth, newHeight);
    // The old pixels go across on the GPU: no copy of them exists on the CPU side.
    _state->WithTextureAsTarget(target->id, [&] {
        glBindTexture(GL_TEXTURE_2D, grown);
        // Reads from the old texture, attached as the colour source, into the new one that is
        // bound. The pixels keep their distance from the bottom-left corner, but texture
        // coordinates made for the old size no longer match.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, target->width, target->height);
    });
    glDeleteTextures(1, &target->id);
    *target = Texture{grown, newWidth, newHeight};
}

void GlRenderer::DestroyTexture(TextureId texture) {
    const auto index = static_cast<std::size_t>(texture);
    if (index == 0 || index >= _state->textures.size() || _state->textures[index].id == 0) return;
    _state->keptCurrent = false;
    glDeleteTextures(1, &_state->textures[index].id);
    // An `id` of 0 frees the slot for Add. Until it is reused, a command that still names it draws
    // with the white texture.
    _state->textures[index] = Texture{};
}

void GlRenderer::Render(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                        const SortingLayers& layers) {
    // An empty list of areas means a whole repaint.
    Draw(commands, camera, clear, layers, {});
}

void GlRenderer::RenderArea(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                            const SortingLayers& layers, std::span<const Rect> worldAreas) {
    // `commands` must hold the whole scene, not only what changed: each area is cleared and
    // redrawn from it, and Draw falls back to a full repaint when the last frame can't be reused.
    Draw(commands, camera, clear, layers, worldAreas);
}

long GlRenderer::LastRepaintedPixels() const {
    // Adds up the boxes as drawn, so pixels in two overlapping areas count twice.
    return _state->lastRepaintedPixels;
}

void GlRenderer::Draw(std::span<DrawCommand> commands, const Camera2D& camera, Color clear,
                      const SortingLayers& layers, std::span<const Rect> worldAreas) {
    State& state = *_state;
    const Vec2 drawable = camera.DrawablePixels();
    state.viewportWidth = static_cast<int>(drawable.x);
    state.viewportHeight = static_cast<int>(drawable.y);
    // The camera's part of the drawable: all of it, or a portrait area between black bars.
    const Vec2 area = camera.ViewportPixels();
    const Vec2 origin = camera.ViewportOrigin();
    // The origin is measured from the top, GL's from the bottom: with a drawable 1000 high, an
    // origin y of 50 and an area 800 high, the box starts at 1000 - 850 = 150.
    const PixelBox areaBox{static_cast<int>(origin.x),
                           // GL counts rows from the bottom.
                           state.viewportHeight - static_cast<int>(origin.y + area.y),
                           static_cast<int>(area.x), static_cast<int>(area.y)};
    const bool bars = areaBox.x != 0 || areaBox.y != 0;
    // Inside a scissor everything is drawn as a whole repaint would, so those pixels come out
    // the same; outside them the framebuffer already holds them.
    const bool partial = state.backBufferKept && state.keptCurrent && !worldAreas.empty() &&
                         state.keptWidth == state.viewportWidth &&
                         state.keptHeight == state.viewportHeight;
    // glClear obeys the write masks, so they are opened before the first clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    // The bars lie outside the camera's area and no later pass touches them. In a partial repaint
    // they are still on screen from the frame before.
    if (bars && !partial) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, state.viewportWidth, state.viewportHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glViewport(areaBox.x, areaBox.y, areaBox.width, areaBox.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // For premultiplied colour: the source is added as it is, and what lies below is scaled by one
    // minus its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Must come before Visible, which takes the span's order as the draw order. The caller's
    // commands are left reordered.
    SortForDrawing(commands, layers);
    state.batcher.Build(Visible(commands, camera, state.visible));
    state.lastDrawCalls = 0;
    state.lastRepaintedPixels = 0;
    // All boxes draw the same batches, so only the first pass that draws uploads the vertices.
    bool uploaded = false;
    const auto pass = [&](const PixelBox& box) {
        if (box.width <= 0 || box.height <= 0) return;
        state.lastRepaintedPixels += static_cast<long>(box.width) * box.height;
        // The previous box's last batch may have left the masks closed and the stencil test on.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        glDisable(GL_STENCIL_TEST);
        // The framebuffer holds premultiplied colour, so the clear colour is scaled too: red 0.5
        // at alpha 0.5 is stored as 0.25.
        glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (state.batcher.QuadCount() == 0) return;
        DrawBatches(camera, !uploaded);
        uploaded = true;
    };
    if (partial) {
        glEnable(GL_SCISSOR_TEST);
        for (const Rect& changed : worldAreas) {
            PixelBox box = PixelsOf(changed, camera);
            // The viewport stays at the full camera area and only the scissor moves, so quads land
            // on the same pixels as in a whole repaint.
            box.x += areaBox.x;
            box.y += areaBox.y;
            glScissor(box.x, box.y, box.width, box.height);
            pass(box);
        }
    } else if (bars) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(areaBox.x, areaBox.y, areaBox.width, areaBox.height);
        pass(areaBox);
    } else {
        glDisable(GL_SCISSOR_TEST);
        pass(areaBox);
    }
    // Left off because clears outside this method, such as ClearTexture's, would be cut to the
    // last box.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // From here on the framebuffer matches this frame at this size, which a later partial repaint
    // depends on.
    state.keptCurrent = true;
    state.keptWidth = state.viewportWidth;
    state.keptHeight = state.viewportHeight;
}

void GlRenderer::SetBackBufferKept(bool kept) {
    _state->backBufferKept = kept;
    // Whatever the buffer holds now is not counted on; one whole repaint must come first.
    _state->keptCurrent = false;
}

void GlRenderer::DrawBatches(const Camera2D& camera, bool upload) {
    State& state = *_state;
    glBindVertexArray(state.vertexArray);
    if (upload) {
        state.UploadVertices(state.batcher.Vertices());
        state.EnsureIndices(state.batcher.QuadCount());
    }

    const float halfWidth = camera.HalfWidth();
    const float halfHeight = camera.HalfHeight();
    const Vec2 eye = camera.Position();
    // The uView of the vertex shaders: scale in the first two values, the camera's offset in the
    // last two.
    const std::array<float, 4> view{1.0f / halfWidth, 1.0f / halfHeight, -eye.x / halfWidth,
                                    -eye.y / halfHeight};
    glActiveTexture(GL_TEXTURE0);
    // By GL name: building a lazy shader mid-frame may move the programs.
    GLuint bound = 0;
    // Follows GL's blend switch, which is set to the matching state below, so the loop calls GL
    // only on a change.
    bool blending = false;
    glDisable(GL_BLEND);
    const Materials& materials = Materials::Instance();
    for (const SpriteBatch& batch : state.batcher.Batches()) {
        const Material& material = materials.GetOrDefault(batch.material);
        Program* program = &state.ProgramFor(material);
        // A mask of plain solid quads covers its whole quad anyway: no discard needed.
        const bool solidMask = batch.texture == TextureId::None && batch.minAlpha >= 128;
        // Only the plain sprite program is swapped for the discarding one; other programs keep
        // drawing and get the clip value if they declare uAlphaClip. A lowest alpha of 128 is 128
        // / 255 = 0.502, just above the 0.5 clip, so a discard would drop nothing.
        if (batch.stencil.write && !solidMask && program->id == state.programs.front().id)
            program = &*state.maskWrite;
        if (program->id != bound) {
            // Uniforms can only be set on the program in use. The view is sent again on every
            // switch, as the camera may have moved since the program last ran.
            glUseProgram(program->id);
            glUniform4fv(program->view, 1, view.data());
            glUniform1i(program->texture, 0);
            program->boundAlphaClip = kNoAlphaClip;
            if (program->alphaClip >= 0) glUniform1f(program->alphaClip, kNoAlphaClip);
            bound = program->id;
        }
        const float alphaClip = batch.stencil.write ? kMaskAlphaClip : kNoAlphaClip;
        // Batches sharing a program can differ in stencil writing, so the value is compared per
        // batch: it goes from -1 to 0.5 for a mask and back for the next ordinary sprite.
        if (program->alphaClip >= 0 && alphaClip != program->boundAlphaClip) {
            glUniform1f(program->alphaClip, alphaClip);
            program->boundAlphaClip = alphaClip;
        }
        // Solid pixels replace what is under them: blending them would give the same colours.
        if (blending == batch.opaque) {
            // Reached just when the switch is wrong: on for an opaque batch, or off for one that
            // needs blending.
            blending = !batch.opaque;
            if (blending) {
                glEnable(GL_BLEND);
            } else {
                glDisable(GL_BLEND);
            }
        }
        state.ApplyProperties(*program, material);
        const Texture* texture = state.Find(batch.texture);
        glBindTexture(GL_TEXTURE_2D, texture != nullptr ? texture->id : state.textures[0].id);
        State::ApplyStencil(batch.stencil);
        // The last argument is a byte offset into the index buffer: quad 10 starts at index 60,
        // byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(std::uint32_t)));
        ++state.lastDrawCalls;
    }
    glEnable(GL_BLEND);
}

// Reads the framebuffer bound at the time of the call, at the size of the last Draw; before a
// first Draw there is no size and no image. Rows are turned round so the image starts at the top.
std::optional<Image> GlRenderer::ReadPixels() {
    const State& state = *_state;
    if (state.viewportWidth <= 0 || state.viewportHeight <= 0) return std::nullopt;
    Image image;
    image.width = state.viewportWidth;
    image.height = state.viewportHeight;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* source =
            bottomUp.data() + rowBytes * static_cast<std::size_t>(image.height - 1 - y);
        std::uint8_t* target = image.rgba.data() + rowBytes * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < rowBytes; x += 4) {
            const unsigned alpha = source[x + 3];
            // Undoes the premultiplying with rounding: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. The limit of 255 catches a colour larger than its alpha, and alpha 0 has
            // nothing to divide by, so its bytes are copied.
            for (std::size_t c = 0; c < 3; ++c) {
                // Back to straight alpha; an opaque frame (the usual case) is unchanged.
                target[x + c] = alpha == 0 || alpha == 255
                                    ? source[x + c]
                                    : static_cast<std::uint8_t>(std::min(
                                          255u, (source[x + c] * 255u + alpha / 2) / alpha));
            }
            target[x + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return image;
}

// The target need not be registered yet, since names are resolved when a material draws. Naming an
// alias again redirects it.
void GlRenderer::RegisterShaderAlias(std::string_view alias, std::string_view target) {
    for (auto& [name, existing] : _state->shaderAliases) {
        if (name == alias) {
            existing = std::string(target);
            return;
        }
    }
    _state->shaderAliases.emplace_back(std::string(alias), std::string(target));
}

int GlRenderer::LastDrawCalls() const {
    // Counts batches over all repainted boxes: 3 batches in 2 boxes make 6.
    return _state->lastDrawCalls;
}

std::string_view GlRenderer::Description() const {
    return _state->description;
}

}  // namespace engine
