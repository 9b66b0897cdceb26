#pragma once
#include <filesystem>

namespace engine {

// The packaged assets folder (read-only) and the player's private data folder.
// Assets: --assets-dir, else $VELMORA_ASSETS_DIR, else "assets" beside the executable.
// Data: --data-dir, else $VELMORA_DATA_DIR, else $XDG_DATA_HOME/velmora (~/.local/share/velmora).
class Paths final {
public:
    [[nodiscard]] static std::filesystem::path AssetsDir();
    [[nodiscard]] static std::filesystem::path DataDir();
    static void SetAssetsDir(std::filesystem::path dir);
    static void SetDataDir(std::filesystem::path dir);
    // Forgets both overrides, so the environment decides again.
    static void Reset();

    // A path inside the assets folder; `relative` uses '/' ("Stages/0001_stage").
    [[nodiscard]] static std::filesystem::path Asset(std::string_view relative) {
        return AssetsDir() / relative;
    }
};

}  // namespace engine
