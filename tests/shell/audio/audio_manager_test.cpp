/*
 * Runs the audio manager inside a real engine whose sink makes no sound but lets the tests list
 * the clips it was given. Sounds asked for during a frame's Update are decided together in the
 * manager's flush later in that frame, so tests place requests with Frame, let time pass with
 * Steps and then compare the names played so far. Music tests follow a song through fades,
 * stingers, switches and scene loads. The manager keeps static state, which the fixture resets
 * before and after each of its tests.
 */
#include "shell/audio/audio_manager.h"

#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio.h"
#include "engine/core/engine.h"
#include "engine/storage/files.h"
#include "fixtures/engine/audio_calls.h"
#include "fixtures/engine/silent_wav.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/player/user_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shell {
namespace {

constexpr float kFrame = 0.05f;
constexpr float kBlastSeconds = 0.2f;
constexpr float kRocketSeconds = 0.5f;
constexpr float kJingleSeconds = 1.0f;
constexpr const char* kOtherScene = "Other";

// Clips of known length: silent WAVs under the names the game loads (the null sink reads their
// length from the bytes, whatever the extension says).
struct ClipFile {
    std::string path;
    float seconds;
};
const ClipFile kClipFiles[] = {
    {"sounds/ClassicExplode.ogg", kBlastSeconds},
    {"sounds/ClassicExplode2.ogg", kBlastSeconds},
    {"sounds/ClassicExplode3.ogg", kBlastSeconds},
    {"sounds/ClassicExplode4.ogg", kBlastSeconds},
    {"sounds/ItemSpecialRocket.ogg", kRocketSeconds},
    {"sounds/UiLifeFill.ogg", 0.3f},
    {"sounds/UiClick.ogg", 0.05f},
    {"sounds/StingerLevelComplete.ogg", kJingleSeconds},
    {"sounds/StingerBoosterUnlocked.ogg", kJingleSeconds},
    {"Musics/music_gaming.ogg", 2.0f},
    {"Musics/music_menu.ogg", 2.0f},
};

// Runs a callback once, in the Update of the next frame (where board items ask for sounds), or
// in LateUpdate when made after the manager (its requests miss that frame's flush).
class Asker final : public engine::Component {
public:
    explicit Asker(bool late) : _late(late) {}
    void Update() override {
        if (!_late) Run();
    }
    void LateUpdate() override {
        if (_late) Run();
    }
    std::function<void()> next;

private:
    void Run() {
        // The callback is taken out of next before it runs, so it cannot run again in a later
        // frame and may itself set a new one.
        if (next) std::exchange(next, {})();
    }
    bool _late;
};

// Builds a player directory with clips, then the engine. Make must come before Frame, as it
// creates the object that Frame hands its callback to.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const ClipFile& clip : kClipFiles) {
            const auto file = _player.AssetsDir() / clip.path;
            std::filesystem::create_directories(file.parent_path());
            ASSERT_TRUE(engine::WriteFileAtomically(file, test::SilentWav(clip.seconds)));
        }
        AudioManager::ResetStatics();
        _engine = std::make_unique<engine::Engine>();
        _engine->RegisterScene(kOtherScene, [] {});
    }
    void TearDown() override {
        // The engine goes first, so that its objects are gone before the statics they may use are
        // cleared.
        _engine.reset();
        AudioManager::ResetStatics();
    }

    AudioManager& Make(AudioManager::Switches switches = {.fxEnabled = true,
                                                          .musicEnabled = true}) {
        AudioManager& manager = AudioManager::Create(switches);
        _asker = engine::CreateGameObject("Asker").AddComponent<Asker>(false);
        return manager;
    }
    // One frame in which `ask` runs among the frame's Update calls.
    void Frame(std::function<void()> ask) {
        _asker->next = std::move(ask);
        _engine->Step(kFrame);
    }
    void Steps(float seconds) {
        // Adds one half before cutting to an integer, so a quotient just under 10, such as 0.5 /
        // 0.05 may give in float, still makes 10 steps.
        _engine->StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
    }
    engine::NullAudio& Sink() {
        // Throws std::bad_cast if the engine runs on another backend, which ends the test instead
        // of giving a wrong list.
        return dynamic_cast<engine::NullAudio&>(
            _engine->GetService<engine::AudioService>().Backend());
    }
    std::vector<std::string> Effects() { return test::PlayedClips(Sink(), "effect"); }
    std::vector<std::string> Musics() { return test::PlayedClips(Sink(), "music"); }
    // Plays the gameplay song and lets it start.
    void StartGameMusic() {
        AudioManager::SetSceneSong(AudioManager::GameMusic);
        AudioManager::PlaySong();
        _engine->Step(kFrame);
        ASSERT_EQ(Musics(), std::vector<std::string>{"music_gaming"});
    }

    // Declared before the engine and so destroyed after it: the assets directory outlives the
    // engine that reads from it.
    test::TempPlayerData _player;
    std::unique_ptr<engine::Engine> _engine;
    engine::Handle<Asker> _asker;
};

