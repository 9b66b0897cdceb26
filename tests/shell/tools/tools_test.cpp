/*
 * Checks small helpers: time formatting, a bounded cache, jobs with a later hand-back, image
 * resizing, a time-scale slider and language codes. Some of them work on process-wide state,
 * namely the clock, the scripted input, the time scale and the language, so the tests that replace
 * the clock or script the input clear it again before they end. The job and slider tests need an
 * Engine and stepped frames, because their effects arrive while frames run.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "shell/tools/date_time_extensions.h"
#include "shell/tools/native_thread_helper.h"
#include "shell/tools/simple_limited_cache.h"
#include "shell/tools/texture_extensions.h"
#include "shell/tools/time_scale_scroller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace shell {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(DateTimeExtensions, FormatTimeLeftGivesMinutesAndSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Minutes are not folded into hours, so 3600 s reads 60:00, and a negative time is shown as
    // zero. 65 s are 1 minute and 5 seconds, each padded to two digits.
    for (const Case& c :
         {Case{0, "00:00"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{65, "01:05"},
          Case{600, "10:00"}, Case{3599, "59:59"}, Case{3600, "60:00"}, Case{-5, "00:00"}}) {
        EXPECT_EQ(DateTimeExtensions::FormatTimeLeft(c.seconds, ":"), c.text) << c.seconds;
    }
    EXPECT_EQ(DateTimeExtensions::FormatTimeLeft(65, " "), "01 05");
}

TEST(DateTimeExtensions, SecondsAndMillisecondsSince1970RoundTripInUtc) {
    // The last 123 ms test that whole seconds are taken: 1,700,000,000,123 ms give 1,700,000,000
    // s.
    const auto date = DateTimeExtensions::FromUnixTimeMiliseconds(1'700'000'000'123);
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(date), 1'700'000'000);
    // A clock standing at that date makes the current time a known value.
    engine::SetClock(std::make_unique<engine::ManualWallClock>(date));
    EXPECT_EQ(DateTimeExtensions::NowInTotalSeconds(), 1'700'000'000);
    // The clock is shared by the whole process, so the fixed one is taken out again before later
    // tests ask for the time.
    engine::SetClock(nullptr);
}

TEST(SimpleLimitedCache, ForgetsTheOldestKeyAndNeverOneThatWasPutAgain) {
    // There is room for two keys, so the third Put pushes out a, the first one in.
    SimpleLimitedCache<std::string, int> cache(2);
    cache.Put("a", 1);
    cache.Put("b", 2);
    cache.Put("c", 3);
    EXPECT_FALSE(cache.HasKey("a"));
    EXPECT_EQ(cache.Get("b"), 2);
    EXPECT_EQ(cache.Get("c"), 3);
    EXPECT_EQ(cache.Get("a"), 0) << "a default for a missing key";

    cache.Clear();
    cache.Put("a", 1);
    cache.Put("a", 10);
    cache.Put("b", 2);
    EXPECT_EQ(cache.GetKeyValuePairs().size(), 2u) << "a put twice holds one place";
    EXPECT_EQ(cache.Get("a"), 10);
    cache.Put("b", 20);  // b is now the newest
    // The cache is full and a is the older key, so c takes its place while b, just renewed, stays.
    cache.Put("c", 3);
    EXPECT_FALSE(cache.HasKey("a"));
    EXPECT_TRUE(cache.HasKey("b"));

    // With a capacity of zero Put is allowed but keeps nothing.
    SimpleLimitedCache<int, int> none(0);
    none.Put(1, 1);
    EXPECT_FALSE(none.HasKey(1));
}

TEST(NativeThreadHelper, RunsTheJobAndHandsTheResultBackOnALaterFrame) {
    engine::Engine engine;
    // Adapter names carry a running number shared between calls; resetting it makes the next one
    // ThreadAdapter-0.
    NativeThreadHelper::ResetCount();
    int handed = 0;
    // The second function writes through a reference to handed, so handed must still exist when
    // the frames below are stepped.
    NativeThreadHelper::DoJobAsync<int>([] { return 42; },
                                        [&handed](int result) { handed = result; });
    EXPECT_EQ(handed, 0) << "never inside the call";
    EXPECT_NE(engine.Find("ThreadAdapter-0"), nullptr);
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(handed, 42);
    EXPECT_EQ(engine.Find("ThreadAdapter-0"), nullptr) << "the hand-back object removed itself";
    // The count is of adapters made, not of those alive: it stays 1 after the object has gone.
    EXPECT_EQ(NativeThreadHelper::AdapterCount(), 1);
}

TEST(TextureExtensions, ResizeProFiltersAndKeepsAtLeastOnePixel) {
    engine::Image source;
    source.width = 2;
    source.height = 1;
    // Four bytes a pixel: an opaque black one, then an opaque coloured one.
    source.rgba = {0, 0, 0, 255, 200, 100, 50, 255};
    const engine::Image wide = TextureExtensions::ResizePro(source, 4, 1);
    ASSERT_EQ(wide.width, 4);
    // Bytes 0, 4 and 12 are the red of pixels 0, 1 and 3. The ends keep 0 and 200, and pixel 1
    // must lie strictly between them, which copying the nearest pixel would not give.
    EXPECT_EQ(wide.rgba[0], 0);
    EXPECT_EQ(wide.rgba[12], 200);
    EXPECT_GT(wide.rgba[4], 0);
    EXPECT_LT(wide.rgba[4], 200);
    // A requested width of 0 is raised to 1.
    const engine::Image tiny = TextureExtensions::ResizePro(source, 0, 1);
    EXPECT_EQ(tiny.width, 1);
    EXPECT_EQ(tiny.height, 1);
}

TEST(TimeScaleScroller, TheKnobAtTheRightEndSetsTheTopSpeedAndResetPutsItBack) {
    engine::Engine engine;
    engine::Input::Reset();
    engine::GameObject& root = engine.CreateGameObject("TimeScale");
    auto& area = root.AddComponent<engine::BoxCollider2D>();
    // The area is 4 wide and centred on the root, so it runs from x = -2 to x = 2.
    area.SetSize({4, 1});
    engine::GameObject& knob = engine.CreateGameObject("Knob", &root);
    auto& hit = knob.AddComponent<engine::BoxCollider2D>();
    auto& label = engine.CreateGameObject("Value", &root).AddComponent<engine::TextLabel>();
    auto& scroller = root.AddComponent<TimeScaleScroller>();
    scroller.Content = knob;
    scroller.HitArea = hit;
    scroller.ScrollArea = area;
    scroller.ValueText = label;
    engine.StepFrames(1, kFrame);
    EXPECT_FALSE(TimeScaleScroller::ADMIN_CLICK_MODE);
    const auto screen = [](float x) { return engine::MainCamera().WorldToScreen({x, 0}); };
    // The drag starts on the knob at 0 and ends at 4, well beyond the area's end at 2, so the knob
    // has to be held back. The press, eight moves and release are queued first and played during
    // the 12 frames stepped afterwards.
    engine::Input::ScriptPress(screen(0));
    for (float x = 0.5f; x <= 4.0f; x += 0.5f)
        engine::Input::ScriptMove(screen(x));
    engine::Input::ScriptRelease(screen(4));
    engine.StepFrames(12, kFrame);
    EXPECT_FLOAT_EQ(knob.transform().Position().x, 2.0f) << "held at the right end";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), scroller.MaxVal);
    // Reset must bring the scale, the text and the knob back together. The time scale is global,
    // so leaving it at MaxVal would also speed up later tests.
    scroller.ResetTime();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(label.Text(), "1");
    EXPECT_FLOAT_EQ(knob.transform().LocalPosition().x, 0.0f);
    engine::Input::Reset();
}

TEST(Localization, OnlyPlainCodesWithATableAreLanguages) {
    EXPECT_TRUE(engine::Localization::HasLanguage("en"));
    // tr is a well-formed code without a table; the others are empty, contain slashes or are too
    // long. The two with slashes could lead back to the English table if joined into a path, so
    // the form of the code has to be checked as well.
    for (const char* code : {"tr", "", "../strings/en", "en/../en", "a very long language code"})
        EXPECT_FALSE(engine::Localization::HasLanguage(code)) << code;
    engine::Localization::SetLanguageOrDefault("xx");
    EXPECT_EQ(engine::Localization::Language(), "en");
}

}  // namespace
}  // namespace shell
