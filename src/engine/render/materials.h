#pragma once
#include "engine/render/material.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// A shared material by id. Default is the built-in sprite material (texture × vertex colour).
enum class MaterialId : std::uint32_t { Default = 0 };

// Owns every material of the run. Renderers and components keep ids, never pointers: a destroyed
// material's id reads as none and draws with the default material.
class Materials final {
public:
    [[nodiscard]] static Materials& Instance();
    // Only the default material remains (tests).
    static void Reset();

    Materials();

    [[nodiscard]] MaterialId Create(std::string_view name, std::string_view shader);
    // A copy with its own properties, named `name`.
    [[nodiscard]] MaterialId Clone(MaterialId source, std::string_view name);
    // The default material can't be destroyed; other ids read as none afterwards.
    void Destroy(MaterialId id);
    [[nodiscard]] Material* Get(MaterialId id);
    [[nodiscard]] const Material* Get(MaterialId id) const;
    // The same id, or two live materials that draw the same (see Material::DrawsLike).
    [[nodiscard]] bool DrawAlike(MaterialId a, MaterialId b) const;
    // Never none: unknown ids give the default material.
    [[nodiscard]] const Material& GetOrDefault(MaterialId id) const;

private:
    std::vector<std::unique_ptr<Material>> _materials;  // index = id; destroyed slots stay null
};

}  // namespace engine
