#!/usr/bin/env bash
# Builds the game (Release) and starts it. Arguments go to the game: see ./play.sh --help.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
exec ./build/release/src/velmora --assets-dir ./build/release/assets "$@"
