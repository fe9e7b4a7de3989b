#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, address and undefined-behaviour sanitizers) and runs
# each for the given number of seconds, starting from its checked-in corpus. Prints one line a target:
#   <target>: <executions> execs, cov <N>, findings <K>
# and exits non-zero on any crash, leak, timeout or sanitizer report.
set -uo pipefail
seconds=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
"$root/scripts/deps.sh" --all >/dev/null || exit 1

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKIVMT_FUZZ=ON "-DKIVMT_SANITIZE=address;undefined" -DKIVMT_BUILD_TESTS=OFF \
    -DKIVMT_BUILD_BENCHMARKS=OFF -DKIVMT_BUILD_TOOLS=OFF -DKIVMT_INSTALL=OFF >/dev/null || exit 1
targets=$(sed -n '/^set(KIVMT_FUZZ_TARGETS/,/^)/p' "$root/fuzz/CMakeLists.txt" | sed '1d;$d' | tr -d ' ')
build_targets=()
for t in $targets; do build_targets+=(--target "fuzz_$t"); done
cmake --build "$build" "${build_targets[@]}" -j 8 >"$build/build.log" 2>&1 || {
    tail -40 "$build/build.log"
    echo "fuzz targets: build failed"
    exit 1
}

status=0
for t in $targets; do
    work="$build/run/$t"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/artifacts"
    log="$work/log.txt"
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
        "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
        "$work/corpus" "$root/fuzz/corpus/$t" >"$log" 2>&1
    rc=$?
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
    findings=$(find "$work/artifacts" -type f | wc -l)
    echo "$t: ${execs:-0} execs, cov ${cov:-0}, findings $findings"
    # Any sanitizer report counts, even one that did not stop the run.
    reports=$(grep -c -E 'runtime error|ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)' "$log")
    if [[ $rc -ne 0 || $findings -ne 0 || $reports -ne 0 ]]; then
        status=1
        echo "  libFuzzer exit $rc; log: $log"
        grep -m 20 -E 'ERROR|SUMMARY|runtime error|check failed|Test unit written' "$log" | sed 's/^/  /'
        echo "  to keep it as a regression input: cp <artifact> fuzz/corpus/$t/<what-it-shows>"
    fi
done
exit $status
