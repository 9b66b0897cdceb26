/*
 * Each call settles one more part of the path and passes it on: StartSave the folder,
 * SaveRenderTextureToPNG the file name, Save the writing. The result is false when the folder
 * can't be made or SavePng fails.
 */
#include "shell/tools/save_to_png.h"

#include "engine/storage/paths.h"
#include "engine/util/log.h"

#include <string>
#include <system_error>

namespace shell {

bool SaveToPng::StartSave(const engine::Image& image, std::string_view name) {
    return SaveRenderTextureToPNG(image, engine::Paths::DataDir() / kFolder, name);
}

bool SaveToPng::SaveRenderTextureToPNG(const engine::Image& image,
                                       const std::filesystem::path& folder, std::string_view name) {
    // The ending is added in any case, so the name "a.png" gives "a.png.png".
    return Save(image, folder / (std::string(name) + ".png"));
}

bool SaveToPng::Save(const engine::Image& image, const std::filesystem::path& file) {
    // A bare file name has no folder to make. A folder that already exists is no error.
    if (file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            engine::LogError("png: can't make the folder ", file.parent_path().string(), ": ",
                             error.message());
            return false;
        }
    }
    return engine::SavePng(image, file);
}

}  // namespace shell
