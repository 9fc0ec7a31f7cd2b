#!/usr/bin/env bash
# Measures how fast Velmor's main window appears, against the floor of any Qt 6 Widgets program:
# a bare window with a menu, a status bar and a 300-item tree (bench/startup/qt-floor). Both are
# built for release and started in turn on a virtual X display, PAIRS times each (21 unless
# given); bench/startup/time-to-window.c times each start from exec to the first mapped window
# and reads the program's peak memory. Prints the medians and the ratios Velmor / floor, with the
# load average, which should be near 0: on a busy machine the times spread.
#   scripts/bench-startup.sh [PAIRS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
pairs="${1:-21}"
build="$root/build-release"
work="$build/bench-startup"

"$root/scripts/install-deps.sh" xvfb

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMOR_BUILD_TESTS=OFF \
  -DVELMOR_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target velmor velmor-cli
cmake -S "$root/bench/startup/qt-floor" -B "$work/qt-floor" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/qt-floor"
cc -O2 -o "$work/time-to-window" "$root/bench/startup/time-to-window.c" -lX11

# A program folder of its own, holding the default file as after the first start's question, so
# that every timed start shows the main window; a private runtime folder for the lock.
home="$(mktemp -d)"
runtime="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$home" "$runtime"
}
trap cleanup EXIT
"$build/cli/velmor-cli" default --product 62A -o "$home/default62A.vlm"

display=95
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

velmor=("$build/app/velmor")
floor=("$work/qt-floor/qt_floor")
timed() {  # program and arguments; prints "<ms> <peak KiB>"
  (cd "$home" && DISPLAY=":$display" VELMOR_HOME="$home" XDG_RUNTIME_DIR="$runtime" "$work/time-to-window" "$@")
}

# One start of each first, untimed: it writes Velmor.ini and brings the files into the page cache.
timed "${velmor[@]}" >/dev/null
timed "${floor[@]}" >/dev/null
results="$work/results.txt"
: >"$results"
# The two take turns going first, so that neither always follows the other's end.
for pair in $(seq "$pairs"); do
  if ((pair % 2)); then
    echo "velmor $(timed "${velmor[@]}")" >>"$results"
    echo "floor $(timed "${floor[@]}")" >>"$results"
  else
    echo "floor $(timed "${floor[@]}")" >>"$results"
    echo "velmor $(timed "${velmor[@]}")" >>"$results"
  fi
done

median() {  # program, column (2 time, 3 memory)
  awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$results" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
velmor_ms="$(median velmor 2)"
floor_ms="$(median floor 2)"
velmor_kib="$(median velmor 3)"
floor_kib="$(median floor 3)"
awk -v vt="$velmor_ms" -v ft="$floor_ms" -v vm="$velmor_kib" -v fm="$floor_kib" -v n="$pairs" \
  -v load="$(cut -d ' ' -f 1-3 /proc/loadavg)" 'BEGIN {
    printf "%-8s %8.1f ms %8.1f MiB\n", "velmor", vt, vm / 1024
    printf "%-8s %8.1f ms %8.1f MiB\n", "qt-floor", ft, fm / 1024
    printf "%-8s %8.2f x  %8.2f x    (medians of %d pairs; load average %s)\n", "ratio", vt / ft, vm / fm, n, load
  }'
