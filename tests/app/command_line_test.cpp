/*
 * Feeds argument lists to the command line parser and checks what comes back. The result holds
 * either the parsed options or an int, the exit code to end with: 2 for refused flags, 0 for help.
 * The tests cover refused values and combinations first, then the accepted flags and how frames,
 * taps, presses and keys are turned into lists.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

ParseResult Parse(std::vector<const char*> args) {
    // The program's name takes index 0, as in a real argv, so the tests list only the flags. The
    // vector is a copy, which leaves the caller's list unchanged.
    args.insert(args.begin(), "velmora");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// A row is one whole command line. Rows with several flags test the combination: a tap at frame
// 300 and a back key at 301 clash because the tap holds both frames.
TEST(CommandLine, RefusesBadFlagsWithExitCodeTwo) {
    const std::vector<std::vector<const char*>> refused{
        {"--bogus"},
        {"--level"},
        {"--level", "x"},
        {"--level", "0"},
        {"--level", "451"},  // past the map's last level
        {"--taps", "99999999999:3,4"},
        {"--frames", "-3"},
        {"--seed", "minus"},
        {"--autoplay"},  // needs --headless
        {"--frames", "30,x"},
        {"--frames", "30,0"},
        {"--taps", "40:3"},
        {"--taps", ""},
        {"--headless", "--autoplay", "--taps", "40:3,4"},  // the bot chooses its own taps
        {"--press", "40:3"},
        {"--headless", "--autoplay", "--press", "40:3,4"},
        {"--taps", "40:3,4", "--press", "41:270,880"},  // both would hold frame 41
        {"--window", "540"},
        {"--window", "540x960x2"},
        {"--window", "540X960"},
        {"--window", "540x"},
        {"--window", "10x960"},
        {"--window", "540x99999"},
        {"--keys", "300:home"},
        {"--keys", "300:back 300:back"},
        {"--headless", "--autoplay", "--keys", "300:back"},
        {"--taps", "300:2,3", "--keys", "301:back"},  // the tap's release holds frame 301
    };
    for (const auto& args : refused) {
        // The trace shows only the first flag, so rows that begin alike share a label.
        SCOPED_TRACE(args.front());
        const ParseResult result = Parse(args);
        // Has to stop the test on a mismatch, because std::get throws when the variant holds the
        // other type.
        ASSERT_TRUE(std::holds_alternative<int>(result));
        EXPECT_EQ(std::get<int>(result), 2);
    }
}

TEST(CommandLine, ReadsEveryFlag) {
    // The scripted input flags are left out because --autoplay refuses them; the tests below read
    // them.
    const ParseResult result = Parse(
        {"--level", "7", "--headless", "--autoplay", "--screenshot", "out.png", "--frames", "30",
         "--data-dir", "/tmp/d", "--assets-dir", "/tmp/a", "--seed", "42", "--window", "768x1024"});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    const Options& options = std::get<Options>(result);
    EXPECT_EQ(options.level, 7);
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_EQ(options.frames, std::vector<int>{30});
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.assetsDir, "/tmp/a");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.window, (WindowSize{768, 1024}));
}

TEST(CommandLine, ReadsSeveralFramesInOrderAndATapList) {
    const ParseResult result =
        Parse({"--screenshot", "shot.png", "--frames", "90,45,60,45", "--taps", "30:2,3 40:0,1"});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    const Options& options = std::get<Options>(result);
    // The frames come back sorted and without repeats: 90,45,60,45 becomes 45, 60, 90.
    EXPECT_EQ(options.frames, (std::vector<int>{45, 60, 90}));
    EXPECT_EQ(ScreenshotFrames(options), (std::vector<int>{45, 60, 90}));
    EXPECT_EQ(options.taps, (std::vector<ScriptedTap>{{30, 2, 3}, {40, 0, 1}}));
}

TEST(CommandLine, ReadsPressesBesideTaps) {
    // The tap at 30 also holds frame 31 for its release, so 32 is the first frame after it that a
    // press may use.
    const ParseResult result =
        Parse({"--taps", "30:2,3", "--press", "10:270,880 32:40,200", "--window", "1080x1920"});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    const Options& options = std::get<Options>(result);
    // The coordinates come through as written, not scaled by the window size given beside them.
    EXPECT_EQ(options.presses, (std::vector<ScriptedPress>{{10, 270, 880}, {32, 40, 200}}));
    EXPECT_EQ(options.taps, (std::vector<ScriptedTap>{{30, 2, 3}}));
}

TEST(CommandLine, AScreenshotWithoutFramesWritesOneOnceTheFirstScreenStands) {
    const ParseResult result = Parse({"--screenshot", "shot.png"});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    // With no --frames, the default frame is filled in by ScreenshotFrames.
    EXPECT_EQ(ScreenshotFrames(std::get<Options>(result)),
              std::vector<int>{kDefaultScreenshotFrame});
}

TEST(CommandLine, ReadsABackKeyList) {
    const ParseResult result = Parse({"--level", "2", "--keys", "300:back 420:back"});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    EXPECT_EQ(
        std::get<Options>(result).keys,
        (std::vector<ScriptedKey>{{300, ScriptedKeyName::Back}, {420, ScriptedKeyName::Back}}));
}

TEST(CommandLine, HelpExitsCleanly) {
    const ParseResult result = Parse({"--help"});
    ASSERT_TRUE(std::holds_alternative<int>(result));
    EXPECT_EQ(std::get<int>(result), 0);
}

}  // namespace
}  // namespace app
