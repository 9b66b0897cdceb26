/*
 * Checks the sound path from clip files to playback: reading a clip's length from WAV and Ogg
 * Vorbis bytes, AudioSource driving its backend, and the voice rules that NullAudio and MixerAudio
 * share. Source tests run an Engine and look at the calls or volumes its NullAudio kept. Plays are
 * identified by ids rather than by voice number alone, and several tests check that an old id or
 * an older source cannot touch the sound that replaced it.
 */
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_audio.h"
#include "engine/audio/null_audio.h"
#include "engine/core/engine.h"
#include "engine/routines/routine.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"
#include "fixtures/engine/silent_wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::SilentWav;

// Gives each test its own assets folder holding one silent clip of 0.25 s. The process id and test
// name in the path keep test processes running side by side from sharing or deleting each other's
// files.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("velmora-audio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir / "Sounds");
        ASSERT_TRUE(WriteFileAtomically(_dir / "Sounds" / "pop.wav", SilentWav(0.25f)));
        Paths::SetAssetsDir(_dir);
    }
    void TearDown() override {
        // The assets path is reset before the folder it points to is removed.
        Paths::Reset();
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path _dir;
};

TEST(WavLength, ReadsTheDataChunkAgainstTheByteRate) {
    // The fallback of -1 turns a failed read into a failed comparison instead of an access to an
    // empty optional.
    EXPECT_FLOAT_EQ(WavLengthSeconds(SilentWav(0.5f)).value_or(-1), 0.5f);
    EXPECT_FALSE(WavLengthSeconds("OggS....").has_value());
    EXPECT_FALSE(WavLengthSeconds("RIFF").has_value());
}

// An Ogg page header: capture pattern, version, type, granule position, serial, sequence, CRC and
// a one-byte segment table of `body` bytes (0: no segments).
std::string OggPage(std::uint64_t granule, const std::string& body) {
    std::string page = "OggS";
    page += std::string(2, '\0');
    // Ogg stores the granule position with its lowest byte first.
    for (int i = 0; i < 8; ++i)
        page += static_cast<char>((granule >> (8 * i)) & 0xff);
    // Serial, sequence and CRC stay zero, four bytes each, so these pages can only serve a reader
    // that does not verify the checksum.
    page += std::string(12, '\0');
    if (body.empty()) return page + '\0';
    // One segment holds the whole body, so it must stay below 255 bytes; a segment of 255 would
    // mean that the packet continues.
    page += '\x01';
    page += static_cast<char>(body.size());
    return page + body;
}

// Builds the 30-byte first packet of a Vorbis stream. Only the marker, the channel count and the
// rate are filled in; the bitrates, block sizes and framing byte at the end stay zero.
std::string VorbisIdentification(std::uint32_t rate) {
    std::string packet = "\x01vorbis";
    packet += std::string(4, '\0');  // version
    packet += '\x02';                // channels
    for (int i = 0; i < 4; ++i)
        packet += static_cast<char>((rate >> (8 * i)) & 0xff);
    return packet + std::string(14, '\0');
}

