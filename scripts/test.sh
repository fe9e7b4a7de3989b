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

# Debian's interpreter, which sees Debian's pybind11, pytest and hypothesis.
python=/usr/bin/python3
run werror -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVMT_WERROR=ON -DKIVMT_BUILD_TESTS=ON -DKIVMT_BUILD_BENCHMARKS=ON -DPython_EXECUTABLE=$python
# The Python package: its tests on the werror build's module, then on a copy that `pip install .`
# built into a fresh virtual environment (the README's two lines).
echo "== python"
(cd "$root/build" && PYTHONPATH="$root/build/werror/python" $python -m pytest -q -p no:cacheprovider "$root/python/tests")
rm -rf "$root/build/venv"
$python -m venv --system-site-packages "$root/build/venv"
CMAKE_BUILD_PARALLEL_LEVEL=$jobs "$root/build/venv/bin/pip" install -q --no-build-isolation "$root"
(cd "$root/build" && "$root/build/venv/bin/python" -m pytest -q -p no:cacheprovider "$root/python/tests")
run sanitize -DKIVMT_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=Debug "-DKIVMT_SANITIZE=address;undefined" -DKIVMT_BUILD_BENCHMARKS=OFF
run tsan -DKIVMT_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVMT_SANITIZE=thread -DKIVMT_BUILD_BENCHMARKS=OFF
echo "all tests passed"
