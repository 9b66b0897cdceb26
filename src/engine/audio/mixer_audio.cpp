#include "engine/audio/mixer_audio.h"

#include "engine/audio/mixer_library.h"
#include "engine/audio/null_audio.h"
#include "engine/storage/files.h"
#include "engine/util/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {
// Every sound we ship is 22.05 kHz: the device runs at that rate, so nothing is resampled and
// the mixer wakes half as often as at 44.1 kHz.
constexpr int kFrequency = 22050;
constexpr int kChannels = 2;
constexpr int kChunkSize = 2048;  // samples per wake: 93 ms at kFrequency
// Music is decoded once and loops on mixer channel 0, reserved so effects never take it; effect
// voice v sounds on channel v + 1. A streamed song decoded every buffer, the biggest cost of an
// idle level.
constexpr int kMusicChannel = 0;
constexpr int kFirstEffectChannel = 1;
constexpr int kEffectVoices = kEffectVoiceCount;

const MixerLibrary& Mix() {
    // Open() loaded it before any MixerAudio exists; nothing else calls the mixer.
    return *MixerLibrary::Load();
}

Mix_Chunk* LoadSamples(const std::filesystem::path& file) {
    return Mix().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
}

int EffectChannel(int voice) {
    return voice + kFirstEffectChannel;
}

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

struct MixerAudio::Clips {
    struct Clip {
        std::filesystem::path file;
        Mix_Chunk* chunk = nullptr;  // decoded samples, shared by effect and music plays
    };
    std::vector<Clip> clips{Clip{}};  // index = id; 0 is none
    ClipId song = ClipId::None;       // the clip playing (or last played) as music

    ~Clips() {
        for (Clip& clip : clips) {
            if (clip.chunk != nullptr) Mix().FreeChunk(clip.chunk);
        }
    }
    Clip* Find(ClipId id) {
        const auto index = static_cast<std::size_t>(id);
        return index > 0 && index < clips.size() ? &clips[index] : nullptr;
    }

    // False (and the mixer's message logged) when the clip's file doesn't decode.
    static bool Decode(Clip& clip) {
        if (clip.chunk == nullptr) clip.chunk = LoadSamples(clip.file);
        if (clip.chunk != nullptr) return true;
        LogError("audio: cannot play ", clip.file.string(), ": ", SDL_GetError());
        return false;
    }

    // Only one song sounds at a time: the samples of the one before go when another replaces
    // it, unless an effect is still playing them.
    void ReleaseSong(ClipId next) {
        const ClipId previous = std::exchange(song, next);
        Clip* clip = Find(previous);
        if (previous == next || clip == nullptr || clip->chunk == nullptr) return;
        for (int voice = 0; voice < kEffectVoices; ++voice) {
            const int channel = EffectChannel(voice);
            if (Mix().Playing(channel) != 0 && Mix().GetChunk(channel) == clip->chunk) return;
        }
        Mix().FreeChunk(clip->chunk);
        clip->chunk = nullptr;
    }
};

