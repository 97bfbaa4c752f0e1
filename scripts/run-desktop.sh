#!/usr/bin/env bash
# Runs the analyser program on this desktop against the simulated instrument.
#
#   bash scripts/run-desktop.sh [program arguments...]
#
# Installs what the build needs, builds the program and the simulator, starts
# the simulator, and runs the program in a window (offscreen when
# QT_QPA_PLATFORM=offscreen, or when there is no display) with VXD218_ROOT set
# to the simulator's root and its shell-command stand-ins first in PATH. When
# either of the two ends, or the script is interrupted, it ends the other.
#
# Environment:
#   BUILD_DIR          build directory (default: build)
#   SIMULATOR_ARGS     options for the simulator, for example
#                      "--measurement-version 5.0 --cal-status 1" or "--silent io"
#                      (build/simulator/vxd-simulator --help lists them)
#   VXD_NO_BUILD=1     use the programs already built, install and build nothing
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${BUILD_DIR:-build}"
if [ "${VXD_NO_BUILD:-0}" != 1 ]; then
    bash scripts/install-deps.sh
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S . -B "$BUILD_DIR" -G Ninja
    fi
    cmake --build "$BUILD_DIR" --target vxd218 vxd-simulator
fi
SIMULATOR="$BUILD_DIR/simulator/vxd-simulator"
PROGRAM="$BUILD_DIR/app/vxd218"

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run-desktop: no display; running offscreen" >&2
    export QT_QPA_PLATFORM=offscreen
fi

work="$(mktemp -d)"
simulator_pid=""
program_pid=""

stop() {
    trap - INT TERM EXIT
    # By process id only: what this script started, nothing else.
    for pid in $program_pid $simulator_pid; do
        if kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null || true
        fi
    done
    for pid in $program_pid $simulator_pid; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# shellcheck disable=SC2086 # SIMULATOR_ARGS is a list of options
"$SIMULATOR" ${SIMULATOR_ARGS:-} >"$work/simulator.out" &
simulator_pid=$!

# The simulator prints its root once the peers are up.
root=""
for _ in $(seq 200); do
    if [ -s "$work/simulator.out" ]; then
        root="$(head -n 1 "$work/simulator.out")"
        [ -n "$root" ] && break
    fi
    if ! kill -0 "$simulator_pid" 2>/dev/null; then
        echo "run-desktop: the simulator did not start" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$root" ]; then
    echo "run-desktop: the simulator printed no root directory" >&2
    exit 1
fi
echo "run-desktop: simulated instrument at $root" >&2

VXD218_ROOT="$root" PATH="$root/bin:$PATH" "$PROGRAM" "$@" &
program_pid=$!

# Whichever ends first, the other is ended by stop().
set +e
wait -n "$simulator_pid" "$program_pid"
status=$?
set -e
exit "$status"
