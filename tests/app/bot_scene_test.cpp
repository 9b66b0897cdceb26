#include "app/bot_scene.h"

#include "board/scene/autoplay.h"
#include "engine/storage/paths.h"
#include "engine/util/log.h"
#include "items/kinds/item_kinds.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct TaughtLevel {
    int level;
    const char* firstMove;  // the bot's first tap, none: any
};

// The first pair and the goal, the hammer (one owned from the map's grant; its first tap is
// the strike on the crate it points at), the glove, the anvil and the shuffle buttons.
const TaughtLevel kTaughtLevels[] = {
    {1, "1: (3,3) size 2"}, {10, "1: (4,0) size 0"}, {13, nullptr}, {17, nullptr}, {20, nullptr},
};

// The bot's scene has what every step of these tutorials points at: none ends early.
TEST(NewPlayerBotScene, TheBotPlaysTheTaughtLevelsThroughTheirTutorials) {
    engine::Paths::Reset();
    items::RegisterAllItemKinds();
    for (const TaughtLevel& c : kTaughtLevels) {
        SCOPED_TRACE(c.level);
        const engine::LogCapture log;
        const board::AutoplayResult result = board::Autoplay::Run(
            c.level, /*seed=*/1, board::Autoplay::kMaxFrames, NewPlayerBotScene(c.level));
        SCOPED_TRACE(board::Autoplay::Report(result));
        EXPECT_TRUE(result.outcome == board::AutoplayOutcome::Won ||
                    result.outcome == board::AutoplayOutcome::Lost);
        for (const engine::LogLine& line : log.Lines()) {
            EXPECT_FALSE(line.level == engine::LogLevel::Warning &&
                         line.text.find("tutorial:") != std::string::npos)
                << line.text;
        }
        ASSERT_FALSE(result.moveLog.empty());
        if (c.firstMove != nullptr) {
            EXPECT_EQ(result.moveLog.front(), c.firstMove);
        }
    }
}

}  // namespace
}  // namespace app
