#!/usr/bin/env bash
# Builds kivmt (release) and runs it with the given arguments; with none, shows an example.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKIVMT_BUILD_TESTS=OFF -DKIVMT_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target kivmt -j "$(nproc)" >/dev/null
if [[ $# -eq 0 ]]; then
    set -- timecode --rate 29.97 --mode drop '01:00:00;00'
    echo "\$ kivmt $*"
fi
exec "$build/tools/kivmt/kivmt" "$@"
