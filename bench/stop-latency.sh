#!/usr/bin/env bash
# How soon the program answers a teacher (figures, no test: the tests check what happens, with a
# deadline only against a hang):
#   - start to menu: from starting the window to the menu waiting for its choice (the trace's
#     first pause line), under an X server of its own;
#   - stop on a signal, headless: SIGTERM in item 7's animation at scale 8 while its GIF is being
#     written, to the end of the process;
#   - the window told to stop: each way and place of tests/window/window_signals_test.sh (SIGINT,
#     SIGTERM, the close button's request, Ctrl+C; at the menu, in an animation, in a cue), from
#     the telling to the end of the process.
# Going back is bench/back-latency.sh. Each figure is the median and the longest of ROUNDS runs.
#
#   bench/stop-latency.sh [BUILD_DIR] [ROUNDS]     default build-test, 5 rounds
#
# Targets: start to menu under a second; every stop under a second.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-test}"
rounds="${2:-5}"
program="$build/orvelten"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }
for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/install-deps.sh --test installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
now_ms() { date +%s%3N; }

# summary NAME: the median and the longest of the numbers on standard input.
summary() {
  sort -n | awk -v name="$1" '{ v[NR] = $1 } END { printf "%-34s median %5d ms, longest %5d ms (%d runs)\n", name, v[int((NR + 1) / 2)], v[NR], NR }'
}

# waits_for FILE TEXT: polls FILE every 10 ms until it holds TEXT (60 s at most).
waits_for() {
  for _ in $(seq 6000); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.01; done
  echo "never saw '$2' in $1" >&2
  return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
waits_for "$work/display" .
export DISPLAY=":$(head -1 "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY

for _ in $(seq "$rounds"); do
  rm -f "$work/trace"
  t0=$(now_ms)
  "$program" --scale 1 --trace "$work/trace" >/dev/null 2>&1 &
  pid=$!
  waits_for "$work/trace" "^pause 0001 "
  echo $(($(now_ms) - t0)) >>"$work/start"
  kill -TERM "$pid"
  wait "$pid" || true
done
summary "start to menu (window)" <"$work/start"

for _ in $(seq "$rounds"); do
  rm -rf "$work/dump" "$work/live"
  "$program" --headless --keys '7\n0.5\n{frames 900000} \n' --animations --dump-scale 8 --dump "$work/dump" \
    --trace "$work/live" >/dev/null 2>&1 &
  pid=$!
  waits_for "$work/live" "^pause 0002 "
  until ls "$work/dump"/.orvelt-*.gif.part >/dev/null 2>&1; do sleep 0.01; done
  t0=$(now_ms)
  kill -TERM "$pid"
  wait "$pid" || true
  echo $(($(now_ms) - t0)) >>"$work/headless"
done
summary "stop on SIGTERM (headless, GIF)" <"$work/headless"

kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=
for _ in $(seq "$rounds"); do
  ORVELT_STOP_TIMES="$work/window" bash "$root/tests/window/window_signals_test.sh" "$program" >/dev/null ||
    echo "window_signals_test.sh failed in this round" >&2
done
awk '{ print $2 " " $3 }' "$work/window" | sort -u | while read -r place how; do
  awk -v p="$place" -v h="$how" '$2 == p && $3 == h { print $4 }' "$work/window" | summary "window stop: $how at $place"
done
