/*
 * Plays an object's clip through the shared audio backend, as music or as an effect. Play keeps
 * the returned token or voice id, and later volume, stop and status calls use it. One-shots keep
 * no id.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace engine {

AudioBackend& AudioSource::Backend() const {
    return gameObject().engine().GetService<AudioService>().Backend();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_music) Backend().SetMusicVolume(*_music, EffectiveVolume());
    if (_voice) Backend().SetVoiceVolume(*_voice, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    // Resends the volume with _volume unchanged: at 0.5, muting sends 0 and unmuting sends 0.5
    // again.
    SetVolume(_volume);
}

void AudioSource::Play() {
    if (!_clip) return;
    Stop();
    if (_output == Output::Music) {
        _music = Backend().PlayMusic(_clip->info.id, _loop, EffectiveVolume());
    } else {
        _voice = Backend().PlayEffect(_clip->info.id, _loop, EffectiveVolume());
    }
}

// At volume 0.5 and scale 0.4 it plays at 0.2; Stop and SetVolume can't reach it afterwards.
void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    (void)Backend().PlayEffect(clip.info.id, false,
                               EffectiveVolume() * std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::Stop() {
    if (_music) {
        Backend().StopMusic(*_music);
        _music.reset();
    }
    if (_voice) {
        Backend().StopVoice(*_voice);
        _voice.reset();
    }
}

bool AudioSource::IsPlaying() const {
    if (_music) return Backend().IsMusicPlaying(*_music);
    return _voice && Backend().IsVoicePlaying(*_voice);
}

}  // namespace engine
