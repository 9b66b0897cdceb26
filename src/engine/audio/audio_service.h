#pragma once
#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    // Opening a device is slow, and its thread runs from then on: `open` runs at the first use of
    // sound (Backend or LoadClip), so a start that plays nothing never pays for it. Nothing of the
    // null sink is kept, so no clip id of it is mixed up with the device's.
    void UseBackendOnFirstUse(std::function<std::unique_ptr<AudioBackend>()> open);
    [[nodiscard]] AudioBackend& Backend() {
        OpenPendingBackend();
        return *_backend;
    }

    // `path` relative to the assets folder ("Sounds/ui_click.wav"); none (logged once) when the
    // file can't be read.
    [[nodiscard]] std::optional<AudioClip> LoadClip(std::string_view path);

private:
    void OpenPendingBackend();

    std::unique_ptr<AudioBackend> _backend;
    std::function<std::unique_ptr<AudioBackend>()> _pendingOpen;
    std::map<std::string, std::optional<AudioClip>, std::less<>> _clips;
};

}  // namespace engine