TEST(OggVorbisLength, ReadsTheLastGranuleAgainstTheSampleRate) {
    const std::string head = OggPage(0, VorbisIdentification(44100));
    // The length is the last usable granule divided by the sample rate: 22050 / 44100 gives 0.5 s
    // and 88200 / 44100 gives 2 s. A granule with all bits set means that no packet ends on that
    // page, so the page before it counts. A header without audio is a valid length of 0, whereas a
    // rate of 0 gives no length. The cut at 30 bytes keeps the 28 bytes of page header and only 2
    // of the packet.
    const struct {
        const char* name;
        std::string bytes;
        std::optional<float> seconds;
    } cases[] = {
        {"half a second", head + OggPage(22050, "audio"), 0.5f},
        {"a last page with no granule", head + OggPage(88200, "a") + OggPage(~0ull, ""), 2.0f},
        {"no audio page", head, 0.0f},
        {"not Ogg", "RIFF....", std::nullopt},
        {"cut short", head.substr(0, 30), std::nullopt},
        {"not Vorbis", OggPage(0, "\x01opus...............") + OggPage(10, "a"), std::nullopt},
        {"rate 0", OggPage(0, VorbisIdentification(0)) + OggPage(10, "a"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<float> seconds = OggVorbisLengthSeconds(c.bytes);
        // Must stop the test on a mismatch, as the values are dereferenced below.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (c.seconds) {
            EXPECT_FLOAT_EQ(*seconds, *c.seconds);
        }
    }
}

// Headless runs time sounds by these lengths, as a window does by the mixer's.
TEST(OggVorbisLength, EveryShippedSoundHasItsLength) {
    const char* assets = std::getenv("VELMORA_ASSETS_DIR");
    // Without the variable the test fails rather than skips, and it stops before a path is built
    // from a null pointer.
    ASSERT_NE(assets, nullptr);
    int clips = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(assets) / "sounds")) {
        SCOPED_TRACE(entry.path().string());
        const auto bytes = ReadFile(entry.path());
        ASSERT_TRUE(bytes.has_value());
        const std::optional<float> seconds = ClipLengthSeconds(*bytes);
        ASSERT_TRUE(seconds.has_value());
        // Wide bounds that catch a misread header, such as a length near zero or one of minutes.
        EXPECT_GT(*seconds, 0.02f);
        EXPECT_LT(*seconds, 5.0f);
        ++clips;
    }
    // Keeps the test from passing on an empty or nearly empty folder, where the loop would check
    // little or nothing.
    EXPECT_GT(clips, 80);
}

// Three backend calls are expected in all. The volume set before Play makes no call of its own but
// travels with the effect; the one set during play goes to the voice, and deactivating the object
// stops it.
TEST_F(AudioTest, SourcePlaysStopsAndFollowsItsVolume) {
    Engine engine;
    auto& audio = engine.GetService<AudioService>();
    const auto clip = audio.LoadClip("Sounds/pop.wav");
    ASSERT_TRUE(clip.has_value());
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);

    auto& source = engine.CreateGameObject("fx").AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetVolume(0.2f);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    // The cast holds only while the engine runs on its NullAudio backend.
    const auto& calls = static_cast<NullAudio&>(audio.Backend()).Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].what, "effect");
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    EXPECT_EQ(calls[1].what, "voice volume");
    EXPECT_FLOAT_EQ(calls[1].volume, 0.2f);
    EXPECT_EQ(calls[2].what, "stop voice");
}

TEST_F(AudioTest, MusicSourceUsesTheMusicStream) {
    Engine engine;
    auto& audio = engine.GetService<AudioService>();
    auto& music =
        engine.CreateGameObject("music").AddComponent<AudioSource>(AudioSource::Output::Music);
    music.SetClip(audio.LoadClip("Sounds/pop.wav"));
    music.SetLoop(true);
    music.Play();
    // Muting reaches the backend as a music volume of 0; the stream is not stopped for it.
    music.SetMute(true);
    const auto& calls = static_cast<NullAudio&>(audio.Backend()).Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "music");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[1].what, "music volume");
    EXPECT_FLOAT_EQ(calls[1].volume, 0.0f);
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    Engine engine;
    LogCapture log;
    auto& audio = engine.GetService<AudioService>();
    EXPECT_FALSE(audio.LoadClip("Sounds/none.wav").has_value());
    // The second failure for the same path is silent, so the error count stays at 1.
    EXPECT_FALSE(audio.LoadClip("Sounds/none.wav").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    auto& source = engine.CreateGameObject("fx").AddComponent<AudioSource>();
    // No clip was set, so Play must not reach the backend at all.
    source.Play();
    EXPECT_TRUE(static_cast<NullAudio&>(audio.Backend()).Calls().empty());
}

NullAudio& NullSink(Engine& engine) {
    return static_cast<NullAudio&>(engine.GetService<AudioService>().Backend());
}

// An empty component that gives a test something to start routines on.
class Host final : public Component {};