using Names = std::vector<std::string>;

TEST_F(AudioManagerTest, BlockingSoundAskedLaterInTheFrameMutesCubeBlasts) {
    Make();
    Frame([] { AudioManager::Play(AudioTag::ClassicExplode, PlayMode::Frame); });
    EXPECT_EQ(Effects(), Names{"ClassicExplode"});

    // The blast is asked for first and still loses, because the requests are judged only once the
    // frame's Update calls are over.
    Frame([] {
        AudioManager::Play(AudioTag::ClassicExplode, PlayMode::Frame);
        AudioManager::Play(AudioTag::ItemSpecialRocket, PlayMode::Frame);
    });
    EXPECT_EQ(Effects(), (Names{"ClassicExplode", "ItemSpecialRocket"}));

    // Muted while the rocket sounds, heard again once it has ended.
    Frame([] { AudioManager::Play(AudioTag::ClassicExplode, PlayMode::Frame); });
    EXPECT_EQ(Effects().size(), 2u);
    Steps(kRocketSeconds);
    Frame([] { AudioManager::Play(AudioTag::ClassicExplode, PlayMode::Frame); });
    EXPECT_EQ(Effects().size(), 3u);
}

// A check against the last frame played must not start out at 0, or the blasts of frame 0 would
// look like repeats.
TEST_F(AudioManagerTest, FrameModePlaysOneOfTwentyBlastsFromTheFirstFrameOn) {
    AudioManager& manager = Make();
    // The engine's first frame is frame 0.
    Frame([] {
        for (int i = 0; i < 20; ++i)
            AudioManager::Play(AudioTag::ClassicExplode, PlayMode::Frame);
    });
    EXPECT_EQ(Effects(), Names{"ClassicExplode"});
    // The counter moves with each request, also with the nineteen that are not heard.
    EXPECT_EQ(manager.CubeSoundNo(), 20);
}

TEST_F(AudioManagerTest, ConsecutiveBlastsStepThroughTheSeries) {
    Make();
    // One request per frame moves the series by one; after four clips the fifth request starts
    // over.
    for (int i = 0; i < 5; ++i)
        Frame([] { AudioManager::Play(AudioTag::ClassicExplode, PlayMode::Frame); });
    EXPECT_EQ(Effects(), (Names{"ClassicExplode", "ClassicExplode2", "ClassicExplode3",
                                "ClassicExplode4", "ClassicExplode"}));
}

TEST_F(AudioManagerTest, MultipleModePlaysEveryRequest) {
    Make();
    Frame([] {
        AudioManager::Play(AudioTag::UiClick);
        AudioManager::Play(AudioTag::UiClick);
    });
    EXPECT_EQ(Effects(), (Names{"UiClick", "UiClick"}));
}

TEST_F(AudioManagerTest, ChestCardLandPlaysTheLifeFillClip) {
    Make();
    Frame([] { AudioManager::Play(AudioTag::ChestCardLand, PlayMode::Frame); });
    EXPECT_EQ(Effects(), Names{"UiLifeFill"});
}

