#pragma once
#include "engine/audio/play_serials.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

enum class ClipId : std::uint32_t { None = 0 };

// A sound as the backend holds it. Length in seconds (0 when the backend can't tell).
struct ClipInfo {
    ClipId id = ClipId::None;
    float lengthSeconds = 0.0f;
};

// Where sound goes: the audio device (SDL_mixer) or a null sink that records what it was asked.
// One music stream plus any number of effect voices; volumes in [0, 1].
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes a clip; none (and a log line) when the file is missing or unreadable.
    [[nodiscard]] virtual std::optional<ClipInfo> LoadClip(const std::filesystem::path& file) = 0;

    // Music: one stream at a time, replacing what played. The token names this play: calls
    // with an older one (the music has been replaced) do nothing. None when it can't play; the
    // music before goes on then.
    [[nodiscard]] virtual std::optional<MusicToken> PlayMusic(ClipId clip, bool loop,
                                                              float volume) = 0;
    virtual void StopMusic(MusicToken play) = 0;
    virtual void SetMusicVolume(MusicToken play, float volume) = 0;
    // False once that play ended, was stopped or was replaced.
    [[nodiscard]] virtual bool IsMusicPlaying(MusicToken play) const = 0;

    // Effects: the first free voice takes it (none when every voice is busy or the clip is
    // bad). Calls with the id of a play that ended do nothing, even once the voice sounds again.
    [[nodiscard]] virtual std::optional<VoiceId> PlayEffect(ClipId clip, bool loop,
                                                            float volume) = 0;
    virtual void StopVoice(VoiceId play) = 0;
    virtual void SetVoiceVolume(VoiceId play, float volume) = 0;
    [[nodiscard]] virtual bool IsVoicePlaying(VoiceId play) const = 0;
};

}  // namespace engine
