#pragma once
#include "engine/render/draw_command.h"
#include "engine/util/math.h"

#include <filesystem>
#include <span>

namespace engine {

class Camera2D;
class Renderer;
class SortingLayers;

// Renders the commands once and writes the frame as a PNG. False (with a log line) when the
// renderer has no pixels (headless) or the file can't be written.
[[nodiscard]] bool RenderScreenshot(Renderer& renderer, std::span<DrawCommand> commands,
                                    const Camera2D& camera, Color clear,
                                    const SortingLayers& layers, const std::filesystem::path& file);

}  // namespace engine
