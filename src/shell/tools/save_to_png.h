#pragma once
#include "engine/render/image.h"

#include <filesystem>
#include <string_view>

namespace shell {

// Writes pictures as PNG files, replacing a file of the same name and making the folder first.
struct SaveToPng final {
    static constexpr std::string_view kFolder = "SavePng";

    // To the folder "SavePng" in the player's data folder, as "<name>.png".
    static bool StartSave(const engine::Image& image, std::string_view name);
    // To "<folder>/<name>.png".
    static bool SaveRenderTextureToPNG(const engine::Image& image,
                                       const std::filesystem::path& folder, std::string_view name);
    // To exactly `file`.
    static bool Save(const engine::Image& image, const std::filesystem::path& file);
};

}  // namespace shell
