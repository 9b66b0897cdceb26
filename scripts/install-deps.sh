#!/usr/bin/env bash
# Installs every Debian package the build, the game, the tests and the benchmarks need.
# Quiet and idempotent: does nothing when all of them are present. With --fuzz it also installs
# clang and its libFuzzer runtime, which only scripts/fuzz-level-file.sh needs.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libsqlite3-dev sqlite3 zlib1g-dev
    libprotobuf-dev protobuf-compiler
    nlohmann-json3-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core sox python3
)
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-14-dev); fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
