#!/usr/bin/env bash
# Start-up time: from starting a program to its main window mapped on an X
# server of its own (Xvfb), for the program and for the smallest Qt program
# with a main window and a menu bar, alternately, in the same run. Both are
# timed by bench_map_watch, which starts the program itself and takes the
# server's map notify on the root (polling with xdotool where it was not
# built: coarser, as every look starts a process).
# Usage: bench/startup_time.sh <build dir> [runs]   (a release build)
# BENCH_DISPLAY=:NN picks the X display number (default: a random free one).
set -euo pipefail
build=${1:?build directory}
runs=${2:-10}
program="$build/bin/VARIR"
anchor="$build/bench/bench_minimal_qt"
watch="$build/bench/bench_map_watch"
display=${BENCH_DISPLAY:-}
if [ -z "$display" ]; then
    # A number no X server holds: its lock file is absent.
    while display=:$((90 + RANDOM % 100)); [ -e "/tmp/.X${display#:}-lock" ]; do :; done
fi
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
# A runtime folder of its own: the program's single-instance lock lives
# there, so another copy of it (or none set) cannot stop or slow its start.
mkdir -m 700 "$home/runtime"
export DISPLAY=$display QT_QPA_PLATFORM=xcb HOME=$home XDG_RUNTIME_DIR=$home/runtime
# Ready once its socket is there (a second at most, as before).
for ((i = 0; i < 100; i++)); do
    [ -S "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.01
done
sleep 0.2
# Timing windows on a server someone else runs would measure their display.
kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb could not start on $display" >&2; exit 1; }

# Seconds from start to the first mapped window of the process. A start
# that ends before its window shows (the X server refused it) is made again,
# up to three times in all.
mapped() {
    local start end pid tries
    for ((tries = 0; tries < 3; tries++)); do
        if [ -x "$watch" ]; then
            "$watch" "$@" && return 0
            continue
        fi
        start=$(date +%s.%N)
        "$@" >/dev/null 2>&1 &
        pid=$!
        # xdotool's own --sync looks only every half second.
        until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.002
        done
        end=$(date +%s.%N)
        if kill "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
            echo "$end - $start" | bc
            return 0
        fi
        wait "$pid" 2>/dev/null || true
    done
    echo "$1 never showed its window" >&2
    exit 1
}

# One unmeasured start of each fills the caches.
mapped "$program" >/dev/null
mapped "$anchor" >/dev/null
p=(); a=()
for ((i = 0; i < runs; i++)); do
    p+=("$(mapped "$program")")
    a+=("$(mapped "$anchor")")
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
pm=$(median "${p[@]}")
am=$(median "${a[@]}")
echo "program to main window mapped: median $pm s of $runs"
echo "minimal Qt program:            median $am s of $runs"
echo "ratio: $(echo "scale=2; $pm / $am" | bc)"
