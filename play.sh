#!/usr/bin/env bash
# Builds the game (Release) and starts it. Arguments go to the game: see ./play.sh --help.
# On a built tree with nothing changed since the last build it starts the game at once and says
# nothing of its own; build output goes to stderr, so the game's own output stays clean. The game
# finds the build's assets by itself.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
game=build/release/src/velmora
built=build/release/play.sh.built  # its time is when the last build through here began
# What the release build reads; a file added or removed changes its folder's time too.
inputs=(CMakeLists.txt CMakePresets.json cmake src proto assets levels tools scripts)
if [ -x "$game" ]; then
    since="$built"
    [ -f "$since" ] || since="$game"
    if [ -z "$(find "${inputs[@]}" -newer "$since" -print -quit 2>/dev/null)" ]; then
        exec "$game" "$@"
    fi
fi
if [ ! -f build/release/build.ninja ]; then
    echo "play.sh: configuring the release build (the first build takes a few minutes)" >&2
    cmake --preset release >/dev/null
fi
echo "play.sh: building the release game" >&2
touch "$built.next"
cmake --build --preset release >&2
mv "$built.next" "$built"
exec "$game" "$@"
