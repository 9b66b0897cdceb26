/*
 * Parses the command line, then returns its early exit code or runs the game.
 */
#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return app::RunGame(std::get<app::Options>(parsed));
}
