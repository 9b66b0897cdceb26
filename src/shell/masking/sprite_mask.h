#pragma once
#include "engine/core/object.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_id.h"
#include "shell/masking/sprite_masking_component.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class RenderComponent;
class SpriteRenderer;
}  // namespace engine

namespace shell {

// Clips the sprites below it in the hierarchy, and those of the objects in `maskedObjects`, to
// its shape: it draws the shape into the stencil buffer with its own material and rewrites their
// materials to test against it (inside only, or outside when inverted). Masks nest up to three
// levels; each level has 31 stencil ids. Sprites created under a mask after it started are not
// seen until someone calls updateFor on them.
class SpriteMask final : public SpriteMaskingComponent {
public:
    enum class Type : std::int32_t {
        Rectangle = 0,
        Sprite = 1,
        Texture = 2,
        CustomMesh = 3,
        None = 100
    };

    static constexpr int MAX_LEVELS = 3;
    static constexpr int BASE_RENDER_QUEUE = 3000;
    static constexpr int kRenderQueuePerLevel = 100;
    static constexpr int kMasksPerLevel = 31;
    static constexpr std::string_view SHADER_SPRITE_DEFAULT = "SpriteMask/Default";
    static constexpr std::string_view SHADER_MASK_ROOT = "SpriteMask/Mask";
    static constexpr std::string_view SHADER_SPRITE_DIFFUSE = "SpriteMask/Diffuse";
    static constexpr std::string_view STR_STENCIL = "_Stencil";
    static constexpr std::string_view STR_STENCIL_COMPARISON = "_StencilComp";
    static constexpr std::string_view STR_STENCIL_READ_MASK = "_StencilReadMask";
    static constexpr std::string_view STR_COLOR_MASK = "_ColorMask";
    // Material names end in this marker plus their mask's instance id.
    static constexpr std::string_view kOwnerIdMarker = "OWNER_ID:";

    SpriteMask();
    ~SpriteMask() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] Type type() const { return _type; }
    void SetType(Type type);
    // Rectangle and Texture: the stored quad size, world units. Other types report their shape's.
    [[nodiscard]] engine::Vec2 size() const;
    void SetSize(engine::Vec2 size);
    [[nodiscard]] engine::Vec2 pivot() const;
    void SetPivot(engine::Vec2 pivot);
    [[nodiscard]] const engine::Sprite& sprite() const { return _sprite; }
    void SetSprite(const engine::Sprite& sprite);
    [[nodiscard]] engine::TextureId texture() const { return _texture; }
    void SetTexture(engine::TextureId texture);
    [[nodiscard]] bool inverted() const { return _inverted; }
    void SetInverted(bool inverted);
    [[nodiscard]] bool showMaskGraphics() const { return _showMaskGraphics; }
    void SetShowMaskGraphics(bool show);
    [[nodiscard]] const std::string& spritesShader() const { return _defaultSpriteShaderName; }
    // Refused (with a warning, the old shader stays) unless the shader is known and tests
    // "_Stencil" with "_StencilComp".
    void SetSpritesShader(std::string_view shader);
    bool forceDefaultMaterialOnChilds = false;
    bool forceIndividualMaterialOnChilds = false;

    // 0 = none (not updated yet, disabled, or its level was full).
    [[nodiscard]] int stencilId() const { return _stencilId; }
    [[nodiscard]] int maskIdPerLevel() const { return _stencilId & 31; }
    [[nodiscard]] int level() const { return _level; }
    [[nodiscard]] int maskRenderQueue() const {
        return BASE_RENDER_QUEUE + kRenderQueuePerLevel * _level;
    }
    [[nodiscard]] int spriteRenderQueue() const { return maskRenderQueue(); }
    [[nodiscard]] bool isRoot() const { return _level == 0; }
    [[nodiscard]] bool isChild() const { return _level > 0; }
    [[nodiscard]] std::vector<engine::Handle<engine::GameObject>>& maskingRoots() {
        return maskedObjects;
    }
    // The engine's id of this component, as materials carry it after "OWNER_ID:".
    [[nodiscard]] const std::string& instanceId() const { return _instanceId; }
    [[nodiscard]] engine::MaterialId maskMaterial();
    [[nodiscard]] engine::MaterialId defaultSpriteMaterial();

    // Extra objects to mask, anywhere in the scene. An object already claimed by another mask
    // stays with that one.
    std::vector<engine::Handle<engine::GameObject>> maskedObjects;

    bool isEnabled() const override;
    void doUpdateSprite(engine::Transform& transform, engine::StencilCompare comparison,
                        int stencil) override;

    // Takes a fresh stencil id for the current level, re-applies the sprites and the masked
    // objects.
    void update();
    void updateSprites();
    // Re-applies this mask's test to one subtree (one of its own or of its masked objects).
    void updateSprites(engine::Transform& transform);
    // Re-applies the nearest enabled mask above `transform` (itself included) to that subtree;
    // the mask, or none.
    static SpriteMask* updateFor(engine::Transform& transform);
    // The one SpriteMask on the object; none when it has none or several.
    [[nodiscard]] static SpriteMask* getSpriteMask(const engine::GameObject& object);
    // What follows "OWNER_ID:" in a material name, up to a space or the end; none without it.
    [[nodiscard]] static std::optional<std::string_view> OwnerIdOf(std::string_view materialName);
    // Every stencil id free again (tests).
    static void ResetStencilIds();

private:
    struct Comparison {
        engine::StencilCompare compare;
        int stencil;
    };

    void applyType();
    void updateMask();
    void updateMaskingComponents();
    void clearChildsMaterial(engine::GameObject& object);
    [[nodiscard]] Comparison SpriteComparison() const;
    [[nodiscard]] int CountMaskLevels() const;
    void ReleaseStencilId();
    [[nodiscard]] int TakeStencilId(int level);
    void ApplyToRenderer(engine::RenderComponent& renderer, Comparison comparison);
    [[nodiscard]] engine::MaterialId IndividualCopyOf(engine::MaterialId source);
    [[nodiscard]] std::string OwnedMaterialName(std::string_view shader) const;
    [[nodiscard]] std::string RectMeshName() const;
    [[nodiscard]] std::optional<int> NearestEnabledParentStencilId() const;
    void EnsureMeshComponents();
    void RemoveMeshComponents();
    void RemoveSpriteRenderer();
    [[nodiscard]] engine::Mesh RectMesh() const;
    [[nodiscard]] engine::RenderComponent* OwnRenderer() const;
    void WarnUnsupported(std::string_view change) const;

    static inline std::array<bool, 256> stencilIds{};

    Type _type = Type::Rectangle;
    engine::Vec2 _size{100, 100};
    engine::Vec2 _pivot{0.5f, 0.5f};
    engine::TextureId _texture = engine::TextureId::None;
    engine::Sprite _sprite;
    bool _inverted = false;
    bool _showMaskGraphics = false;

    int _stencilId = 0;
    int _level = 0;
    std::optional<int> parentStencilId;
    std::string _instanceId;
    std::optional<engine::MaterialId> _maskMaterial;
    std::optional<engine::MaterialId> _defaultSpriteMaterial;
    std::string _defaultSpriteShaderName{SHADER_SPRITE_DEFAULT};
    std::map<engine::MaterialId, engine::MaterialId> individualMaterials;
    bool isTypeApplyed = false;
};

// "Rectangle", "Sprite", ...: the name warnings print.
[[nodiscard]] std::string_view TypeName(SpriteMask::Type type);

}  // namespace shell
