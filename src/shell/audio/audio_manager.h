#pragma once
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/util/random.h"
#include "shell/audio/audio_tag.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class Task;

// One effect waiting for the end-of-frame flush.
struct AudioRequest {
    engine::AudioClip Clip;
    // None plays on the manager's effects source. A source named here that died before the flush
    // skips the request.
    std::optional<engine::Handle<engine::AudioSource>> AudioSource;
    AudioTag Tag = AudioTag::None;
    float Volume = 1.0f;
};

// The one persistent player of music and effects. Effects are asked for by tag from anywhere
// (all static calls, doing nothing while no manager lives) and played together in the manager's
// LateUpdate, so that a blocking sound asked for late in a frame still mutes that frame's cube
// blasts. The scene music fades out before anything replaces it.
class AudioManager final : public engine::Component {
public:
    static constexpr std::string_view GameMusic = "music_gaming";
    static constexpr std::string_view MapLevelMenu = "music_menu";
    static constexpr std::string_view kMusicFolder = "Musics/";
    static constexpr std::string_view kMusicExtension = ".ogg";
    static constexpr std::string_view kObjectName = "AudioManager";
    static constexpr float kFastStopSeconds = 0.24f;
    static constexpr float kStopSeconds = 0.4f;

    struct Switches {
        bool fxEnabled = false;
        bool musicEnabled = false;
    };

    explicit AudioManager(Switches switches, std::uint32_t randomSeed = 5489u);

    // Makes the persistent object with the manager and its two sources, the switches read from
    // the user settings. Call once per run.
    static AudioManager& Create();
    static AudioManager& Create(Switches switches);
    // None when no manager lives.
    [[nodiscard]] static AudioManager* Instance();
    // Forgets the manager, the queue, the per-tag records, the switches and the after-jingle
    // task (between tests).
    static void ResetStatics();
    // The song of the scene shown, or none for a scene that leaves the music as it is; the scene
    // manager tells each change (none until it does).
    static void SetSceneSong(std::optional<std::string_view> song) {
        _sceneSong = song ? std::optional<std::string>(*song) : std::nullopt;
    }

    // Asks for an effect. `audioSource`: none for the manager's effects source.
    static void Play(AudioTag tag, PlayMode mode = PlayMode::Multiple,
                     engine::AudioSource* audioSource = nullptr, float volume = 1.0f);
    // Fades the music out fast, then plays the jingle; with shouldPlaySong the scene's music
    // comes back one frame after the jingle ends, unless a scene load comes first.
    static void PlayStinger(Stingers stinger, bool shouldPlaySong);
    static void PlayStingerWithoutStopingSong(Stingers stinger);
    // The current scene's music (SetSceneSong); a scene without one leaves the music as it is.
    static void PlaySong();
    // `name` under kMusicFolder, without the extension; the song before it fades out first.
    static void PlaySongWithName(std::string_view name);
    // Fades the music out (kFastStopSeconds or kStopSeconds), releases it, then runs afterStop;
    // at once when no song is loaded. A fade still running is finished first.
    static void StopSong(std::function<void()> afterStop = {}, bool fastStop = false);
    static void KillStingerWaiter();
    [[nodiscard]] static bool IsBlocking(AudioTag tag);

    [[nodiscard]] static bool MusicEnabled();
    // Stores the switch and plays (or stops) the scene's music at once.
    static void SetMusicEnabled(bool on);
    [[nodiscard]] static bool FxEnabled();
    static void SetFxEnabled(bool on);

    [[nodiscard]] engine::AudioSource* CurrentMusicSource() const {
        return _currentMusicSource.Get();
    }
    [[nodiscard]] engine::AudioSource* CurrentFxSource() const { return _currentFxSource.Get(); }
    // Requests of ClassicExplode so far: each takes the next clip of its series.
    [[nodiscard]] int CubeSoundNo() const { return cubeSoundNo; }

    void Awake() override;
    void OnEnable() override { isDisabled = false; }
    void OnDisable() override { isDisabled = true; }
    void OnDestroy() override;
    void LateUpdate() override;

private:
    // A tag's or a jingle's clips, loaded on first use; the ones that failed to load are left
    // out, so the list may be empty.
    struct LoadedClips {
        bool loaded = false;
        std::vector<engine::AudioClip> clips;
    };

    [[nodiscard]] const engine::AudioClip* ChooseClip(AudioTag tag);
    [[nodiscard]] std::optional<engine::AudioClip> StingerClip(Stingers stinger);
    void FadeOutSong(std::function<void()> afterStop, float seconds);
    // Takes `faded` off the music source, unless another song took its place meanwhile.
    void ReleaseSong(const std::string& faded);
    static void FlushQueue();
    static engine::Routine RestartSongAfter(float seconds);

    static engine::Handle<AudioManager> _audioManager;
    // Time and frame of each tag's last accepted request; "never" until then.
    static std::array<double, kAudioTagCount> _inPlayingTimeFlags;
    static std::array<std::int64_t, kAudioTagCount> _inPlayingFrameFlags;
    static bool _fxEnabled;
    static bool _musicEnabled;
    static std::vector<AudioRequest> _queue;
    static std::unique_ptr<Task> _afterStinger;
    // Scaled time until which cube blasts are muted.
    static double _muteWillAppear;
    static inline std::optional<std::string> _sceneSong;

    Switches _switches;
    engine::Handle<engine::AudioSource> _currentMusicSource;
    engine::Handle<engine::AudioSource> _currentFxSource;
    std::array<LoadedClips, kAudioTagCount> _tagClips;
    std::array<LoadedClips, kStingerCount> _stingerClips;
    engine::SeededRandom _rnd;
    engine::Tween _fade;
    int cubeSoundNo = 0;
    bool isDisabled = false;
};

}  // namespace shell
