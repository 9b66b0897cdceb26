/*
 * Hands out materials by id, where the id is the index into one list that only grows. Destroying a
 * material empties its slot without removing it, so other ids stay right and the old id isn't
 * given out again by that registry.
 */
#include "engine/render/materials.h"

#include "engine/util/lazy_instance.h"

#include <string>

namespace engine {

Materials& Materials::Instance() {
    return LazyInstance<Materials>::Get();
}

void Materials::Reset() {
    LazyInstance<Materials>::Reset();
}

// Must come first: it takes index 0, which is MaterialId::Default and what GetOrDefault falls back
// to.
Materials::Materials() {
    _materials.push_back(std::make_unique<Material>(std::string(kDefaultSpriteShader),
                                                    std::string(kDefaultSpriteShader)));
}

MaterialId Materials::Create(std::string_view name, std::string_view shader) {
    _materials.push_back(std::make_unique<Material>(std::string(name), std::string(shader)));
    return static_cast<MaterialId>(_materials.size() - 1);
}

MaterialId Materials::Clone(MaterialId source, std::string_view name) {
    // An unknown or destroyed source copies the default material.
    auto copy = std::make_unique<Material>(GetOrDefault(source));
    copy->SetName(std::string(name));
    _materials.push_back(std::move(copy));
    return static_cast<MaterialId>(_materials.size() - 1);
}

void Materials::Destroy(MaterialId id) {
    const auto index = static_cast<std::size_t>(id);
    // Keeping slot 0 filled is what lets GetOrDefault dereference the front without a check.
    if (id == MaterialId::Default || index >= _materials.size()) return;
    _materials[index].reset();
}

Material* Materials::Get(MaterialId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < _materials.size() ? _materials[index].get() : nullptr;
}

const Material* Materials::Get(MaterialId id) const {
    const auto index = static_cast<std::size_t>(id);
    return index < _materials.size() ? _materials[index].get() : nullptr;
}

bool Materials::DrawAlike(MaterialId a, MaterialId b) const {
    // Equal ids match before any lookup, so even a destroyed id is like itself.
    if (a == b) return true;
    const Material* first = Get(a);
    const Material* second = Get(b);
    return first != nullptr && second != nullptr && first->DrawsLike(*second);
}

const Material& Materials::GetOrDefault(MaterialId id) const {
    const Material* material = Get(id);
    return material != nullptr ? *material : *_materials.front();
}

}  // namespace engine
