#pragma once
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

    // Music: one stream at a time, replacing what played.
    virtual void PlayMusic(ClipId clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    [[nodiscard]] virtual bool IsMusicPlaying() const = 0;

    // Effects: returns the voice playing it (none when no voice is free or the clip is bad).
    virtual std::optional<int> PlayEffect(ClipId clip, bool loop, float volume) = 0;
    virtual void StopVoice(int voice) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    [[nodiscard]] virtual bool IsVoicePlaying(int voice) const = 0;
};

}  // namespace engine
