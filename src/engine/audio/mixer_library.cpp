/*
 * Loads the SDL_mixer library at run time and fills a table of function pointers from it. Load
 * hands out that one table, or null when the library or a needed function is missing. Callers have
 * to check for null before using it.
 */
#include "engine/audio/mixer_library.h"

#include "engine/util/log.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

// Function is deduced from the table's member, so the looked-up address is cast to that member's
// own pointer type.
template <class Function>
bool Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

std::optional<MixerLibrary> Open() {
    void* library = SDL_LoadObject(kLibraryFile);
    if (library == nullptr) {
        LogWarning("audio: ", kLibraryFile, " does not load (", SDL_GetError(), "); sound is off");
        return std::nullopt;
    }
    MixerLibrary mix;
    // The chain stops at the first missing function, so SDL_GetError below still describes that
    // lookup.
    const bool bound =
        Bind(library, "Mix_Init", mix.Init) && Bind(library, "Mix_OpenAudio", mix.OpenAudio) &&
        Bind(library, "Mix_CloseAudio", mix.CloseAudio) &&
        Bind(library, "Mix_AllocateChannels", mix.AllocateChannels) &&
        Bind(library, "Mix_ReserveChannels", mix.ReserveChannels) &&
        Bind(library, "Mix_LoadMUS", mix.LoadMUS) &&
        Bind(library, "Mix_MusicDuration", mix.MusicDuration) &&
        Bind(library, "Mix_FreeMusic", mix.FreeMusic) &&
        Bind(library, "Mix_LoadWAV_RW", mix.LoadWAV_RW) &&
        Bind(library, "Mix_FreeChunk", mix.FreeChunk) &&
        Bind(library, "Mix_PlayChannelTimed", mix.PlayChannelTimed) &&
        Bind(library, "Mix_HaltChannel", mix.HaltChannel) &&
        Bind(library, "Mix_Volume", mix.Volume) && Bind(library, "Mix_Playing", mix.Playing) &&
        Bind(library, "Mix_GetChunk", mix.GetChunk);
    if (!bound) {
        LogWarning("audio: ", kLibraryFile, " lacks a function we use (", SDL_GetError(),
                   "); sound is off");
        SDL_UnloadObject(library);
        return std::nullopt;
    }
    // The library stays loaded from here on, because the pointers in the table lead into it.
    return mix;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load() {
    // Initialised on the first call only; a failure is remembered as well, so later calls return
    // null without trying or logging again.
    static const std::optional<MixerLibrary> library = Open();
    return library ? &*library : nullptr;
}

}  // namespace engine