TEST_F(AudioTest, ASourceWhoseSoundEndedLeavesTheSoundOnItsVoiceAlone) {
    Engine engine;
    const auto clip = engine.GetService<AudioService>().LoadClip("Sounds/pop.wav");
    auto& first = engine.CreateGameObject("first").AddComponent<AudioSource>();
    auto& second = engine.CreateGameObject("second").AddComponent<AudioSource>();
    first.SetClip(clip);
    second.SetClip(clip);
    second.SetLoop(true);
    first.Play();
    engine.StepFrames(30);  // half a second: the 0.25 s clip is over and its voice is free
    EXPECT_FALSE(first.IsPlaying());
    second.Play();  // takes the voice the first one had
    second.SetVolume(0.8f);

    // The voice is sounding again, but for the second source. The first must neither report it as
    // its own nor change or stop it, so voice 0 keeps the volume 0.8.
    EXPECT_FALSE(first.IsPlaying());
    first.SetVolume(0.1f);
    first.Stop();
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FLOAT_EQ(NullSink(engine).VoiceVolume(0), 0.8f);
    second.Stop();
    EXPECT_FALSE(second.IsPlaying());
}

TEST_F(AudioTest, OnlyTheSourceThatPlayedTheMusicLastActsOnIt) {
    Engine engine;
    const auto clip = engine.GetService<AudioService>().LoadClip("Sounds/pop.wav");
    auto& menu =
        engine.CreateGameObject("menu").AddComponent<AudioSource>(AudioSource::Output::Music);
    auto& level =
        engine.CreateGameObject("level").AddComponent<AudioSource>(AudioSource::Output::Music);
    for (AudioSource* music : {&menu, &level}) {
        music->SetClip(clip);
        music->SetLoop(true);
    }
    // Starting the level music takes the stream over from the menu. From then on the menu source
    // counts as stopped, and neither its volume of 0.2 nor its deactivation reaches the stream.
    menu.Play();
    level.Play();
    level.SetVolume(0.6f);

    EXPECT_FALSE(menu.IsPlaying());
    menu.SetVolume(0.2f);
    menu.gameObject().SetActive(false);  // stops it
    EXPECT_TRUE(level.IsPlaying());
    EXPECT_FLOAT_EQ(NullSink(engine).MusicVolume(), 0.6f);
}

TEST_F(AudioTest, TheNullSinkEndsEachPlayAfterItsClipOnTheEngineClock) {
    Engine engine;
    const auto clip = engine.GetService<AudioService>().LoadClip("Sounds/pop.wav");
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
    auto& effect = host.gameObject().AddComponent<AudioSource>();
    auto& music = host.gameObject().AddComponent<AudioSource>(AudioSource::Output::Music);
    effect.SetClip(clip);
    music.SetClip(clip);
    bool heardOut = false;
    const Handle<AudioSource> source(effect);
    // The closure is kept in a named local because the coroutine reads its captures through it
    // after being resumed; a temporary would be gone by then. The handle lets the wait end if the
    // source is destroyed.
    auto waitForTheEnd = [&]() -> Routine {
        co_await WaitWhile{[source] { return source.Get() != nullptr && source->IsPlaying(); }};
        heardOut = true;
    };
    effect.Play();
    music.Play();
    host.StartRoutine(waitForTheEnd());
    engine.StepFrames(12);  // 0.2 s of the 0.25 s clip
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(heardOut);
    // 18 frames in all make 0.3 s, past the clip's 0.25 s.
    engine.StepFrames(6);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(music.IsPlaying());
    // One more frame gives the waiting routine its turn to see that the source has ended.
    engine.StepFrames(1);
    EXPECT_TRUE(heardOut);
}

// Fills every effect voice in order, then frees one in the middle. The next play must get voice 3
// again but under a new id, so that stopping the old id a second time leaves the new sound
// running.
TEST_F(AudioTest, TheNullSinkTakesTheFirstFreeVoiceAsTheMixerDoes) {
    NullAudio sink;
    const auto clip = sink.LoadClip(_dir / "Sounds" / "pop.wav");
    ASSERT_TRUE(clip.has_value());
    std::vector<VoiceId> plays;
    for (int i = 0; i < kEffectVoiceCount; ++i) {
        const auto play = sink.PlayEffect(clip->id, /*loop=*/true, 1.0f);
        ASSERT_TRUE(play.has_value());
        EXPECT_EQ(play->voice, i);
        plays.push_back(*play);
    }
    // A play with all voices busy is refused; it does not cut off a running sound.
    EXPECT_FALSE(sink.PlayEffect(clip->id, false, 1.0f).has_value()) << "every voice is busy";

    sink.StopVoice(plays[3]);
    const auto next = sink.PlayEffect(clip->id, true, 1.0f);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->voice, 3);
    EXPECT_NE(*next, plays[3]);
    EXPECT_FALSE(sink.IsVoicePlaying(plays[3]));
    sink.StopVoice(plays[3]);
    EXPECT_TRUE(sink.IsVoicePlaying(*next));
}

