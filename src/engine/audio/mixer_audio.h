#pragma once
#include "engine/audio/audio_backend.h"

#include <memory>

namespace engine {

// The audio device through SDL_mixer. A clip is decoded the first time it plays, music or effect;
// music then loops from memory on a channel of its own, so the mixer only copies samples.
class MixerAudio final : public AudioBackend {
public:
    // None (with SDL's message logged) when no audio device opens; the caller uses the null sink.
    [[nodiscard]] static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    std::optional<ClipInfo> LoadClip(const std::filesystem::path& file) override;
    std::optional<MusicToken> PlayMusic(ClipId clip, bool loop, float volume) override;
    void StopMusic(MusicToken play) override;
    void SetMusicVolume(MusicToken play, float volume) override;
    [[nodiscard]] bool IsMusicPlaying(MusicToken play) const override;
    std::optional<VoiceId> PlayEffect(ClipId clip, bool loop, float volume) override;
    void StopVoice(VoiceId play) override;
    void SetVoiceVolume(VoiceId play, float volume) override;
    [[nodiscard]] bool IsVoicePlaying(VoiceId play) const override;

    // Only Open makes one: it owns the opened device.
    struct DeviceOpened {};
    explicit MixerAudio(DeviceOpened);

private:
    struct Clips;
    std::unique_ptr<Clips> _clips;
    PlaySerials _plays;
};

}  // namespace engine
