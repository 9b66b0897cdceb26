#!/usr/bin/env bash
# Builds the test preset (Debug, ASan + UBSan) and runs every test. Used by CI as it stands.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
cmake --preset test -DVELMORA_WERROR=$werror >/dev/null
cmake --build --preset test
# Offscreen rendering for the screenshot tests; the game never needs a display under test.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Leaks inside system libraries are not ours to fix (README, "Sanitizers").
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
ctest --preset test "$@"
