/*
 * Plays music and sound effects through two sources owned by one persistent component. Effects
 * pass from Play into a static queue, which LateUpdate empties once a frame; jingles skip the
 * queue and go straight to the effects source. Music changes go through StopSong, which fades and
 * releases the old song before running a follow-up action, and that action starts the next song or
 * jingle. The static methods find the component through a handle set in Awake, so sources are
 * looked up again whenever a delayed action runs.
 */
#include "shell/audio/audio_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween_makers.h"
#include "persistence/player/user_settings.h"
#include "shell/audio/audio_tag_clips.h"
#include "shell/tasks/task.h"

#include <limits>
#include <span>
#include <utility>

namespace shell {
namespace {
// With minus infinity as the last time, `now` minus it is infinite, so a tag's first Single
// request is never skipped, and a mute end of kNever lies before any time.
constexpr double kNever = -std::numeric_limits<double>::infinity();
// Frame records start before frame 0, so a Frame request on the first frame plays.
constexpr std::int64_t kNoFrame = -1;

// Empty names and failed loads are dropped, so a position in the result need not match the
// position in `names`.
std::vector<engine::AudioClip> LoadClips(std::span<const std::string_view> names) {
    std::vector<engine::AudioClip> clips;
    auto& audio = engine::Engine::Current().GetService<engine::AudioService>();
    for (const std::string_view name : names) {
        if (name.empty()) continue;
        std::string path(kSoundsFolder);
        path.append(name).append(kSoundExtension);
        if (auto clip = audio.LoadClip(path)) clips.push_back(std::move(*clip));
    }
    return clips;
}

// The fill matters: value initialisation alone leaves zeros, which would read as a play at time 0
// or in frame 0.
template <class T>
std::array<T, kAudioTagCount> PerTag(T value) {
    std::array<T, kAudioTagCount> records{};
    records.fill(value);
    return records;
}
}  // namespace

engine::Handle<AudioManager> AudioManager::_audioManager;
std::array<double, kAudioTagCount> AudioManager::_inPlayingTimeFlags = PerTag(kNever);
std::array<std::int64_t, kAudioTagCount> AudioManager::_inPlayingFrameFlags = PerTag(kNoFrame);
bool AudioManager::_fxEnabled = false;
bool AudioManager::_musicEnabled = false;
std::vector<AudioRequest> AudioManager::_queue;
std::unique_ptr<Task> AudioManager::_afterStinger;
double AudioManager::_muteWillAppear = kNever;

AudioManager::AudioManager(Switches switches, std::uint32_t randomSeed)
    : _switches(switches), _rnd(randomSeed) {}

AudioManager& AudioManager::Create() {
    persistence::UserSettings& settings = persistence::UserSettings::Instance();
    Switches switches;
    switches.fxEnabled = settings.IsFxEnabled();
    switches.musicEnabled = settings.IsMusicEnabled();
    return Create(switches);
}

AudioManager& AudioManager::Create(Switches switches) {
    engine::GameObject& object = engine::CreateGameObject(std::string(kObjectName));
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<AudioManager>(switches);
}

AudioManager* AudioManager::Instance() {
    return _audioManager.Get();
}

void AudioManager::ResetStatics() {
    _audioManager.Reset();
    _inPlayingTimeFlags = PerTag(kNever);
    _inPlayingFrameFlags = PerTag(kNoFrame);
    _fxEnabled = false;
    _musicEnabled = false;
    _queue.clear();
    _afterStinger.reset();
    _muteWillAppear = kNever;
    _sceneSong.reset();
}

void AudioManager::Awake() {
    // The handle and both sources must be in place before SetMusicEnabled below, which reaches
    // them through Instance() to start the scene's song.
    _audioManager = *this;
    engine::GameObject& object = gameObject();
    _currentMusicSource =
        object.AddComponent<engine::AudioSource>(engine::AudioSource::Output::Music);
    _currentFxSource =
        object.AddComponent<engine::AudioSource>(engine::AudioSource::Output::Effect);
    _inPlayingTimeFlags = PerTag(kNever);
    _inPlayingFrameFlags = PerTag(kNoFrame);
    _fxEnabled = _switches.fxEnabled;
    SetMusicEnabled(_switches.musicEnabled);
}

void AudioManager::OnDestroy() {
    // If a newer manager has taken over the handle, the old one's end must leave that manager and
    // its queue alone.
    if (_audioManager.Get() != this) return;
    _audioManager.Reset();
    _queue.clear();  // the requests name our clips and sources
}

bool AudioManager::IsBlocking(AudioTag tag) {
    const auto index = static_cast<std::size_t>(tag);
    // A negative tag turns into a huge index in the cast, so this one comparison rejects both ends
    // of the range.
    return index < kAudioTagClips.size() && kAudioTagClips[index].blocks;
}

bool AudioManager::MusicEnabled() {
    return _musicEnabled;
}

void AudioManager::SetMusicEnabled(bool on) {
    // Set before PlaySong, which reads it to choose between starting and fading out.
    _musicEnabled = on;
    PlaySong();
}

bool AudioManager::FxEnabled() {
    return _fxEnabled;
}

void AudioManager::SetFxEnabled(bool on) {
    // Affects new requests only; effects already in the queue still play at the next flush.
    _fxEnabled = on;
}

// The tag must be in range, which Play checks first. The pointer leads into _tagClips and stays
// usable because a tag's list is filled just once.
const engine::AudioClip* AudioManager::ChooseClip(AudioTag tag) {
    LoadedClips& loaded = _tagClips[static_cast<std::size_t>(tag)];
    const AudioTagClips& row = ClipsOf(tag);
    if (!loaded.loaded) {
        loaded.clips = LoadClips(row.clips);
        // Set even if nothing loaded, so a missing sound is not looked for again on each request.
        loaded.loaded = true;
    }
    const std::vector<engine::AudioClip>& clips = loaded.clips;
    switch (row.pick) {
        case ClipPick::InTurn: {
            // The series moves on with every request, played or not.
            const int turn = cubeSoundNo++;
            if (clips.empty()) return nullptr;
            // With three clips, turns 0, 1, 2, 3 pick clips 0, 1, 2, 0.
            return &clips[static_cast<std::size_t>(turn) % clips.size()];
        }
        case ClipPick::Random:
            if (clips.empty()) return nullptr;
            return &clips[static_cast<std::size_t>(_rnd.Range(0, static_cast<int>(clips.size())))];
        case ClipPick::Only:
            break;
    }
    return clips.empty() ? nullptr : &clips.front();
}

std::optional<engine::AudioClip> AudioManager::StingerClip(Stingers stinger) {
    const auto index = static_cast<std::size_t>(stinger);
    if (index >= _stingerClips.size()) return std::nullopt;
    LoadedClips& loaded = _stingerClips[index];
    if (!loaded.loaded) {
        // A span of one name lets a jingle share the loader that tags use for their lists.
        loaded.clips = LoadClips(std::span(&kStingerClips[index], 1));
        loaded.loaded = true;
    }
    if (loaded.clips.empty()) return std::nullopt;
    return loaded.clips.front();
}

void AudioManager::Play(AudioTag tag, PlayMode mode, engine::AudioSource* audioSource,
                        float volume) {
    AudioManager* manager = Instance();
    if (manager == nullptr || !_fxEnabled || manager->isDisabled) return;
    const auto index = static_cast<std::size_t>(tag);
    if (index >= kAudioTagClips.size()) return;
    // Chosen before the mode checks because Single needs the clip's length, and so that a skipped
    // request still moves an InTurn series on.
    const engine::AudioClip* clip = manager->ChooseClip(tag);
    if (clip == nullptr) return;
    const std::int64_t frame = engine::Time::FrameCount();
    const double now = engine::Time::Now();
    if (mode == PlayMode::Frame && _inPlayingFrameFlags[index] == frame) return;
    // For a 0.5 s clip accepted at 10.0, a request at 10.3 is skipped and one at 10.5 passes.
    // Skipped requests leave the records below untouched, so they don't prolong the wait.
    if (mode == PlayMode::Single && now - _inPlayingTimeFlags[index] < clip->Length()) return;
    _inPlayingTimeFlags[index] = now;
    _inPlayingFrameFlags[index] = frame;
    // A later blocking sound sets the end, also when it ends sooner.
    if (IsBlocking(tag)) _muteWillAppear = now + clip->Length();
    std::optional<engine::Handle<engine::AudioSource>> source;
    if (audioSource != nullptr) source = engine::Handle<engine::AudioSource>(*audioSource);
    _queue.push_back(
        AudioRequest{.Clip = *clip, .AudioSource = source, .Tag = tag, .Volume = volume});
}

void AudioManager::LateUpdate() {
    FlushQueue();
}

void AudioManager::FlushQueue() {
    AudioManager* manager = Instance();
    engine::AudioSource* fx = manager != nullptr ? manager->CurrentFxSource() : nullptr;
    const double now = engine::Time::Now();
    // Nothing called in this loop may call Play, since adding to _queue would invalidate the
    // iteration.
    for (const AudioRequest& request : _queue) {
        // Muted blasts are dropped, not delayed. A 1.5 s blocking sound asked for at 20.0 silences
        // them up to and including 21.5.
        if (request.Tag == AudioTag::ClassicExplode && _muteWillAppear >= now) continue;
        engine::AudioSource* source = request.AudioSource ? request.AudioSource->Get() : fx;
        if (source != nullptr) source->PlayOneShot(request.Clip, request.Volume);
    }
    _queue.clear();
}

void AudioManager::StopSong(std::function<void()> afterStop, bool fastStop) {
    AudioManager* manager = Instance();
    const engine::AudioSource* music = manager != nullptr ? manager->CurrentMusicSource() : nullptr;
    // With nothing to fade, the action runs before this call returns; this is how the first song
    // starts. The check on afterStop is needed because calling an empty std::function throws.
    if (music == nullptr || !music->Clip()) {
        if (afterStop) afterStop();
        return;
    }
    manager->FadeOutSong(std::move(afterStop), fastStop ? kFastStopSeconds : kStopSeconds);
}

// Suppose song A is fading to make way for B when C is asked for: ending that fade releases A and
// starts B, and the new fade then takes B out before C begins. _fade is emptied before the Kill so
// that a fade started by the action can be stored there.
void AudioManager::FadeOutSong(std::function<void()> afterStop, float seconds) {
    // Two fades on one source would fight over its volume, and the older one's end would stop
    // whatever the newer one's action started: the running fade ends here (its clip released,
    // its action run), and this fade takes what plays after that. The loop covers an action
    // that starts a fade of its own.
    while (_fade.IsActive())
        std::exchange(_fade, {}).Kill(/*complete=*/true);
    // Looked up only after the loop, since the finished fade's action may have changed or removed
    // the clip.
    engine::AudioSource* music = CurrentMusicSource();
    if (music == nullptr || !music->Clip()) {
        if (afterStop) afterStop();
        return;
    }
    // Copied because the clip may be replaced during the fade; ReleaseSong compares this path to
    // tell whether the song is still the same.
    std::string faded = music->Clip()->path;
    if (!music->IsPlaying()) {
        ReleaseSong(faded);
        if (afterStop) afterStop();
        return;
    }
    // Handles instead of pointers, as the source or the manager may be gone when a tween callback
    // runs.
    const engine::Handle<engine::AudioSource> source(*music);
    const engine::Handle<AudioManager> self(*this);
    _fade = engine::FloatTween(
                [source] {
                    const engine::AudioSource* s = source.Get();
                    return s != nullptr ? s->Volume() : 0.0f;
                },
                [source](float volume) {
                    if (engine::AudioSource* s = source.Get()) s->SetVolume(volume);
                },
                0.0f, seconds)
                .BindTo(gameObject())
                .OnComplete([self, faded = std::move(faded), afterStop = std::move(afterStop)] {
                    // Must come before afterStop: if the action restarts the same song, the paths
                    // match and a later release would stop it.
                    if (AudioManager* manager = self.Get()) manager->ReleaseSong(faded);
                    if (afterStop) afterStop();
                });
}

void AudioManager::ReleaseSong(const std::string& faded) {
    engine::AudioSource* music = CurrentMusicSource();
    if (music == nullptr || !music->Clip() || music->Clip()->path != faded) return;
    music->Stop();
    // The engine keeps loaded clips for the run; dropping ours is all the release there is.
    music->SetClip(std::nullopt);
    music->SetEnabled(false);
}

void AudioManager::PlaySongWithName(std::string_view name) {
    const AudioManager* manager = Instance();
    if (manager == nullptr || manager->isDisabled || !_musicEnabled) return;
    std::string path(kMusicFolder);
    path.append(name).append(kMusicExtension);
    StopSong(
        [path = std::move(path)] {
            // Runs after the fade, so the manager is looked up afresh. The old song is already
            // released here, so a clip that fails to load leaves silence.
            const AudioManager* manager = Instance();
            engine::AudioSource* music =
                manager != nullptr ? manager->CurrentMusicSource() : nullptr;
            if (music == nullptr) return;
            auto clip = engine::Engine::Current().GetService<engine::AudioService>().LoadClip(path);
            if (!clip) return;
            music->SetClip(std::move(clip));
            music->SetLoop(true);
            music->SetEnabled(true);
            // The fade left the source at volume 0, and the new song would be inaudible without
            // this.
            music->SetVolume(1.0f);
            music->Play();
        },
        /*fastStop=*/false);
}

void AudioManager::PlaySong() {
    // Cancels a pending restart first, so that it can't start the song a second time or bring
    // music back after it was switched off.
    KillStingerWaiter();
    if (!_musicEnabled) {
        // If a song change is still fading, it is completed first: the new song starts and is then
        // faded out in turn.
        StopSong({}, /*fastStop=*/false);
        return;
    }
    if (_sceneSong) PlaySongWithName(*_sceneSong);
}

void AudioManager::KillStingerWaiter() {
    if (!_afterStinger) return;
    // Cancels the restart alone; a jingle already sounding plays to its end.
    _afterStinger->Stop();
    _afterStinger.reset();
}

engine::Routine AudioManager::RestartSongAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    co_await engine::NextFrame{};
    PlaySong();
}

