#!/usr/bin/env bash
# Item 7 in the window for a long while, under an X server of its own: the time-dilation animation
# runs, and every half minute the space bar ends it and a new velocity starts it again (prompt, cues,
# animation). Reports the program's resident memory at the start and at the end, with samples
# between; it must stay flat. Fails when it grew by more than TOLERANCE_KB (default 2048).
# Usage: bench/soak-window.sh [SECONDS] (default 600); builds build/ first when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
seconds=${1:-600}
tolerance_kb=${TOLERANCE_KB:-2048}
[ -x build/orvelten ] || { cmake -S . -B build -G Ninja && cmake --build build -j "${ORVELT_JOBS:-$(nproc)}"; }

work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy build/orvelten --scale 1 >/dev/null 2>&1 &
program=$!
pids+=("$program")
window=$(timeout 20 xdotool search --sync --pid "$program" | head -1)
xdotool windowfocus --sync "$window"
typed() { xdotool type --delay 30 "$1"; xdotool key Return; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' /proc/"$program"/status; }
# CPU seconds so far (user and system): shows that the animation ran.
cpu_s() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%.1f", ($14 + $15) / hz }' /proc/"$program"/stat; }

# Item 7, beta 0.5; a first round to settle, then the count starts.
sleep 1; typed 7; sleep 1; typed 0.5; sleep 20
start=$(rss_kb)
echo "start: ${start} kB resident"
betas=(0.6 0.3 0.9 0.5)
elapsed=0 round=0
while ((elapsed < seconds)); do
  step=$((seconds - elapsed < 30 ? seconds - elapsed : 30))
  sleep "$step"
  elapsed=$((elapsed + step))
  kill -0 "$program" 2>/dev/null || { echo "the program ended on its own" >&2; exit 1; }
  echo "  after ${elapsed} s: $(rss_kb) kB, $(cpu_s) s of CPU so far"
  # The space bar brings the introduction back; a new velocity starts the animation again.
  xdotool key space; sleep 1
  typed "${betas[round++ % ${#betas[@]}]}"
done
end=$(rss_kb)
echo "end:   ${end} kB resident after ${seconds} s ($((end - start)) kB more)"
if ((end - start > tolerance_kb)); then
  echo "resident memory grew by more than ${tolerance_kb} kB" >&2
  exit 1
fi
echo "flat (within ${tolerance_kb} kB)"
