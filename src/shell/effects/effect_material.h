#pragma once
#include "engine/render/materials.h"

#include <optional>

namespace engine {
class RenderComponent;
}

namespace shell {

// A material one component made for its own object; it is destroyed with its owner, so objects
// that come and go leave no materials behind.
class OwnedMaterial final {
public:
    OwnedMaterial() = default;
    explicit OwnedMaterial(engine::MaterialId id) : _id(id) {}
    ~OwnedMaterial();
    OwnedMaterial(OwnedMaterial&& other) noexcept;
    OwnedMaterial& operator=(OwnedMaterial&& other) noexcept;
    OwnedMaterial(const OwnedMaterial&) = delete;
    OwnedMaterial& operator=(const OwnedMaterial&) = delete;

    [[nodiscard]] std::optional<engine::MaterialId> Id() const { return _id; }
    // None when there is none yet, or the registry was reset under it.
    [[nodiscard]] engine::Material* Get() const;
    explicit operator bool() const { return _id.has_value(); }

private:
    std::optional<engine::MaterialId> _id;
};

// Makes `material` the renderer's. A stencil test that a mask already gave the renderer's old
// material moves over, and the material gets stencil properties if it has none, so a mask that
// comes later rewrites it in place instead of swapping it for a plain one: masked and recoloured
// sprites stay both.
void PutOnRenderer(engine::RenderComponent& renderer, engine::MaterialId material);

}  // namespace shell