void AudioManager::PlayStinger(Stingers stinger, bool shouldPlaySong) {
    // Dropping the earlier waiter means that two jingles in a row leave at most one restart.
    KillStingerWaiter();
    AudioManager* manager = Instance();
    if (manager == nullptr) return;
    std::optional<engine::AudioClip> clip = manager->StingerClip(stinger);
    if (manager->isDisabled || !_fxEnabled) return;
    StopSong(
        [clip = std::move(clip), shouldPlaySong] {
            const AudioManager* manager = Instance();
            engine::AudioSource* fx = manager != nullptr ? manager->CurrentFxSource() : nullptr;
            // A missing clip still stops the music; the restart below then waits 0 seconds plus
            // the extra frame.
            if (fx != nullptr && clip) fx->PlayOneShot(*clip);
            if (shouldPlaySong) {
                // Scene-bound: a scene load before the jingle ends drops the restart.
                _afterStinger = std::make_unique<Task>(RestartSongAfter(clip ? clip->Length() : 0));
            }
        },
        /*fastStop=*/true);
}

// Touches neither the music nor a pending restart, so a song due after an earlier jingle still
// comes back.
void AudioManager::PlayStingerWithoutStopingSong(Stingers stinger) {
    AudioManager* manager = Instance();
    if (manager == nullptr || !_fxEnabled || manager->isDisabled) return;
    engine::AudioSource* fx = manager->CurrentFxSource();
    if (const auto clip = manager->StingerClip(stinger); fx != nullptr && clip) {
        fx->PlayOneShot(*clip, 1.0f);
    }
}

}  // namespace shell
