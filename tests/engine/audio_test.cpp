/*
 * Checks WAV length reading, AudioSource playback through the engine's audio service and a short
 * run of the real mixer. The clip is generated here: SilentWav builds the bytes, the fixture
 * writes them into a temporary assets folder, and tests load them by relative or full path. Source
 * tests read the calls recorded by NullAudio instead of listening to a device.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_audio.h"
#include "engine/audio/null_audio.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace engine {
namespace {

// A mono 16-bit PCM WAV of `seconds` of silence.
std::string SilentWav(float seconds, std::uint32_t rate = 8000) {
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataBytes = samples * 2;
    std::string wav;
    // WAV numbers are stored lowest byte first, so they are written byte by byte and do not depend
    // on the machine's byte order.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](std::uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    wav += "RIFF";
    // The size leaves out the RIFF tag and the size field itself: 36 header bytes follow them
    // before the samples.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    // Length of the format block, the six fields written next.
    put32(16);
    put16(1);         // PCM
    put16(1);         // mono
    put32(rate);      // sample rate
    put32(rate * 2);  // byte rate
    put16(2);         // block align
    put16(16);        // bits per sample
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

// Points the asset paths at a folder made for this process and test, and takes both away
// afterwards.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("velmora-audio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir / "Sounds");
        // If the clip cannot be written, SetUp fails and the test body does not run.
        ASSERT_TRUE(WriteFileAtomically(_dir / "Sounds" / "pop.wav", SilentWav(0.25f)));
        Paths::SetAssetsDir(_dir);
    }
    void TearDown() override {
        Paths::Reset();
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path _dir;
};

TEST(WavLength, ReadsTheDataChunkAgainstTheByteRate) {
    EXPECT_FLOAT_EQ(WavLengthSeconds(SilentWav(0.5f)).value_or(-1), 0.5f);
    // Neither a foreign tag nor a bare RIFF tag yields a length.
    EXPECT_FALSE(WavLengthSeconds("OggS....").has_value());
    EXPECT_FALSE(WavLengthSeconds("RIFF").has_value());
}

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
    // A volume change during play goes straight to the voice, so it shows up as a call of its own
    // between the start and the stop.
    source.SetVolume(0.2f);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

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
    // Expected as a volume of 0 on the music stream, while the loop flag was passed along with the
    // play itself.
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
    EXPECT_FALSE(audio.LoadClip("Sounds/none.wav").has_value());
    // Two failed loads of one path leave a single error in the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    auto& source = engine.CreateGameObject("fx").AddComponent<AudioSource>();
    source.Play();
    EXPECT_TRUE(static_cast<NullAudio&>(audio.Backend()).Calls().empty());
}

TEST_F(AudioTest, MixerPlaysThroughTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    auto mixer = MixerAudio::Open();
    // Where no driver opens, as on a machine without usable audio, the test is skipped and not
    // failed.
    if (!mixer) GTEST_SKIP() << "no SDL audio driver can open here (see the log); skipped";
    const auto clip = mixer->LoadClip(_dir / "Sounds" / "pop.wav");
    ASSERT_TRUE(clip.has_value());
    EXPECT_FLOAT_EQ(clip->lengthSeconds, 0.25f);
    // Looped so that the clip cannot run out before the playing check; only StopVoice ends it.
    const auto voice = mixer->PlayEffect(clip->id, /*loop=*/true, 1.0f);
    ASSERT_TRUE(voice.has_value());
    EXPECT_TRUE(mixer->IsVoicePlaying(*voice));
    mixer->StopVoice(*voice);
    EXPECT_FALSE(mixer->IsVoicePlaying(*voice));
}

}  // namespace
}  // namespace engine
