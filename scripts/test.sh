#!/usr/bin/env bash
# Builds and runs the whole test suite three times: warnings as errors, under the address and
# undefined-behaviour sanitizers, and under the thread sanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --all
jobs=$(nproc)

run() {
    local name=$1; shift
    local build="$root/build/$name"
    echo "== $name"
    cmake -S "$root" -B "$build" "$@" >/dev/null
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

run werror -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVMT_WERROR=ON -DKIVMT_BUILD_TESTS=ON -DKIVMT_BUILD_BENCHMARKS=ON
run sanitize -DKIVMT_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=Debug "-DKIVMT_SANITIZE=address;undefined" -DKIVMT_BUILD_BENCHMARKS=OFF
run tsan -DKIVMT_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVMT_SANITIZE=thread -DKIVMT_BUILD_BENCHMARKS=OFF
echo "all tests passed"
