#!/usr/bin/env bash
# Builds and runs the whole test suite on every target, each with warnings as errors:
#   gcc            GCC + libstdc++, with the benchmarks built and the Python package's tests (on the
#                  build's module, then after `pip install .` into a fresh virtual environment)
#   gcc-sanitize   the same under AddressSanitizer and UndefinedBehaviorSanitizer, portable paths taken
#   gcc-tsan       the same under ThreadSanitizer
#   clang-libcxx   clang 19 + libc++ (macOS's and Android's standard library)
#   windows-x64    the Windows x64 DLLs, cross-built with mingw-w64 and run under Wine
#   wasm32         WebAssembly with emscripten, run under Node.js
# Each target is `cmake --preset T`, `cmake --build --preset T`, `ctest --preset T`. A cross target
# whose toolchain cannot be installed is skipped, with one line saying so; any failure fails the run.
# KIVMT_TARGETS="gcc wasm32" runs only those.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mkdir -p "$root/build"
"$root/scripts/deps.sh" --all
jobs=$(nproc)
targets=${KIVMT_TARGETS:-"gcc gcc-sanitize gcc-tsan clang-libcxx windows-x64 wasm32"}
summary=()
passed_total=0
skipped_total=0

# Runs one preset; its line of the summary from ctest's own count.
run() {
    local name=$1 start=$SECONDS
    echo "== $name"
    cmake --preset "$name" >/dev/null
    cmake --build --preset "$name" -j "$jobs"
    local log="$root/build/$name/ctest-summary.log"
    ctest --preset "$name" -j "$jobs" | tee "$log"
    local total skipped
    total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -1)
    skipped=$(grep -c ' (Skipped)$' "$log" || true)
    passed_total=$((passed_total + total - skipped))
    skipped_total=$((skipped_total + skipped))
    summary+=("$(printf '%-14s %4d passed, %d skipped (%d s)' "$name" $((total - skipped)) "$skipped" $((SECONDS - start)))")
}

# The Python package's tests, on the gcc build's module and on a `pip install .` into a fresh venv.
python_tests() {
    local python=/usr/bin/python3 start=$SECONDS  # Debian's, which sees Debian's pybind11 and pytest
    echo "== python"
    local log="$root/build/python-summary.log"
    (cd "$root/build" && PYTHONPATH="$root/build/gcc/python" $python -m pytest -q -p no:cacheprovider "$root/python/tests") | tee "$log"
    rm -rf "$root/build/venv"
    $python -m venv --system-site-packages "$root/build/venv"
    CMAKE_BUILD_PARALLEL_LEVEL=$jobs "$root/build/venv/bin/pip" install -q --no-build-isolation "$root"
    (cd "$root/build" && "$root/build/venv/bin/python" -m pytest -q -p no:cacheprovider "$root/python/tests") | tee -a "$log"
    local count
    count=$(sed -n 's/^\([0-9]*\) passed.*/\1/p' "$log" | awk '{ s += $1 } END { print s + 0 }')
    passed_total=$((passed_total + count))
    summary+=("$(printf '%-14s %4d passed, twice (%d s)' python "$count" $((SECONDS - start)))")
}

for target in $targets; do
    case $target in
        clang-libcxx|windows-x64|wasm32)
            if ! "$root/scripts/deps.sh" --target "$target" >"$root/build/deps-$target.log" 2>&1; then
                echo "== $target: skipped, its toolchain could not be installed: $(tail -1 "$root/build/deps-$target.log")"
                summary+=("$(printf '%-14s skipped: toolchain not installable (build/deps-%s.log)' "$target" "$target")")
                continue
            fi
            ;;
    esac
    if [[ $target == windows-x64 ]]; then
        # A Wine prefix made before the tests run, so that no test sees its first-run messages.
        WINEDEBUG=-all /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || true
    fi
    run "$target"
    [[ $target == gcc ]] && python_tests
done

echo "== summary"
printf '%s\n' "${summary[@]}"
echo "all tests passed"
echo "test: $passed_total passed, 0 failed, $skipped_total skipped"
