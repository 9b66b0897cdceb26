/*
 * Checks when AudioService opens a backend that was handed over as a factory: at the first use of
 * sound, once, and not at all if another backend is set before that. The counters in the factories
 * show whether they ran.
 */
#include "engine/audio/audio_service.h"

#include "engine/audio/null_audio.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(AudioService, OpensADeferredBackendAtTheFirstUseOfSoundOnly) {
    Engine engine;
    AudioService& audio = engine.GetService<AudioService>();
    int opens = 0;
    NullAudio* opened = nullptr;
    audio.UseBackendOnFirstUse([&]() -> std::unique_ptr<AudioBackend> {
        ++opens;
        auto backend = std::make_unique<NullAudio>();
        // Noted before ownership moves to the service, to compare addresses later.
        opened = backend.get();
        return backend;
    });
    // Running frames does not count as using sound.
    engine.StepFrames(3);
    EXPECT_EQ(opens, 0);
    LogCapture log;
    EXPECT_FALSE(audio.LoadClip("Sounds/none.wav").has_value());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // the missing file, read through the opened backend
    EXPECT_EQ(&audio.Backend(), opened);
    EXPECT_EQ(opens, 1);
}

TEST(AudioService, ABackendSetMeanwhileCancelsTheDeferredOne) {
    Engine engine;
    AudioService& audio = engine.GetService<AudioService>();
    int opens = 0;
    audio.UseBackendOnFirstUse([&]() -> std::unique_ptr<AudioBackend> {
        ++opens;
        return std::make_unique<NullAudio>();
    });
    auto chosen = std::make_unique<NullAudio>();
    NullAudio* chosenAddress = chosen.get();
    // Set before any sound is used, so the factory is dropped unopened.
    audio.UseBackend(std::move(chosen));
    EXPECT_EQ(&audio.Backend(), chosenAddress);
    EXPECT_EQ(opens, 0);
}

}  // namespace
}  // namespace engine
