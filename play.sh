#!/usr/bin/env bash
# Builds the game (Release) and starts it. Arguments go to the game: see ./play.sh --help.
# Build output goes to stderr and only when something needs building, so the game's own output
# stays clean; the game finds the build's assets by itself.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
if [ ! -f build/release/build.ninja ]; then
    echo "play.sh: configuring the release build (the first build takes a few minutes)" >&2
fi
cmake --preset release >/dev/null
if ! cmake --build --preset release -- -n 2>/dev/null | grep -q '^ninja: no work to do'; then
    echo "play.sh: building the release game" >&2
    cmake --build --preset release >&2
fi
exec ./build/release/src/velmora "$@"
