/*
 * Turns a shape into stencil values and sets up sprite materials to test against them. update runs
 * in a fixed order: updateMask picks the level and stencil id, updateSprites walks the hierarchy
 * and writes the matching test into the materials, and updateMaskingComponents does the same for
 * objects listed from elsewhere. applyType must have built the shape before the first two do
 * anything, which isTypeApplyed records. The masks share one static table of taken ids, so an id
 * has to be released when its mask is switched off or destroyed.
 */
#include "shell/masking/sprite_mask.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/gl/mask_shaders.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"
#include "shell/masking/skip_masking.h"
#include "shell/masking/sprite_masking_part.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

namespace shell {
namespace {

using engine::StencilCompare;

constexpr int kColorMaskAll = 15;
constexpr int kFullReadMask = 255;
constexpr std::string_view kRectMeshName = "RectMesh";
constexpr std::string_view kCloneSuffix = " (Clone)";

struct TypeNameRow {
    SpriteMask::Type type;
    std::string_view name;
};
constexpr std::array<TypeNameRow, 5> kTypeNames{{
    {SpriteMask::Type::Rectangle, "Rectangle"},
    {SpriteMask::Type::Sprite, "Sprite"},
    {SpriteMask::Type::Texture, "Texture"},
    {SpriteMask::Type::CustomMesh, "CustomMesh"},
    {SpriteMask::Type::None, "None"},
}};

// The masking components on one object, counted without a list: lookups allocate nothing and
// stay safe when a walk recurses into another mask's update.
struct MaskingOnObject {
    SpriteMaskingComponent* single = nullptr;  // set only when there is exactly one
    int count = 0;
};

// Counts whatever derives from SpriteMaskingComponent, masks included. A second one clears
// `single` again, so code that reads only `single` treats such an object as if nothing on it did
// any masking.
MaskingOnObject MaskingOn(const engine::GameObject& object) {
    MaskingOnObject found;
    for (const auto& component : object.Components()) {
        auto* masking = dynamic_cast<SpriteMaskingComponent*>(component.get());
        if (masking == nullptr || masking->IsDestroyRequested()) continue;
        ++found.count;
        found.single = found.count == 1 ? masking : nullptr;
    }
    return found;
}

// A component that is not on its way out: one removed this frame is still attached until the
// frame ends.
template <class T>
T* LiveComponent(const engine::GameObject& object) {
    // The cast also matches derived classes: asked for RenderComponent, this returns the first
    // live renderer, be it for a sprite or a mesh.
    for (const auto& component : object.Components()) {
        auto* match = dynamic_cast<T*>(component.get());
        if (match != nullptr && !match->IsDestroyRequested()) return match;
    }
    return nullptr;
}

template <class T>
void RemoveComponent(engine::GameObject& object) {
    if (T* component = LiveComponent<T>(object)) engine::Destroy(*component);
}

// A material without both properties cannot hold the test, so ApplyToRenderer swaps it for the
// mask's default sprite material.
bool HasStencilProperties(const engine::Material& material) {
    return material.HasProperty(SpriteMask::STR_STENCIL) &&
           material.HasProperty(SpriteMask::STR_STENCIL_COMPARISON);
}

engine::Material& MaterialOf(engine::MaterialId id) {
    // Our own materials live as long as this mask; Get is never none for them.
    return *engine::Materials::Instance().Get(id);
}

}  // namespace

std::string_view TypeName(SpriteMask::Type type) {
    for (const TypeNameRow& row : kTypeNames) {
        if (row.type == type) return row.name;
    }
    return "Unknown";
}

// Index and generation joined by a dot, such as "3.1". The text has no space in it, which
// OwnerIdOf relies on to find its end.
SpriteMask::SpriteMask() : _instanceId(fmt::format("{}.{}", Id().index, Id().generation)) {}

SpriteMask::~SpriteMask() = default;

void SpriteMask::Awake() {
    // A mask is its own owner, so updateFor can get from a masking component to its mask through
    // owner() without asking which kind it found.
    _owner = this;
    clearChildsMaterial(gameObject());
}

void SpriteMask::Start() {
    // The shape comes first, because updateMask and updateSprites return at once without it. An
    // earlier SetType has already built it, and then it isn't built twice.
    if (!isTypeApplyed) applyType();
    update();
}

void SpriteMask::OnEnable() {
    // The parent's id left by OnDisable has to go before update runs, since SpriteComparison
    // prefers it to the mask's own id.
    parentStencilId.reset();
    if (engine::RenderComponent* renderer = OwnRenderer()) renderer->SetEnabled(true);
    if (isTypeApplyed) update();
}

void SpriteMask::OnDisable() {
    // Freed before the early return below, so a mask hidden together with its object doesn't hold
    // on to one of its level's 31 ids.
    ReleaseStencilId();
    // Switched off or destroyed (with its parents or alone): nothing below it draws anyway.
    if (!gameObject().ActiveInHierarchy() || IsDestroyRequested()) return;
    if (engine::RenderComponent* renderer = OwnRenderer()) renderer->SetEnabled(false);
    // Only the mask is off and its object still draws, so the sprites are handed to the nearest
    // enabled mask above, for instance as Equal 128. With none above they draw everywhere.
    parentStencilId = NearestEnabledParentStencilId();
    updateSprites();
    updateMaskingComponents();
}

void SpriteMask::OnDestroy() {
    // The id goes back even when no OnDisable did it, or the level would run out of ids.
    ReleaseStencilId();
    engine::Materials& materials = engine::Materials::Instance();
    if (_maskMaterial) materials.Destroy(*_maskMaterial);
    if (_defaultSpriteMaterial) materials.Destroy(*_defaultSpriteMaterial);
    for (const auto& [source, copy] : individualMaterials)
        materials.Destroy(copy);
    _maskMaterial.reset();
    _defaultSpriteMaterial.reset();
    individualMaterials.clear();
}

bool SpriteMask::isEnabled() const {
    return IsActiveAndEnabled() && !IsDestroyRequested();
}

// ---- properties ----

void SpriteMask::SetType(Type type) {
    // The same type still goes through while no shape has been built, so a SetType before Start
    // builds it right away.
    if (type == _type && isTypeApplyed) return;
    _type = type;
    applyType();
}

engine::Vec2 SpriteMask::size() const {
    switch (_type) {
        case Type::Rectangle:
        case Type::Texture:
            return _size;
        case Type::Sprite:
            return _sprite.WorldSize();
        case Type::CustomMesh: {
            const auto* filter = LiveComponent<engine::MeshFilter>(gameObject());
            if (filter == nullptr || !filter->HasMesh()) return {};
            // The bounds start inside out, so the first quad sets all four edges, and a mesh
            // without quads leaves right below left and reports zero. Quads over x 0 to 10 and 20
            // to 30 give a width of 30, gap included.
            float left = std::numeric_limits<float>::max();
            float bottom = left;
            float right = std::numeric_limits<float>::lowest();
            float top = right;
            for (const engine::MeshQuad& quad : filter->GetMesh().quads) {
                left = std::min(left, quad.position.x);
                bottom = std::min(bottom, quad.position.y);
                right = std::max(right, quad.position.x + quad.position.width);
                top = std::max(top, quad.position.y + quad.position.height);
            }
            return right < left ? engine::Vec2{} : engine::Vec2{right - left, top - bottom};
        }
        case Type::None:
            break;
    }
    return {};
}

engine::Vec2 SpriteMask::pivot() const {
    switch (_type) {
        case Type::Rectangle:
        case Type::Texture:
            return _pivot;
        case Type::Sprite:
            return _sprite.pivot;
        case Type::CustomMesh: {
            const auto* filter = LiveComponent<engine::MeshFilter>(gameObject());
            const engine::Vec2 extent = size() * 0.5f;
            // size() is zero without a filter, a mesh or quads, so this check also covers the
            // GetMesh call and the divisions below. A mesh that is flat in one direction counts as
            // centred too.
            if (filter == nullptr || extent.x <= 0 || extent.y <= 0) return {0.5f, 0.5f};
            float left = std::numeric_limits<float>::max();
            float bottom = left;
            for (const engine::MeshQuad& quad : filter->GetMesh().quads) {
                left = std::min(left, quad.position.x);
                bottom = std::min(bottom, quad.position.y);
            }
            const engine::Vec2 centre{left + extent.x, bottom + extent.y};
            // Expresses the object's origin as a fraction of the bounds. For x from -25 to 75 the
            // extent is 50 and the centre 25, so the result is -25 / 50 * 0.5 + 0.5 = 0.25, the
            // same pivot with which RectMesh starts a width of 100 at -25.
            return {(-centre.x / extent.x) * 0.5f + 0.5f, (-centre.y / extent.y) * 0.5f + 0.5f};
        }
        case Type::None:
            break;
    }
    return {};
}

void SpriteMask::SetSize(engine::Vec2 size) {
    if (_type != Type::Rectangle && _type != Type::Texture) {
        engine::LogWarning("Size change not supported on mask type: ", TypeName(_type));
        return;
    }
    _size = size;
    // Before applyType has added a filter the size is only stored; RectMesh reads it once the
    // shape is built.
    if (auto* filter = LiveComponent<engine::MeshFilter>(gameObject())) filter->SetMesh(RectMesh());
}

void SpriteMask::SetPivot(engine::Vec2 pivot) {
    if (_type != Type::Rectangle && _type != Type::Texture) {
        engine::LogWarning("Pivot change not supported on mask type: ", TypeName(_type));
        return;
    }
    _pivot = pivot;
    if (auto* filter = LiveComponent<engine::MeshFilter>(gameObject())) filter->SetMesh(RectMesh());
}

void SpriteMask::SetSprite(const engine::Sprite& sprite) {
    // SetType has to come first: under the other types the sprite is refused here, and applyType
    // empties _sprite for them.
    if (_type != Type::Sprite) {
        engine::LogWarning("Sprite change not supported on mask type: ", TypeName(_type));
        return;
    }
    _sprite = sprite;
    if (auto* renderer = LiveComponent<engine::SpriteRenderer>(gameObject()))
        renderer->SetSprite(sprite);
}

void SpriteMask::SetTexture(engine::TextureId texture) {
    if (_type != Type::Texture && _type != Type::CustomMesh) {
        engine::LogWarning("Texture change not supported on mask type: ", TypeName(_type));
        return;
    }
    _texture = texture;
    // maskMaterial creates the material if need be, so a texture may be set before Start.
    // applyType passes _texture on again for the two types accepted here.
    MaterialOf(maskMaterial()).SetMainTexture(texture);
}

void SpriteMask::SetInverted(bool inverted) {
    if (inverted == _inverted) return;
    _inverted = inverted;
    // Inverting changes what the sprites compare, not what the shape writes, so no new stencil id
    // is needed.
    updateSprites();
}

void SpriteMask::SetShowMaskGraphics(bool show) {
    if (show == _showMaskGraphics) return;
    _showMaskGraphics = show;
    // With 0 the shape adds no colour to the picture. The stencil settings aren't touched, so
    // masking goes on either way.
    MaterialOf(maskMaterial()).SetFloat(STR_COLOR_MASK, show ? kColorMaskAll : 0);
}

void SpriteMask::SetSpritesShader(std::string_view shader) {
    if (shader.empty()) {
        engine::LogWarning("Shader is null");
        return;
    }
    const auto traits = engine::StencilTraitsOf(shader);
    if (!traits) {
        engine::LogWarning("Shader '", shader, "' not supported!");
        return;
    }
    if (!traits->readsStencilProperties) {
        engine::LogWarning("Shader '", shader, "' doesn't support Stencil buffer");
        return;
    }
    _defaultSpriteShaderName = std::string(shader);
    // The shader is swapped inside the existing material, so renderers keep the id they hold. If
    // there is no material yet, defaultSpriteMaterial creates it later with the stored name.
    if (_defaultSpriteMaterial)
        MaterialOf(*_defaultSpriteMaterial).SetShader(_defaultSpriteShaderName);
}

engine::MaterialId SpriteMask::maskMaterial() {
    // Made on first use, so setters work before Start. The colour mask is taken from the flag
    // here, because a flag changed back and forth earlier must still match the new material.
    if (!_maskMaterial) {
        _maskMaterial = engine::Materials::Instance().Create(OwnedMaterialName(SHADER_MASK_ROOT),
                                                             SHADER_MASK_ROOT);
        MaterialOf(*_maskMaterial).SetFloat(STR_COLOR_MASK, _showMaskGraphics ? kColorMaskAll : 0);
    }
    return *_maskMaterial;
}

engine::MaterialId SpriteMask::defaultSpriteMaterial() {
    // One material shared by the sprites that bring no usable one of their own. Its test lets
    // everything through until ApplyToRenderer writes the mask's comparison into it.
    if (!_defaultSpriteMaterial) {
        _defaultSpriteMaterial = engine::Materials::Instance().Create(
            OwnedMaterialName(_defaultSpriteShaderName), _defaultSpriteShaderName);
        engine::Material& material = MaterialOf(*_defaultSpriteMaterial);
        material.SetInt(STR_STENCIL, 0);
        material.SetInt(STR_STENCIL_COMPARISON, static_cast<int>(StencilCompare::Always));
    }
    return *_defaultSpriteMaterial;
}

// ---- the shape ----

void SpriteMask::applyType() {
    // The cases swap the components on the object to fit the type and reset the texture or sprite
    // that type doesn't use. Stencil ids and masked sprites aren't touched; that is left to
    // update.
    engine::Material& material = MaterialOf(maskMaterial());
    switch (_type) {
        case Type::Rectangle:
            _texture = engine::TextureId::None;
            _sprite = {};
            material.SetMainTexture(engine::TextureId::None);
            RemoveSpriteRenderer();
            EnsureMeshComponents();
            // EnsureMeshComponents keeps a mesh it finds, so the rectangle is set once more to
            // replace a custom mesh or one of an older size.
            LiveComponent<engine::MeshFilter>(gameObject())->SetMesh(RectMesh());
            break;
        case Type::Sprite: {
            _texture = engine::TextureId::None;
            RemoveMeshComponents();
            auto* renderer = LiveComponent<engine::SpriteRenderer>(gameObject());
            if (renderer == nullptr)
                renderer = &gameObject().AddComponent<engine::SpriteRenderer>();
            renderer->SetSharedMaterial(maskMaterial());
            renderer->SetSprite(_sprite);
            break;
        }
        case Type::Texture:
            _sprite = {};
            RemoveSpriteRenderer();
            EnsureMeshComponents();
            LiveComponent<engine::MeshFilter>(gameObject())->SetMesh(RectMesh());
            material.SetMainTexture(_texture);
            break;
        case Type::CustomMesh:
            _sprite = {};
            RemoveSpriteRenderer();
            if (auto* filter = LiveComponent<engine::MeshFilter>(gameObject());
                filter != nullptr && filter->HasMesh() &&
                filter->GetMesh().name == RectMeshName()) {
                filter->ClearMesh();
            }
            EnsureMeshComponents();
            material.SetMainTexture(_texture);
            break;
        case Type::None:
            _texture = engine::TextureId::None;
            _sprite = {};
            material.SetMainTexture(engine::TextureId::None);
            RemoveSpriteRenderer();
            RemoveMeshComponents();
            break;
    }
    isTypeApplyed = true;
}

void SpriteMask::EnsureMeshComponents() {
    engine::GameObject& object = gameObject();
    // The lookup passes over components already marked for removal, so a switch away from a mesh
    // type and back within one frame adds new ones instead of using those about to go.
    auto* filter = LiveComponent<engine::MeshFilter>(object);
    if (filter == nullptr) filter = &object.AddComponent<engine::MeshFilter>();
    // Only an empty filter is filled with the rectangle; a custom mesh that is already there
    // stays.
    if (!filter->HasMesh()) filter->SetMesh(RectMesh());
    auto* renderer = LiveComponent<engine::MeshRenderer>(object);
    if (renderer == nullptr) renderer = &object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(maskMaterial());
}

void SpriteMask::RemoveMeshComponents() {
    RemoveComponent<engine::MeshRenderer>(gameObject());
    RemoveComponent<engine::MeshFilter>(gameObject());
}

void SpriteMask::RemoveSpriteRenderer() {
    RemoveComponent<engine::SpriteRenderer>(gameObject());
}

engine::Mesh SpriteMask::RectMesh() const {
    // The quad spans the size around the pivot, as the top-left, top-right, bottom-right and
    // bottom-left corners (-px*w, (1-py)*h) ... (-px*w, -py*h) give it.
    const engine::Rect position{-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
    return {RectMeshName(), {{position, {0, 0, 1, 1}}}};
}

std::string SpriteMask::RectMeshName() const {
    // Gives names such as "RectMesh OWNER_ID:3.1", by which applyType tells this mask's rectangle
    // from any other mesh.
    return fmt::format("{} {}{}", kRectMeshName, kOwnerIdMarker, _instanceId);
}

std::string SpriteMask::OwnedMaterialName(std::string_view shader) const {
    // OwnerIdOf reads the id back out of this name, so whatever follows the id has to begin with a
    // space.
    return fmt::format("{} {}{}", shader, kOwnerIdMarker, _instanceId);
}

engine::RenderComponent* SpriteMask::OwnRenderer() const {
    // During a type change one renderer may be attached but on its way out; the live lookup skips
    // it and finds its replacement.
    if (auto* sprite = LiveComponent<engine::SpriteRenderer>(gameObject())) return sprite;
    return LiveComponent<engine::MeshRenderer>(gameObject());
}

// ---- stencil ids and levels ----

void SpriteMask::ResetStencilIds() {
    stencilIds.fill(false);
}

void SpriteMask::ReleaseStencilId() {
    // 0 stands for no id and has no slot to free, so a second release, as when OnDestroy follows
    // OnDisable, does nothing.
    if (_stencilId > 0) stencilIds[static_cast<std::size_t>(_stencilId)] = false;
    _stencilId = 0;
}

int SpriteMask::TakeStencilId(int level) {
    // Each level has its own block of 31 ids: 128 to 158 for level 0, 64 to 94 for level 1 and 32
    // to 62 for level 2. Deeper levels get smaller ids, which the Less comparison depends on. The
    // lowest free id is taken, and a full block yields 0.
    const int first = 128 >> level;
    for (int id = first; id < first + kMasksPerLevel; ++id) {
        auto& taken = stencilIds[static_cast<std::size_t>(id)];
        if (taken) continue;
        taken = true;
        return id;
    }
    engine::LogError("Maximum number of mask per levels has been exceeded: ", kMasksPerLevel);
    return 0;
}

int SpriteMask::CountMaskLevels() const {
    int level = 0;
    // Starts at the parent, so a mask with no enabled masking above it is level 0. The components
    // that updateMaskingComponents puts on masked objects count as well when enabled, so a mask
    // below such an object sits one level deeper.
    for (const engine::GameObject* object = gameObject().Parent(); object != nullptr;
         object = object->Parent()) {
        const MaskingOnObject masking = MaskingOn(*object);
        if (masking.single != nullptr && masking.single->isEnabled()) ++level;
    }
    return level;
}

std::optional<int> SpriteMask::NearestEnabledParentStencilId() const {
    for (const engine::GameObject* object = gameObject().Parent(); object != nullptr;
         object = object->Parent()) {
        // Only a SpriteMask has a stencil id, so plain masking components are passed over here
        // although CountMaskLevels counts them.
        const SpriteMask* mask = getSpriteMask(*object);
        if (mask != nullptr && mask->isEnabled()) return mask->stencilId();
    }
    return std::nullopt;
}

void SpriteMask::updateMask() {
    if (!isTypeApplyed) return;
    // Released before a new one is taken: in a full level the mask then finds at least its own old
    // slot free instead of being refused.
    ReleaseStencilId();
    int level = CountMaskLevels();
    if (level > MAX_LEVELS - 1) {
        engine::LogError("Maximum number of mask levels has been exceeded: max=", MAX_LEVELS - 1,
                         " current=", level);
        // A mask nested too deep stays at the last level and shares its ids and render queue,
        // which keeps the shift in TakeStencilId within the three blocks.
        level = MAX_LEVELS - 1;
    }
    _level = level;
    _stencilId = TakeStencilId(level);
    engine::Material& material = MaterialOf(maskMaterial());
    // Needs the new _level: the queue is 3000 for a root, then 3100 and 3200. The parent's shape
    // thus comes before the nested one, whose Less test needs the parent's value in the buffer.
    material.SetRenderQueue(maskRenderQueue());
    material.SetInt(STR_STENCIL, _stencilId);
    // A nested mask writes only where its parent did: its id is below the parent's.
    material.SetInt(STR_STENCIL_COMPARISON,
                    static_cast<int>(isRoot() ? StencilCompare::Always : StencilCompare::Less));
    // Level 1 reads all bits, level 2 reads with 127. That drops the root's bit: with id 32, a
    // parent's 64 still passes Less, while a root's 128 reads as 0 and fails, so level 2 can't
    // spill out of level 1 into the root. The root is handled apart because level - 1 would be a
    // negative shift.
    material.SetInt(STR_STENCIL_READ_MASK, isRoot() ? kFullReadMask : kFullReadMask >> (level - 1));
}

// ---- the masked sprites ----

void SpriteMask::update() {
    // Sprites take over the id and level set here, so this has to run first. Enabled masks met
    // during the walk run their own update, so a call on a root refreshes the masks nested below
    // it too.
    updateMask();
    updateSprites();
    updateMaskingComponents();
}

SpriteMask::Comparison SpriteMask::SpriteComparison() const {
    const bool enabled = isEnabled();
    // Set only from OnDisable until the next OnEnable: meanwhile the sprites follow the enabled
    // mask above and ignore this one's own id.
    if (parentStencilId) {
        return {enabled && _inverted ? StencilCompare::Less : StencilCompare::Equal,
                *parentStencilId};
    }
    // Switched off with no enabled mask above, so there is nothing to test against and the sprites
    // draw everywhere.
    if (!enabled) return {StencilCompare::Always, _stencilId};
    if (!_inverted) return {StencilCompare::Equal, _stencilId};
    // An inverted root draws wherever its id is absent. A nested one must also stay inside its
    // parent: with id 64 in a parent of 128, Less holds where the buffer has 128 and fails where
    // it has 64 or 0.
    return {isRoot() ? StencilCompare::NotEqual : StencilCompare::Less, _stencilId};
}

void SpriteMask::updateSprites() {
    updateSprites(transform());
}

void SpriteMask::updateSprites(engine::Transform& subtree) {
    if (!isTypeApplyed) return;
    const Comparison comparison = SpriteComparison();
    doUpdateSprite(subtree, comparison.compare, comparison.stencil);
}

void SpriteMask::doUpdateSprite(engine::Transform& at, StencilCompare comparison, int stencil) {
    engine::GameObject& object = at.gameObject();
    // Checked before anything else, so neither this object nor its children are visited, not even
    // masks among them.
    if (LiveComponent<SkipMasking>(object) != nullptr) return;
    // A part adds to the mask's shape instead of being clipped by it: it gets the mask material,
    // and the walk doesn't go below it.
    if (LiveComponent<SpriteMaskingPart>(object) != nullptr) {
        if (auto* renderer = LiveComponent<engine::RenderComponent>(object))
            renderer->SetSharedMaterial(maskMaterial());
        return;
    }
    bool plain = true;
    const MaskingOnObject masking = MaskingOn(object);
    if (masking.single == this) {
        plain = false;  // our own shape: only the children
    } else if (masking.single != nullptr && masking.single->owner() != this) {
        if (auto* other = dynamic_cast<SpriteMask*>(masking.single)) {
            // An enabled mask takes a fresh id and level and handles its own subtree, so this walk
            // ends there. One that is off is passed through: its shape renderer is left alone, but
            // its children get this mask's test.
            if (other->isEnabled()) {
                other->update();
                return;
            }
            plain = false;
        } else if (masking.single->isEnabled()) {
            return;  // claimed by another enabled mask
        }
    }
    // Objects without masking components get here, and so do those claimed by this mask, whose
    // component names it as owner.
    if (plain) {
        if (auto* renderer = LiveComponent<engine::RenderComponent>(object))
            ApplyToRenderer(*renderer, {comparison, stencil});
    }
    // By index: an update further down may add components, never children, but stay safe.
    const auto children = object.Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        doUpdateSprite(children[i]->transform(), comparison, stencil);
}

void SpriteMask::ApplyToRenderer(engine::RenderComponent& renderer, Comparison comparison) {
    // Renderers here hold one material; the several-materials case has no renderer to need it.
    engine::MaterialId material = renderer.SharedMaterial();
    const engine::Material* current = engine::Materials::Instance().Get(material);
    // A sprite keeps its material only if that exists, isn't the engine's default and can hold the
    // test; forceDefaultMaterialOnChilds overrides even that.
    if (current == nullptr || material == engine::MaterialId::Default ||
        !HasStencilProperties(*current) || forceDefaultMaterialOnChilds) {
        material = defaultSpriteMaterial();
    } else if (forceIndividualMaterialOnChilds && !OwnerIdOf(current->Name())) {
        material = IndividualCopyOf(material);
    }
    renderer.SetSharedMaterial(material);
    // Queue and test are stored in the material, not in the renderer. Renderers that share a
    // material therefore share these values, and the last write counts for all of them.
    engine::Material& target = MaterialOf(material);
    target.SetRenderQueue(spriteRenderQueue());
    target.SetInt(STR_STENCIL, comparison.stencil);
    target.SetInt(STR_STENCIL_COMPARISON, static_cast<int>(comparison.compare));
}

engine::MaterialId SpriteMask::IndividualCopyOf(engine::MaterialId source) {
    // Renderers that hold the same source get one copy between them.
    if (const auto found = individualMaterials.find(source); found != individualMaterials.end())
        return found->second;
    engine::Materials& materials = engine::Materials::Instance();
    const std::string name = materials.GetOrDefault(source).Name() + std::string(kCloneSuffix);
    const engine::MaterialId copy = materials.Clone(source, name);
    individualMaterials.emplace(source, copy);
    // The shared source goes back to drawing everywhere; only the copy is masked.
    engine::Material& original = MaterialOf(source);
    original.SetInt(STR_STENCIL, 0);
    original.SetInt(STR_STENCIL_COMPARISON, static_cast<int>(StencilCompare::Always));
    return copy;
}

void SpriteMask::updateMaskingComponents() {
    bool anyEmpty = false;
    for (std::size_t i = 0; i < maskedObjects.size(); ++i) {
        engine::GameObject* object = maskedObjects[i].Get();
        if (object == nullptr) {
            // Only noted here and erased after the loop, so the indexes stay valid while it runs.
            anyEmpty = true;
            continue;
        }
        SpriteMaskingComponent* masking = LiveComponent<SpriteMaskingComponent>(*object);
        // The mask's own object needs no entry, as updateSprites already covers it. Resetting the
        // handle lets the sweep below drop it.
        if (masking == this) {
            maskedObjects[i].Reset();
            anyEmpty = true;
            continue;
        }
        if (masking == nullptr) {
            // The added component names this mask as owner: updateFor finds the mask through it
            // from anywhere below, and another mask that lists the same object passes it by.
            object->AddComponent<SpriteMaskingComponent>().SetOwner(this);
        } else if (masking->owner() == nullptr) {
            masking->SetOwner(this);
        } else if (masking->owner() != this) {
            continue;  // the first mask that claimed it keeps it
        }
        // Runs on every update, also for objects claimed earlier, since the id or comparison may
        // have changed.
        updateSprites(object->transform());
    }
    if (anyEmpty) {
        std::erase_if(maskedObjects, [](const engine::Handle<engine::GameObject>& entry) {
            return !entry.IsAlive();
        });
    }
}

void SpriteMask::clearChildsMaterial(engine::GameObject& object) {
    for (const auto& child : object.Children()) {
        // Anything with a masking component is left out together with its whole subtree.
        if (MaskingOn(*child).count > 0) continue;
        if (auto* renderer = LiveComponent<engine::RenderComponent>(*child)) {
            const engine::Material* material =
                engine::Materials::Instance().Get(renderer->SharedMaterial());
            const auto owner = material != nullptr ? OwnerIdOf(material->Name()) : std::nullopt;
            // A material that carries another mask's id is replaced by the default one, so
            // ApplyToRenderer later assigns this mask's own instead of writing into the other's.
            // Materials without an owner id, or with this mask's, stay.
            if (owner && *owner != _instanceId)
                renderer->SetSharedMaterial(engine::MaterialId::Default);
        }
        clearChildsMaterial(*child);
    }
}

// ---- lookups ----

SpriteMask* SpriteMask::updateFor(engine::Transform& transform) {
    for (engine::GameObject* object = &transform.gameObject(); object != nullptr;
         object = object->Parent()) {
        const MaskingOnObject masking = MaskingOn(*object);
        // An object whose masking is off, or that has several masking components, doesn't end the
        // search; the next one up may still apply.
        if (masking.single == nullptr || !masking.single->isEnabled()) continue;
        SpriteMask* mask = masking.single->owner();
        // Uses the id the mask already has, so this costs one walk of the subtree and leaves the
        // mask's other sprites alone. Before the mask's shape is built it changes nothing, yet the
        // mask is still returned.
        mask->updateSprites(transform);
        return mask;
    }
    return nullptr;
}

SpriteMask* SpriteMask::getSpriteMask(const engine::GameObject& object) {
    SpriteMask* found = nullptr;
    for (const auto& component : object.Components()) {
        auto* mask = dynamic_cast<SpriteMask*>(component.get());
        if (mask == nullptr || mask->IsDestroyRequested()) continue;
        if (found != nullptr) return nullptr;
        found = mask;
    }
    return found;
}

std::optional<std::string_view> SpriteMask::OwnerIdOf(std::string_view materialName) {
    const std::size_t marker = materialName.find(kOwnerIdMarker);
    if (marker == std::string_view::npos) return std::nullopt;
    std::string_view id = materialName.substr(marker + kOwnerIdMarker.size());
    // "SpriteMask/Mask OWNER_ID:3.1 (Clone)" is cut at the space and leaves "3.1". With no space
    // after the id, find returns npos and substr keeps the rest.
    id = id.substr(0, id.find(' '));
    if (id.empty()) return std::nullopt;
    // The view points into the caller's string, so it must not outlive the material name it was
    // read from.
    return id;
}

}  // namespace shell
