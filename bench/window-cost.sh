#!/usr/bin/env bash
# What the window costs while it animates, beside a plain SDL2 program that presents a 640x480
# streaming texture at the same scale and pace (reference_texture_window.cpp), each under its own
# Xvfb with Mesa's software GL and no GPU, measured over the same seconds; then what the window
# costs while it waits at a prompt. Prints CPU as a percentage of one core (all threads of the
# program, and separately the X server that shows it).
# Usage: bench/window-cost.sh [SECONDS] (default 20); builds the program in build-bench/ first.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test  # Xvfb and xdotool
# Mesa's software GL, which the reference's renderer draws with where there is no GPU.
if ! dpkg-query -W -f='${Status}' libgl1-mesa-dri 2>/dev/null | grep -q "install ok installed"; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq libgl1-mesa-dri
fi
seconds=${1:-20}
scale=2
# The program as a teacher gets it, in a build folder of the benchmark's own.
generator=()
[[ -f build-bench/CMakeCache.txt ]] || generator=(-G Ninja)
cmake -S . -B build-bench "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DORVELT_SDL=ON -DORVELT_TESTS=OFF \
  -DORVELT_WERROR=OFF -DORVELT_SANITIZE=OFF >/dev/null
cmake --build build-bench -j "${ORVELT_JOBS:-$(nproc)}" --target orvelten

work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

g++ -O2 -o "$work/reference" bench/reference_texture_window.cpp $(pkg-config --cflags --libs sdl2)

# start_xvfb NAME: an X server of its own on a free display; sets NAME_display and NAME_xvfb.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 2000x1500x24 -nolisten tcp -noreset 3>"$work/$1.display" 2>/dev/null &
  pids+=($!)
  printf -v "$1_xvfb" %s $!
  for _ in $(seq 100); do [ -s "$work/$1.display" ] && break; sleep 0.1; done
  printf -v "$1_display" %s ":$(head -1 "$work/$1.display")"
}

# CPU time in nanoseconds of every thread of a process so far.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
percent() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { printf "%.2f", (b - a) / 1e7 / t }'; }

start_xvfb ours
start_xvfb ref

# Muted, as the reference makes no sound (a second copy with SDL's dummy audio device shows
# what an open sound device adds while waiting: SDL's audio thread feeds it silence).
DISPLAY=$ours_display SDL_VIDEODRIVER=x11 build-bench/orvelten --scale "$scale" --mute >/dev/null 2>&1 &
ours=$!
pids+=("$ours")
DISPLAY=$ours_display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy build-bench/orvelten --scale "$scale" >/dev/null 2>&1 &
sounding=$!
pids+=("$sounding")
windows=$(DISPLAY=$ours_display timeout 20 xdotool search --sync --pid "$ours")
window=${windows%%$'\n'*}
DISPLAY=$ours_display timeout 20 xdotool search --sync --pid "$sounding" >/dev/null
keys() { DISPLAY=$ours_display xdotool "$@"; }
keys windowfocus --sync "$window"
# Item 7, time dilatation at beta = 0.5: its animation runs until the space bar.
keys type --delay 30 7; keys key Return; sleep 0.5
keys type --delay 30 0.5; keys key Return; sleep 2

DISPLAY=$ref_display SDL_VIDEODRIVER=x11 "$work/reference" "$scale" $((seconds + 2)) >"$work/reference.out" &
reference=$!
pids+=("$reference")
sleep 1

a1=$(cpu_ns "$ours"); b1=$(cpu_ns "$reference"); c1=$(cpu_ns "$ours_xvfb"); d1=$(cpu_ns "$ref_xvfb")
sleep "$seconds"
a2=$(cpu_ns "$ours"); b2=$(cpu_ns "$reference"); c2=$(cpu_ns "$ours_xvfb"); d2=$(cpu_ns "$ref_xvfb")
wait "$reference" || true

# The space bar ends the animation; the item waits at its velocity prompt.
keys key space; sleep 2
w1=$(cpu_ns "$ours"); s1=$(cpu_ns "$sounding"); sleep "$seconds"; w2=$(cpu_ns "$ours"); s2=$(cpu_ns "$sounding")

animating=$(percent "$a1" "$a2" "$seconds")
referenceCpu=$(percent "$b1" "$b2" "$seconds")
cat "$work/reference.out"
echo "window scale $scale (1280x960), $seconds s each, CPU in % of one core:"
echo "  ORVELT animating item 7:       $animating   (its X server $(percent "$c1" "$c2" "$seconds"))"
echo "  reference streaming texture:   $referenceCpu   (its X server $(percent "$d1" "$d2" "$seconds"))"
echo "  ORVELT waiting at a prompt:    $(percent "$w1" "$w2" "$seconds")"
echo "  the same at the menu, with an open (dummy) sound device: $(percent "$s1" "$s2" "$seconds")"
awk -v a="$animating" -v b="$referenceCpu" 'BEGIN { printf "  animating costs %.3f of the reference (target: at most 0.2)\n", a / b }'
