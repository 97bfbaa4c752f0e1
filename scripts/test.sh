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
SOURCE_DIR="$PWD"
cd "$BUILD_DIR"
# Every screen rendered once in the six languages: a screen that fails to
# build, to be driven to its state or to paint fails the run. Its pictures go
# to a throw-away folder; its log is shown only when it fails.
gallery_dir="$(mktemp -d)"
if ! LSAN_OPTIONS="suppressions=$SOURCE_DIR/tests/leak-suppressions.txt:print_suppressions=0" \
        QT_QPA_PLATFORM=offscreen tools/screen-gallery/screen-gallery "$gallery_dir" > "$gallery_dir.log" 2>&1; then
    tail -n 60 "$gallery_dir.log"
    echo "screen-gallery failed (log: $gallery_dir.log)"
    exit 1
fi
tail -n 1 "$gallery_dir.log"
rm -rf "$gallery_dir" "$gallery_dir.log"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
# Once more in a shuffled order: a test that relies on running before or
# after another one shows up here.
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --schedule-random
