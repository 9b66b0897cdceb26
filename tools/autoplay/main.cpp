#include "app/bot_scene.h"
#include "board/scene/autoplay.h"
#include "engine/storage/paths.h"
#include "items/kinds/item_kinds.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Plays levels headless with the bot and prints each one's moves, result and score. Exit code 1
// when a level did not end in a win or a loss.
int main(int argc, char** argv) {
    CLI::App app{"Plays a level headless with a simple bot"};
    int level = 1;
    int lastLevel = 0;
    std::uint32_t seed = 1;
    app.add_option("--level", level, "the level to play (the first one with --to)")
        ->check(CLI::PositiveNumber);
    app.add_option("--to", lastLevel, "play every level up to this one too")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the random source");
    std::string assetsDir;
    app.add_option("--assets-dir", assetsDir, "the assets folder (default: this build's)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    if (!assetsDir.empty()) {
        engine::Paths::SetAssetsDir(assetsDir);
    } else if (std::getenv("VELMORA_ASSETS_DIR") == nullptr) {
        engine::Paths::SetAssetsDir(VELMORA_BUILD_ASSETS_DIR);
    }
    items::RegisterAllItemKinds();
    bool allEnded = true;
    for (int n = level; n <= std::max(level, lastLevel); ++n) {
        // The levels are played as a new player meets them: through their tutorials.
        const board::AutoplayResult result =
            board::Autoplay::Run(n, seed, board::Autoplay::kMaxFrames, app::NewPlayerBotScene(n));
        std::fputs(board::Autoplay::Report(result).c_str(), stdout);
        allEnded = allEnded && (result.outcome == board::AutoplayOutcome::Won ||
                                result.outcome == board::AutoplayOutcome::Lost);
    }
    return allEnded ? 0 : 1;
}
