/*
 * Holds the current audio backend and caches clips by path, starting with a null sink. A postponed
 * opener runs on first use and goes through UseBackend, which empties the cache. Lookups therefore
 * open the backend before searching it.
 */
#include "engine/audio/audio_service.h"

#include "engine/audio/null_audio.h"
#include "engine/storage/paths.h"

#include <utility>

namespace engine {

AudioService::AudioService(Engine& /*engine*/) : _backend(std::make_unique<NullAudio>()) {}

void AudioService::UseBackend(std::unique_ptr<AudioBackend> backend) {
    _pendingOpen = nullptr;
    _clips.clear();  // clip ids belong to the old backend
    _backend = backend ? std::move(backend) : std::make_unique<NullAudio>();
}

void AudioService::UseBackendOnFirstUse(std::function<std::unique_ptr<AudioBackend>()> open) {
    _pendingOpen = std::move(open);
}

void AudioService::OpenPendingBackend() {
    if (!_pendingOpen) return;
    // The opener is cleared before it runs, so it runs once; a null result falls back to
    // NullAudio.
    UseBackend(std::exchange(_pendingOpen, nullptr)());
}

std::optional<AudioClip> AudioService::LoadClip(std::string_view path) {
    OpenPendingBackend();
    if (const auto it = _clips.find(path); it != _clips.end()) return it->second;
    std::optional<AudioClip> clip;
    if (const auto info = _backend->LoadClip(Paths::Asset(path)))
        clip = AudioClip{std::string(path), *info};
    // Failures are cached too, so a bad path isn't retried until the backend changes.
    _clips.emplace(std::string(path), clip);
    return clip;
}

}  // namespace engine
