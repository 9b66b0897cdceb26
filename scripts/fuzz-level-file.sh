#!/usr/bin/env bash
# Fuzzes the level-file reader with libFuzzer for SECONDS (default 60), seeded from the shipped
# levels. The corpus grows in build/fuzz/corpus across runs; a finding is written to
# build/fuzz/findings/ and named in the output.
# Installs clang and its libFuzzer runtime when missing (the ordinary build and tests never need them).
# Exit: 0 no finding; 1 a finding (crash, leak, timeout, memory); 2 bad usage; 3 skipped, because
# no clang with libFuzzer could be found even so.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz-level-file.sh [SECONDS]" >&2
    exit 2
fi

./scripts/install-deps.sh --fuzz

cxx=""
for candidate in clang++ clang++-14 clang++-15 clang++-16; do
    if command -v "$candidate" >/dev/null; then cxx="$candidate"; break; fi
done
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if [ -z "$cxx" ] || ! "$cxx" -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    echo "fuzz: skipped: no clang++ with libFuzzer found." >&2
    echo "fuzz: install it with: sudo apt-get install clang libclang-rt-14-dev" >&2
    exit 3
fi
cc="${cxx/clang++/clang}"

cmake --preset fuzz -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/corpus" "$out/findings"
cp "$out"/assets/Stages/*_stage "$out/corpus/"

# Inputs up to a little past the file-size cap (64 KiB); a single input may take 5 s and 64 MB.
set +e
"$out/fuzz/level_file_fuzzer" "$out/corpus" \
    -max_total_time="$seconds" -max_len=65600 -timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=64 \
    -error_exitcode=1 -timeout_exitcode=1 -artifact_prefix="$out/findings/" -print_final_stats=1
status=$?
set -e
if [ "$status" -ne 0 ]; then
    echo "fuzz: a finding; the input is in $out/findings/" >&2
    exit 1
fi
echo "fuzz: ${seconds} s, no finding"
