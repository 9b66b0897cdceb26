#pragma once
#include <SDL_mixer.h>

namespace engine {

// SDL_mixer, loaded the first time the audio device opens rather than with the game: the library
// and the codec and synth libraries it pulls in (more than a dozen) stay out of runs that never
// sound, and off the way to the first frame. Loaded once, kept for the process.
struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_MusicDuration) MusicDuration = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;

    // The library once loaded; null (with the reason logged once) when it or a function is missing.
    [[nodiscard]] static const MixerLibrary* Load();
};

}  // namespace engine
