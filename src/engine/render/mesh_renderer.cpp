/*
 * Turns each quad of the object's mesh into a draw command, copying a shared base and filling in
 * texture, UVs, size and pivot. Without a filter or mesh it adds nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/materials.h"

namespace engine {

void MeshRenderer::AppendDrawCommands(std::vector<DrawCommand>& out, DrawContext& /*context*/) {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->HasMesh()) return;
    const DrawCommand base = BaseCommand();
    const TextureId texture = Materials::Instance().GetOrDefault(SharedMaterial()).MainTexture();
    for (const MeshQuad& quad : filter->GetMesh().quads) {
        // Also keeps the pivot divisions below from dividing by zero.
        if (quad.position.width <= 0 || quad.position.height <= 0) continue;
        DrawCommand command = base;
        command.texture = texture;
        command.uv = quad.uv;
        // A quad at x = 2 with width 4 gets pivot -0.5, so its left edge lands at 0.5 * 4 = 2.
        command.size = {quad.position.width, quad.position.height};
        // A pivot outside [0, 1] puts the quad where the mesh says, in the object's own space.
        command.pivot = {-quad.position.x / quad.position.width,
                         -quad.position.y / quad.position.height};
        out.push_back(command);
    }
}

}  // namespace engine
