#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// The headless sink: plays nothing and records every request, so tests can read what would have
// been heard. Clip lengths come from WAV headers (other formats report 0).
class NullAudio final : public AudioBackend {
public:
    struct Call {
        std::string what;  // "music", "stop music", "effect", "stop voice", ...
        ClipId clip = ClipId::None;
        float volume = 0.0f;
        bool loop = false;
    };

    std::optional<ClipInfo> LoadClip(const std::filesystem::path& file) override;
    void PlayMusic(ClipId clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    [[nodiscard]] bool IsMusicPlaying() const override { return _musicPlaying; }
    std::optional<int> PlayEffect(ClipId clip, bool loop, float volume) override;
    void StopVoice(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    // A voice "plays" until stopped: nothing advances time here.
    [[nodiscard]] bool IsVoicePlaying(int voice) const override;

    [[nodiscard]] const std::vector<Call>& Calls() const { return _calls; }
    [[nodiscard]] const std::filesystem::path& PathOf(ClipId clip) const;

private:
    std::vector<Call> _calls;
    std::vector<std::filesystem::path> _clips{std::filesystem::path{}};  // index = id
    std::vector<bool> _voices;
    bool _musicPlaying = false;
};

// Seconds of sound in a PCM WAV file's bytes; none when they aren't one.
[[nodiscard]] std::optional<float> WavLengthSeconds(std::string_view bytes);

}  // namespace engine
