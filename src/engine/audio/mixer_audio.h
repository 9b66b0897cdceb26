#pragma once
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

// The audio device through SDL_mixer. Clips are opened lazily: as a stream the first time one
// plays as music, as decoded samples the first time it plays as an effect.
class MixerAudio final : public AudioBackend {
public:
    // None (with SDL's message logged) when no audio device opens; the caller uses the null sink.
    [[nodiscard]] static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    std::optional<ClipInfo> LoadClip(const std::filesystem::path& file) override;
    void PlayMusic(ClipId clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    [[nodiscard]] bool IsMusicPlaying() const override;
    std::optional<int> PlayEffect(ClipId clip, bool loop, float volume) override;
    void StopVoice(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    [[nodiscard]] bool IsVoicePlaying(int voice) const override;

    // Only Open makes one: it owns the opened device.
    struct DeviceOpened {};
    explicit MixerAudio(DeviceOpened);

private:
    struct Clips;
    std::unique_ptr<Clips> _clips;
};

}  // namespace engine