TEST_F(AudioManagerTest, TagsWithoutLoadableClipsPlayNothingAndTheSeriesStillMoves) {
    for (int i = 1; i <= 4; ++i) {
        const std::string name = i == 1 ? "ClassicExplode" : "ClassicExplode" + std::to_string(i);
        std::filesystem::remove(_player.AssetsDir() / "sounds" / (name + ".ogg"));
    }
    // Made after the files are gone, so no clip can have been loaded beforehand.
    AudioManager& manager = Make();
    for (int i = 0; i < 3; ++i) {
        Frame([] {
            AudioManager::Play(AudioTag::ClassicExplode, PlayMode::Frame);
            AudioManager::Play(AudioTag::Bubble, PlayMode::Frame);
            AudioManager::Play(AudioTag::ItemBalloon, PlayMode::Frame);
            AudioManager::Play(AudioTag::StarChestOpen2, PlayMode::Frame);
            AudioManager::Play(AudioTag::None, PlayMode::Frame);
        });
    }
    EXPECT_TRUE(Effects().empty());
    // Of the five requests per frame only the cube blast moves the counter, once in each of three
    // frames, though it has no clip.
    EXPECT_EQ(manager.CubeSoundNo(), 3);
}

TEST_F(AudioManagerTest, RequestWhoseOwnSourceDiedBeforeTheFlushIsSkipped) {
    Make();
    engine::GameObject& ray = engine::CreateGameObject("Ray");
    auto& source = ray.AddComponent<engine::AudioSource>();
    // Asked after the manager's flush: it waits a frame, and the source goes at this frame's end.
    auto& late = engine::CreateGameObject("LateAsker").AddComponent<Asker>(true);
    late.next = [&source, &ray] {
        AudioManager::Play(AudioTag::UiClick, PlayMode::Multiple, &source);
        engine::Destroy(ray);
    };
    // The first step queues the request and destroys its source, the second flushes it. The
    // manager must notice the dead source before using the pointer it was given.
    _engine->StepFrames(2, kFrame);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(AudioManagerTest, EffectsOffFromTheSettingsPlayNothingAndLeaveTheMusic) {
    persistence::UserSettings::Instance().SetFxEnabled(false);
    persistence::UserSettings::Instance().SetMusicEnabled(true);
    // Without switches, Create takes them from UserSettings, so both have to be set before this
    // call.
    AudioManager::Create();
    StartGameMusic();
    AudioManager::Play(AudioTag::UiClick);
    AudioManager::PlayStinger(Stingers::StingerLevelComplete, false);
    AudioManager::PlayStingerWithoutStopingSong(Stingers::StingerBoosterUnlocked);
    Steps(1.0f);
    EXPECT_TRUE(Effects().empty());
    // The stinger is silent, so it must not fade the song either.
    EXPECT_FLOAT_EQ(Sink().MusicVolume(), 1.0f);
    EXPECT_TRUE(AudioManager::Instance()->CurrentMusicSource()->IsPlaying());
}

TEST_F(AudioManagerTest, StingerFadesTheSongOutAndBringsItBackAfterTheJingle) {
    Make();
    StartGameMusic();
    AudioManager::PlayStinger(Stingers::StingerLevelComplete, true);
    // Halfway through the fade the volume is down and the jingle has not begun; it waits for the
    // end of the fade.
    Steps(AudioManager::kFastStopSeconds / 2);
    EXPECT_LT(Sink().MusicVolume(), 1.0f);
    EXPECT_TRUE(Effects().empty());

    Steps(AudioManager::kFastStopSeconds / 2 + kFrame);
    EXPECT_EQ(Effects(), Names{"StingerLevelComplete"});
    EXPECT_FALSE(AudioManager::Instance()->CurrentMusicSource()->IsPlaying());

    // The jingle's length, then one frame more, then the gameplay song fades in anew.
    Steps(kJingleSeconds - kFrame);
    // Still too early: the nineteen steps above are one short of the jingle's second.
    EXPECT_EQ(Musics().size(), 1u);
    Steps(3 * kFrame);
    EXPECT_EQ(Musics(), (Names{"music_gaming", "music_gaming"}));
    EXPECT_FLOAT_EQ(Sink().MusicVolume(), 1.0f);
}

TEST_F(AudioManagerTest, SceneLoadBeforeTheJingleEndsDropsTheSongRestart) {
    Make();
    StartGameMusic();
    AudioManager::PlayStinger(Stingers::StingerLevelComplete, true);
    Steps(AudioManager::kFastStopSeconds + 2 * kFrame);
    ASSERT_EQ(Effects(), Names{"StingerLevelComplete"});

    // The jingle is still running when the scene changes. The restart would have been due within
    // the two seconds stepped below, so a music list of one shows that it was dropped.
    _engine->LoadScene(kOtherScene);
    Steps(2 * kJingleSeconds);
    EXPECT_EQ(Musics().size(), 1u);
    ASSERT_NE(AudioManager::Instance(), nullptr);  // the manager itself survives loads
}

TEST_F(AudioManagerTest, SecondStopMidFadeEndsTheFirstAndBothActionsRun) {
    Make();
    StartGameMusic();
    int firstActions = 0;
    AudioManager::StopSong([&firstActions] { ++firstActions; });
    Steps(AudioManager::kStopSeconds / 2);
    EXPECT_EQ(firstActions, 0);

    // The map's song replaces the fading one: the first fade ends now, and its completion can no
    // longer stop the new song when its own time comes.
    AudioManager::SetSceneSong(AudioManager::MapLevelMenu);
    AudioManager::PlaySong();
    // No step lies between PlaySong and this check: the first action runs inside the call.
    EXPECT_EQ(firstActions, 1);
    Steps(2 * AudioManager::kStopSeconds);
    EXPECT_EQ(firstActions, 1);
    EXPECT_EQ(Musics(), (Names{"music_gaming", "music_menu"}));
    EXPECT_TRUE(AudioManager::Instance()->CurrentMusicSource()->IsPlaying());
    EXPECT_FLOAT_EQ(Sink().MusicVolume(), 1.0f);

    int secondActions = 0;
    AudioManager::StopSong([&secondActions] { ++secondActions; });
    // The second stop comes right after the first, before a single step. Neither action may be
    // lost, and the steps below last long enough for the slower fade.
    AudioManager::StopSong([&secondActions] { ++secondActions; }, /*fastStop=*/true);
    Steps(AudioManager::kStopSeconds + kFrame);
    EXPECT_EQ(secondActions, 2);
    EXPECT_FALSE(AudioManager::Instance()->CurrentMusicSource()->IsPlaying());
}

TEST_F(AudioManagerTest, StopWithNoSongLoadedRunsTheActionAtOnce) {
    Make({.fxEnabled = true, .musicEnabled = false});
    bool ran = false;
    AudioManager::StopSong([&ran] { ran = true; });
    // There is no fade to wait for, so the action must have run before StopSong returned; no step
    // is made.
    EXPECT_TRUE(ran);
}

TEST_F(AudioManagerTest, MusicSwitchFadesTheSongOutAndBackOnRestartsTheScenesSong) {
    Make();
    StartGameMusic();
    AudioManager::SetMusicEnabled(false);
    Steps(AudioManager::kStopSeconds + kFrame);
    EXPECT_FALSE(AudioManager::Instance()->CurrentMusicSource()->IsPlaying());
    EXPECT_FALSE(AudioManager::Instance()->CurrentMusicSource()->Clip().has_value());

    // The scene's song changes while music is off. Switching on must start this one, without a
    // PlaySong call, and not the song that was faded out.
    AudioManager::SetSceneSong(AudioManager::MapLevelMenu);
    AudioManager::SetMusicEnabled(true);
    _engine->Step(kFrame);
    EXPECT_EQ(Musics(), (Names{"music_gaming", "music_menu"}));
}

// Whether a tag blocks cannot be told from its prefix: ItemBubblePlace blocks and ItemHoneyBreak
// does not. IsBlocking is static, so no engine or clips are needed.
TEST(AudioManagerBlocking, SpecialsCombosAndObstaclesBlockPlainSoundsDoNot) {
    struct Case {
        AudioTag tag;
        bool blocks;
    };
    const Case cases[] = {
        {AudioTag::Bubble, true},
        {AudioTag::ChestCardFly, false},
        {AudioTag::ClassicExplode, false},
        {AudioTag::ComboBombBomb, true},
        {AudioTag::ComboLineBomb, true},
        {AudioTag::Duck, false},
        {AudioTag::EasterEggExplode, true},
        {AudioTag::EasterEggTransform, true},
        {AudioTag::FireworkExplode1, false},
        {AudioTag::DisableTap, false},
        {AudioTag::ItemBalloon, true},
        {AudioTag::ItemSpecialRocket, true},
        {AudioTag::ItemBubblePlace, true},
        {AudioTag::ItemHoneyBreak, false},
        {AudioTag::Turntable, false},
        {AudioTag::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tag));
        EXPECT_EQ(AudioManager::IsBlocking(c.tag), c.blocks);
    }
}

}  // namespace
}  // namespace shell
