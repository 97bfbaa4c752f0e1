#!/usr/bin/env bash
# Runs the analyser program on this desktop against the simulated instrument.
#
#   bash scripts/run-desktop.sh [--fresh] [program arguments...]
#
# Installs what the build needs, builds the program, the simulator and the
# screenshot client, starts the simulator, and runs the program in a window
# (offscreen when QT_QPA_PLATFORM=offscreen, or when there is no display)
# with VXD218_ROOT set to the simulator's root and its shell-command
# stand-ins first in PATH. When either of the two ends, or the script is
# interrupted, it ends the other.
#
# The root (the instrument's file system: settings, language, sequences,
# results, the transfer drive) is kept from one run to the next in
# ${XDG_DATA_HOME:-~/.local/share}/vxd218-desktop/root. --fresh runs on a
# throw-away root instead, removed at the end. Nothing of the person's own
# configuration outside the root is written: the program's settings and
# whatever the toolkit keeps go under the root.
#
# Environment:
#   BUILD_DIR          build directory (default: build)
#   VXD_DESKTOP_ROOT   the root to keep (default: see above)
#   SIMULATOR_ARGS     options for the simulator, for example
#                      "--measurement-version 5.0 --cal-status 1" or "--silent io"
#                      (build/simulator/vxd-simulator --help lists them)
#   QT_LOGGING_RULES   which messages to show; without it the debug traces are
#                      off (warnings stay), with it the program's own levels
#                      apply under the rules given
#   VXD_NO_BUILD=1     use the programs already built, install and build nothing
set -euo pipefail
cd "$(dirname "$0")/.."

fresh=0
while [ $# -gt 0 ]; do
    case "$1" in
    --fresh)
        fresh=1
        shift
        ;;
    *)
        break
        ;;
    esac
done

BUILD_DIR="${BUILD_DIR:-build}"
if [ "${VXD_NO_BUILD:-0}" != 1 ]; then
    bash scripts/install-deps.sh
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S . -B "$BUILD_DIR" -G Ninja
    fi
    cmake --build "$BUILD_DIR" --target vxd218 vxd-simulator vxd-screenshot-client
fi
SIMULATOR="$BUILD_DIR/simulator/vxd-simulator"
PROGRAM="$BUILD_DIR/app/vxd218"

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run-desktop: no display; running offscreen (watch it with the screenshot client, see the README)" >&2
    export QT_QPA_PLATFORM=offscreen
fi

# The per-packet traces of the serial lines come many times a second; a
# desktop run shows warnings and the program's start-up lines only, unless
# the person gives rules of their own.
if [ -z "${QT_LOGGING_RULES+set}" ]; then
    export QT_LOGGING_RULES="*.debug=false;vxd.app.debug=true"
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

# The toolkit's runtime directory (it warns without one) lives as long as
# the run; it must be the user's alone.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi

root_arg=()
if [ "$fresh" = 0 ]; then
    kept="${VXD_DESKTOP_ROOT:-${XDG_DATA_HOME:-$HOME/.local/share}/vxd218-desktop/root}"
    mkdir -p "$kept"
    kept="$(cd "$kept" && pwd -P)"
    # Two runs on one root would share its serial lines and files.
    exec 9>"$kept.lock"
    if ! flock -n 9; then
        echo "run-desktop: another run uses $kept; wait for it, or start this one with --fresh" >&2
        exit 1
    fi
    root_arg=("$kept")
fi

# shellcheck disable=SC2086 # SIMULATOR_ARGS is a list of options
"$SIMULATOR" ${SIMULATOR_ARGS:-} "${root_arg[@]}" >"$work/simulator.out" &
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
if [ "$fresh" = 0 ]; then
    echo "run-desktop: simulated instrument at $root (kept; --fresh for a throw-away one)" >&2
else
    echo "run-desktop: simulated instrument at $root (removed at the end)" >&2
fi
# Its second line names the PC's end of the USB serial port.
sleep 0.1
port_line="$(sed -n 2p "$work/simulator.out")"
if [ -n "$port_line" ]; then
    echo "run-desktop: $port_line" >&2
fi

# What the toolkit would keep in the person's home goes under the root, beside
# the instrument's own directories.
mkdir -p "$root/desktop/config" "$root/desktop/cache" "$root/desktop/data"
VXD218_ROOT="$root" PATH="$root/bin:$PATH" \
    XDG_CONFIG_HOME="$root/desktop/config" XDG_CACHE_HOME="$root/desktop/cache" \
    XDG_DATA_HOME="$root/desktop/data" \
    "$PROGRAM" "$@" &
program_pid=$!

# Whichever ends first, the other is ended by stop().
set +e
wait -n "$simulator_pid" "$program_pid"
status=$?
set -e
exit "$status"
