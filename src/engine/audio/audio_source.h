#pragma once
#include "engine/audio/audio_service.h"
#include "engine/core/component.h"

#include <optional>

namespace engine {

// A sound player owned by an object: one clip at a time on the music stream or an effect voice,
// with its own volume (tweenable through Volume/SetVolume). Stops when its object is disabled or
// destroyed.
class AudioSource final : public Component {
public:
    enum class Output { Effect, Music };

    explicit AudioSource(Output output = Output::Effect) : _output(output) {}

    [[nodiscard]] const std::optional<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::optional<AudioClip> clip) { _clip = std::move(clip); }
    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute);

    void Play();
    // Plays `clip` once on a fresh effect voice at Volume() × volumeScale; the current clip is
    // left alone.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    [[nodiscard]] float EffectiveVolume() const { return _mute ? 0.0f : _volume; }
    [[nodiscard]] AudioBackend& Backend() const;

    Output _output;
    std::optional<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    // Our last Play: once it ended, or a later sound took its voice or the music, the backend
    // ignores these.
    std::optional<VoiceId> _voice;
    std::optional<MusicToken> _music;
};

}  // namespace engine
