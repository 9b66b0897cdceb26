#pragma once
#include "engine/audio/audio_backend.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// The headless sink: plays nothing and records every request, so tests can read what would have
// been heard. A play ends after its clip's length on the engine's unscaled clock (at once when
// the length is unknown, so nothing waits forever), and voices are taken as the mixer takes
// them: the first free one. Clip lengths come from WAV and Ogg Vorbis headers (others report 0).
class NullAudio final : public AudioBackend {
public:
    struct Call {
        std::string what;  // "music", "stop music", "effect", "stop voice", ...
        ClipId clip = ClipId::None;
        float volume = 0.0f;
        bool loop = false;
    };

    std::optional<ClipInfo> LoadClip(const std::filesystem::path& file) override;
    std::optional<MusicToken> PlayMusic(ClipId clip, bool loop, float volume) override;
    void StopMusic(MusicToken play) override;
    void SetMusicVolume(MusicToken play, float volume) override;
    [[nodiscard]] bool IsMusicPlaying(MusicToken play) const override;
    std::optional<VoiceId> PlayEffect(ClipId clip, bool loop, float volume) override;
    void StopVoice(VoiceId play) override;
    void SetVoiceVolume(VoiceId play, float volume) override;
    [[nodiscard]] bool IsVoicePlaying(VoiceId play) const override;

    [[nodiscard]] const std::vector<Call>& Calls() const { return _calls; }
    [[nodiscard]] const std::filesystem::path& PathOf(ClipId clip) const;
    // What the music and each voice (0..kEffectVoiceCount-1) are set to now.
    [[nodiscard]] float MusicVolume() const { return _music.volume; }
    [[nodiscard]] float VoiceVolume(int voice) const;

private:
    struct Sound {
        bool playing = false;
        bool loop = false;
        double endsAt = 0.0;  // unscaled seconds; unused while looping
        float volume = 1.0f;
        [[nodiscard]] bool Sounds() const;
    };
    [[nodiscard]] Sound Started(ClipId clip, bool loop, float volume) const;

    std::vector<Call> _calls;
    struct Clip {
        std::filesystem::path file;
        float lengthSeconds = 0.0f;
    };
    std::vector<Clip> _clips{Clip{}};  // index = id
    std::array<Sound, kEffectVoiceCount> _voices{};
    Sound _music;
    PlaySerials _plays;
};

// Seconds of sound in a PCM WAV file's bytes; none when they aren't one.
[[nodiscard]] std::optional<float> WavLengthSeconds(std::string_view bytes);
// Seconds of sound in an Ogg Vorbis file's bytes, from its sample rate and last granule position;
// none when they aren't one.
[[nodiscard]] std::optional<float> OggVorbisLengthSeconds(std::string_view bytes);
// Either of the two: what the null sink plays clips for, so headless runs time sounds as a
// window does.
[[nodiscard]] std::optional<float> ClipLengthSeconds(std::string_view bytes);

}  // namespace engine
