#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test twice, in parallel on all
# cores: in CTest's order and shuffled.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build-test}"
# VXD_WERROR=ON (set by CI) makes any compiler warning fail the build.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVXD_SANITIZE=ON -DVXD_WERROR="${VXD_WERROR:-OFF}"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
# Once more in a shuffled order: a test that relies on running before or
# after another one shows up here.
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --schedule-random
