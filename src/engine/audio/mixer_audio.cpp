#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/null_audio.h"
#include "engine/storage/files.h"
#include "engine/util/log.h"

namespace engine {
namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kEffectVoices = kEffectVoiceCount;

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

struct MixerAudio::Clips {
    struct Clip {
        std::filesystem::path file;
        Mix_Music* music = nullptr;
        Mix_Chunk* chunk = nullptr;
    };
    std::vector<Clip> clips{Clip{}};  // index = id; 0 is none

    ~Clips() {
        for (Clip& clip : clips) {
            if (clip.music != nullptr) Mix_FreeMusic(clip.music);
            if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
        }
    }
    Clip* Find(ClipId id) {
        const auto index = static_cast<std::size_t>(id);
        return index > 0 && index < clips.size() ? &clips[index] : nullptr;
    }
};

MixerAudio::MixerAudio(DeviceOpened) : _clips(std::make_unique<Clips>()) {}

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("audio: no audio device (", SDL_GetError(), "); sound is off");
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        LogWarning("audio: cannot open the device (", Mix_GetError(), "); sound is off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectVoices);
    return std::make_unique<MixerAudio>(DeviceOpened{});
}

MixerAudio::~MixerAudio() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    _clips.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<ClipInfo> MixerAudio::LoadClip(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        LogError("audio: cannot read ", file.string());
        return std::nullopt;
    }
    _clips->clips.push_back({file});
    const auto id = static_cast<ClipId>(_clips->clips.size() - 1);
    float length = 0.0f;
    if (const auto bytes = ReadFile(file)) length = WavLengthSeconds(*bytes).value_or(0.0f);
    if (length == 0.0f) {
        // Not a WAV: open it as a stream, which reads only the header, to learn its length.
        Clips::Clip& clip = _clips->clips.back();
        clip.music = Mix_LoadMUS(file.c_str());
        if (clip.music != nullptr)
            length = static_cast<float>(std::max(0.0, Mix_MusicDuration(clip.music)));
    }
    return ClipInfo{id, length};
}

std::optional<MusicToken> MixerAudio::PlayMusic(ClipId id, bool loop, float volume) {
    Clips::Clip* clip = _clips->Find(id);
    if (clip == nullptr) return std::nullopt;
    if (clip->music == nullptr) clip->music = Mix_LoadMUS(clip->file.c_str());
    if (clip->music == nullptr) {
        LogError("audio: cannot play ", clip->file.string(), " as music: ", Mix_GetError());
        return std::nullopt;
    }
    Mix_VolumeMusic(ToMixerVolume(volume));
    if (Mix_PlayMusic(clip->music, loop ? -1 : 1) != 0) {
        LogError("audio: music failed: ", Mix_GetError());
        return std::nullopt;
    }
    return _plays.IssueMusic();
}

void MixerAudio::StopMusic(MusicToken play) {
    if (_plays.IsCurrent(play)) Mix_HaltMusic();
}
void MixerAudio::SetMusicVolume(MusicToken play, float volume) {
    if (_plays.IsCurrent(play)) Mix_VolumeMusic(ToMixerVolume(volume));
}
bool MixerAudio::IsMusicPlaying(MusicToken play) const {
    return _plays.IsCurrent(play) && Mix_PlayingMusic() != 0;
}

std::optional<VoiceId> MixerAudio::PlayEffect(ClipId id, bool loop, float volume) {
    Clips::Clip* clip = _clips->Find(id);
    if (clip == nullptr) return std::nullopt;
    if (clip->chunk == nullptr) clip->chunk = Mix_LoadWAV(clip->file.c_str());
    if (clip->chunk == nullptr) {
        LogError("audio: cannot play ", clip->file.string(), ": ", Mix_GetError());
        return std::nullopt;
    }
    const int voice = Mix_PlayChannel(-1, clip->chunk, loop ? -1 : 0);
    if (voice < 0) return std::nullopt;  // every voice busy: this effect is dropped
    Mix_Volume(voice, ToMixerVolume(volume));
    return _plays.IssueVoice(voice);
}

void MixerAudio::StopVoice(VoiceId play) {
    if (_plays.IsCurrent(play)) Mix_HaltChannel(play.voice);
}
void MixerAudio::SetVoiceVolume(VoiceId play, float volume) {
    if (_plays.IsCurrent(play)) Mix_Volume(play.voice, ToMixerVolume(volume));
}
bool MixerAudio::IsVoicePlaying(VoiceId play) const {
    return _plays.IsCurrent(play) && Mix_Playing(play.voice) != 0;
}

}  // namespace engine
