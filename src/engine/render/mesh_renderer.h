#pragma once
#include "engine/core/component.h"
#include "engine/render/render_component.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

// One axis-aligned quad of a mesh, in the object's local space; uv v from the bottom.
struct MeshQuad {
    Rect position;
    Rect uv{0, 0, 1, 1};
    bool operator==(const MeshQuad&) const = default;
};

// A shape made of quads: all the sprite batcher draws, and all our masks need (a rectangle, a
// board's columns). `createdAtRunTime` marks a mesh built by code rather than loaded.
struct Mesh {
    std::string name;
    std::vector<MeshQuad> quads;
    bool createdAtRunTime = true;
};

// Holds the mesh its object's MeshRenderer draws.
class MeshFilter final : public Component {
public:
    [[nodiscard]] bool HasMesh() const { return _hasMesh; }
    [[nodiscard]] const Mesh& GetMesh() const { return _mesh; }
    void SetMesh(Mesh mesh) {
        _mesh = std::move(mesh);
        _hasMesh = true;
    }
    void ClearMesh() {
        _mesh = {};
        _hasMesh = false;
    }

private:
    Mesh _mesh;
    bool _hasMesh = false;
};

// Draws the quads of the MeshFilter on its object with the material's main texture, all in one
// batch when nothing sorts between them. Quads with no area draw nothing.
class MeshRenderer final : public RenderComponent {
public:
    void AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& context) override;
};

}  // namespace engine