MixerAudio::MixerAudio(DeviceOpened) : _clips(std::make_unique<Clips>()) {}

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (MixerLibrary::Load() == nullptr) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("audio: no audio device (", SDL_GetError(), "); sound is off");
        return nullptr;
    }
    // The game ships Ogg music and WAV effects only: the mixer's other decoders and synths (MIDI
    // among them, with its sound fonts and threads) are never opened.
    for (const char* other :
         {"SDL_MIXER_DISABLE_FLUIDSYNTH", "SDL_MIXER_DISABLE_TIMIDITY",
          "SDL_MIXER_DISABLE_NATIVEMIDI", "SDL_MIXER_DISABLE_MODPLUG", "SDL_MIXER_DISABLE_XMP",
          "SDL_MIXER_DISABLE_MPG123", "SDL_MIXER_DISABLE_MINIMP3", "SDL_MIXER_DISABLE_OPUS",
          "SDL_MIXER_DISABLE_FLAC", "SDL_MIXER_DISABLE_DRFLAC", "SDL_MIXER_DISABLE_WAVPACK",
          "SDL_MIXER_DISABLE_GME", "SDL_MIXER_DISABLE_CMD"})
        SDL_SetHint(other, "1");
    if ((Mix().Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        LogWarning("audio: no Ogg decoder (", SDL_GetError(), "); the music stays silent");
    if (Mix().OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        LogWarning("audio: cannot open the device (", SDL_GetError(), "); sound is off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix().AllocateChannels(kFirstEffectChannel + kEffectVoices);
    Mix().ReserveChannels(kFirstEffectChannel);
    return std::make_unique<MixerAudio>(DeviceOpened{});
}

MixerAudio::~MixerAudio() {
    Mix().HaltChannel(-1);
    _clips.reset();
    Mix().CloseAudio();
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
    // WAV and Ogg Vorbis headers give the length from the bytes, as the null sink reads them.
    if (const auto bytes = ReadFile(file)) length = ClipLengthSeconds(*bytes).value_or(0.0f);
    if (length == 0.0f) {
        // Another format: open it as a stream, which reads only the header, to learn its length.
        // The stream goes at once: a decoder held per clip costs memory for nothing.
        if (Mix_Music* music = Mix().LoadMUS(file.c_str())) {
            length = static_cast<float>(std::max(0.0, Mix().MusicDuration(music)));
            Mix().FreeMusic(music);
        }
    }
    return ClipInfo{id, length};
}

std::optional<MusicToken> MixerAudio::PlayMusic(ClipId id, bool loop, float volume) {
    Clips::Clip* clip = _clips->Find(id);
    if (clip == nullptr) return std::nullopt;
    if (!Clips::Decode(*clip)) return std::nullopt;
    Mix().Volume(kMusicChannel, ToMixerVolume(volume));
    if (Mix().PlayChannelTimed(kMusicChannel, clip->chunk, loop ? -1 : 0, -1) < 0) {
        LogError("audio: music failed: ", SDL_GetError());
        return std::nullopt;
    }
    _clips->ReleaseSong(id);
    return _plays.IssueMusic();
}

void MixerAudio::StopMusic(MusicToken play) {
    if (_plays.IsCurrent(play)) Mix().HaltChannel(kMusicChannel);
}
void MixerAudio::SetMusicVolume(MusicToken play, float volume) {
    if (_plays.IsCurrent(play)) Mix().Volume(kMusicChannel, ToMixerVolume(volume));
}
bool MixerAudio::IsMusicPlaying(MusicToken play) const {
    return _plays.IsCurrent(play) && Mix().Playing(kMusicChannel) != 0;
}

std::optional<VoiceId> MixerAudio::PlayEffect(ClipId id, bool loop, float volume) {
    Clips::Clip* clip = _clips->Find(id);
    if (clip == nullptr) return std::nullopt;
    if (!Clips::Decode(*clip)) return std::nullopt;
    // -1 picks a free channel among the unreserved ones: never the music's.
    const int channel = Mix().PlayChannelTimed(-1, clip->chunk, loop ? -1 : 0, -1);
    if (channel < 0) return std::nullopt;  // every voice busy: this effect is dropped
    Mix().Volume(channel, ToMixerVolume(volume));
    return _plays.IssueVoice(channel - kFirstEffectChannel);
}

void MixerAudio::StopVoice(VoiceId play) {
    if (_plays.IsCurrent(play)) Mix().HaltChannel(EffectChannel(play.voice));
}
void MixerAudio::SetVoiceVolume(VoiceId play, float volume) {
    if (_plays.IsCurrent(play)) Mix().Volume(EffectChannel(play.voice), ToMixerVolume(volume));
}
bool MixerAudio::IsVoicePlaying(VoiceId play) const {
    return _plays.IsCurrent(play) && Mix().Playing(EffectChannel(play.voice)) != 0;
}

}  // namespace engine
