#!/usr/bin/env bash
# Builds kivmt (release) and runs it with the given arguments; with none, shows an example.
# It installs only what kivmt needs (a compiler, CMake and Boost's headers) and builds nothing else;
# what it does goes to standard error, so standard output is kivmt's alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
say() { echo "kivmt.sh: $*" >&2; }

packages=(cmake g++ make libboost-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    say "installing ${missing[*]}"
    sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    say "configuring $build"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKIVMT_BUILD_TESTS=OFF -DKIVMT_BUILD_BENCHMARKS=OFF \
        -DKIVMT_BUILD_PYTHON=OFF >/dev/null
fi
say "building kivmt in $build"
cmake --build "$build" --target kivmt -j "$(nproc)" >&2
if [[ $# -eq 0 ]]; then
    set -- timecode --rate 29.97 --mode drop '01:00:00;00'
    echo "\$ kivmt $*"
fi
exec "$build/tools/kivmt/kivmt" "$@"
