#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"

namespace engine {

// A loaded sound: its asset path and the backend's clip.
struct AudioClip {
    std::string path;
    ClipInfo info;
    [[nodiscard]] float Length() const { return info.lengthSeconds; }
};

// The engine's sound output: the backend (the null sink until the app opens the device) and the
// clips by asset path, loaded once.
class AudioService final : public Service {
public:
    explicit AudioService(Engine& engine);

    void UseBackend(std::unique_ptr<AudioBackend> backend);
    [[nodiscard]] AudioBackend& Backend() { return *_backend; }

    // `path` relative to the assets folder ("Sounds/ui_click.wav"); none (logged once) when the
    // file can't be read.
    [[nodiscard]] std::optional<AudioClip> LoadClip(std::string_view path);

private:
    std::unique_ptr<AudioBackend> _backend;
    std::map<std::string, std::optional<AudioClip>, std::less<>> _clips;
};

}  // namespace engine
