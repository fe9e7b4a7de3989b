#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
#   deps.sh                 the native build and its tests
#   deps.sh --all           and the fuzzers, the benchmarks' peers and the Python tests
#   deps.sh --target NAME   the toolchain of one more target: clang-libcxx, windows-x64 or wasm32
set -euo pipefail

packages=(cmake g++ make pkg-config libboost-dev libgtest-dev libgmock-dev libbenchmark-dev dpkg-dev file)
# The Python package: pybind11, the interpreter's headers, and venv and setuptools for `pip install .`.
packages+=(pybind11-dev python3-pybind11 python3-dev python3-venv python3-setuptools python3-wheel)
case "${1:-}" in
    --all)
        # Test-only extras: clang and its runtime for the fuzzers; FFmpeg's libraries and libltc for the
        # peer benchmarks and test oracles; GStreamer's audio library for the reorder maps (its libunwind
        # may be GNU's or, once clang-libcxx has installed libc++, LLVM's: either serves, so neither is
        # named); libsndfile for LTC audio files; pytest and hypothesis for the Python tests.
        packages+=(clang libclang-rt-14-dev libavutil-dev libswresample-dev libltc-dev libsndfile1-dev python3-pytest
                   python3-hypothesis libgstreamer-plugins-base1.0-dev)
        ;;
    --target)
        # Each cross target builds GoogleTest from Debian's sources and sees the build machine's Boost.
        packages=(cmake make libboost-dev googletest)
        case "${2:-}" in
            clang-libcxx) packages+=(clang-19 libc++-19-dev libc++abi-19-dev pkg-config) ;;
            windows-x64) packages+=(g++-mingw-w64-x86-64-posix wine64 pkg-config) ;;
            wasm32) packages+=(emscripten nodejs) ;;
            *) echo "deps.sh: unknown target '${2:-}' (clang-libcxx, windows-x64, wasm32)" >&2; exit 2 ;;
        esac
        ;;
    "") ;;
    *) echo "deps.sh: unknown option '$1' (--all, --target NAME)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