TEST_F(AudioTest, MixerPlaysThroughTheDummyDevice) {
    // Without overwriting, a driver already chosen in the environment stays in force.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    auto mixer = MixerAudio::Open();
    if (!mixer) GTEST_SKIP() << "no SDL audio driver can open here (see the log); skipped";
    const auto clip = mixer->LoadClip(_dir / "Sounds" / "pop.wav");
    ASSERT_TRUE(clip.has_value());
    EXPECT_FLOAT_EQ(clip->lengthSeconds, 0.25f);
    const auto voice = mixer->PlayEffect(clip->id, /*loop=*/true, 1.0f);
    ASSERT_TRUE(voice.has_value());
    EXPECT_TRUE(mixer->IsVoicePlaying(*voice));
    mixer->StopVoice(*voice);
    EXPECT_FALSE(mixer->IsVoicePlaying(*voice));
    // The next sound takes the same voice; the first play's id no longer reaches it.
    const auto next = mixer->PlayEffect(clip->id, /*loop=*/true, 1.0f);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->voice, voice->voice);
    mixer->StopVoice(*voice);
    EXPECT_FALSE(mixer->IsVoicePlaying(*voice));
    EXPECT_TRUE(mixer->IsVoicePlaying(*next));
    mixer->StopVoice(*next);

    // Both plays share the one music stream, so the second replaces the first. Stopping by the
    // first id must then do nothing to the second.
    const auto first = mixer->PlayMusic(clip->id, /*loop=*/true, 1.0f);
    const auto second = mixer->PlayMusic(clip->id, /*loop=*/true, 1.0f);
    ASSERT_TRUE(first.has_value() && second.has_value());
    mixer->StopMusic(*first);
    EXPECT_FALSE(mixer->IsMusicPlaying(*first));
    EXPECT_TRUE(mixer->IsMusicPlaying(*second));
    mixer->StopMusic(*second);
    EXPECT_FALSE(mixer->IsMusicPlaying(*second));
}

// Music has a channel outside the effect voices: it starts first, survives while all voices are
// taken and is not handed out to the effect that finds no voice. Looping keeps the short clips
// from ending and freeing voices during the test.
TEST_F(AudioTest, MixerMusicKeepsItsChannelWhileEveryVoiceSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    auto mixer = MixerAudio::Open();
    if (!mixer) GTEST_SKIP() << "no SDL audio driver can open here (see the log); skipped";
    const auto clip = mixer->LoadClip(_dir / "Sounds" / "pop.wav");
    ASSERT_TRUE(clip.has_value());
    const auto song = mixer->PlayMusic(clip->id, /*loop=*/true, 1.0f);
    ASSERT_TRUE(song.has_value());
    std::vector<VoiceId> plays;
    for (int i = 0; i < kEffectVoiceCount; ++i) {
        const auto play = mixer->PlayEffect(clip->id, /*loop=*/true, 1.0f);
        ASSERT_TRUE(play.has_value()) << "voice " << i;
        plays.push_back(*play);
    }
    EXPECT_FALSE(mixer->PlayEffect(clip->id, false, 1.0f).has_value()) << "every voice is busy";
    EXPECT_TRUE(mixer->IsMusicPlaying(*song));
    for (const VoiceId play : plays) {
        mixer->StopVoice(play);
        EXPECT_FALSE(mixer->IsVoicePlaying(play));
    }
    EXPECT_TRUE(mixer->IsMusicPlaying(*song)) << "stopping effects leaves the music alone";
    mixer->StopMusic(*song);
    EXPECT_FALSE(mixer->IsMusicPlaying(*song));
}

}  // namespace
}  // namespace engine
