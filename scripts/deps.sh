#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail

packages=(cmake g++ make pkg-config libboost-dev libboost-thread-dev libgtest-dev libgmock-dev libbenchmark-dev
          dpkg-dev file)
# The Python package: pybind11, the interpreter's headers, and venv and setuptools for `pip install .`.
packages+=(pybind11-dev python3-pybind11 python3-dev python3-venv python3-setuptools python3-wheel)
# Test-only extras: clang and its runtime for the fuzzers; FFmpeg's libraries for the peer benchmarks and
# oracles, GStreamer's audio library (its .pc needs libunwind's) for the reorder maps;
# pytest and hypothesis for the Python tests.
if [[ "${1:-}" == "--all" ]]; then
    packages+=(clang libclang-rt-14-dev libavutil-dev libswresample-dev libgstreamer-plugins-base1.0-dev libunwind-dev python3-pytest python3-hypothesis)
fi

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
