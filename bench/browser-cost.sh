#!/usr/bin/env bash
# What the browser edition costs while item 7 animates, in one run beside what the same browser
# costs on a blank page and on the barest page whose canvas changes at the program's pace (what any
# such picture costs it), and what the native window costs animating the same item: CPU of all of
# Debian's chromium's processes together (headless, software drawing, a new empty profile, the
# page served by Python's web server on 127.0.0.1), and of the window and its X server (Xvfb).
# Then the page's pace with the CPU throttled 6 times (chromium's own throttling): the mean interval
# between the frames it presents, against the program's clock tick of 54.9 ms.
# Prints CPU as a percentage of one core. Speed is no test: run it by hand. On a shared machine the
# figures scatter: ROUNDS measures each CPU figure that many times and gives the median and spread.
# Usage: bench/browser-cost.sh [SECONDS] [ROUNDS] (default 30 and 1); builds the site in build-bench-web/ and the
# program in build-bench/ first (tools/install-web-deps.sh installs chromium and Emscripten).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test  # Xvfb and xdotool
seconds=${1:-30}
rounds=${2:-1}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
ORVELT_WEB_BUILD_DIR="$PWD/build-bench-web" tools/build-web.sh "$PWD/build-bench-web/site" >/dev/null
generator=()
[[ -f build-bench/CMakeCache.txt ]] || generator=(-G Ninja)
cmake -S . -B build-bench "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DORVELT_SDL=ON -DORVELT_TESTS=OFF \
  -DORVELT_WERROR=OFF -DORVELT_SANITIZE=OFF >/dev/null
cmake --build build-bench --target orvelten >/dev/null

work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# The browser: node drives chromium and measures it (bench/browser-cost.mjs prints its lines).
python3 -u -m http.server 0 --bind 127.0.0.1 --directory build-bench-web/site >"$work/server.out" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do grep -q 'port' "$work/server.out" 2>/dev/null && break; sleep 0.1; done
port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.out" | head -1)
node bench/browser-cost.mjs --chromium "$(command -v chromium)" --base "http://127.0.0.1:$port" --seconds "$seconds" \
  --work "$work" --rounds "$rounds"

# The native window at scale 2 (1280x960), muted, under an X server of its own.
Xvfb -displayfd 3 -screen 0 2000x1500x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
pids+=("$xvfb")
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -1 "$work/display")"
DISPLAY=$display SDL_VIDEODRIVER=x11 build-bench/orvelten --scale 2 --mute >/dev/null 2>&1 &
ours=$!
pids+=("$ours")
windows=$(DISPLAY=$display timeout 20 xdotool search --sync --pid "$ours")
keys() { DISPLAY=$display xdotool "$@"; }
keys windowfocus --sync "${windows%%$'\n'*}"
keys type --delay 30 7; keys key Return; sleep 0.5
keys type --delay 30 0.5; keys key Return; sleep 2
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
percent() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { printf "%.2f", (b - a) / 1e7 / t }'; }
for _ in $(seq "$rounds"); do
  a1=$(cpu_ns "$ours"); x1=$(cpu_ns "$xvfb"); sleep "$seconds"; a2=$(cpu_ns "$ours"); x2=$(cpu_ns "$xvfb")
  echo "  the native window animating item 7: $(percent "$a1" "$a2" "$seconds")   (its X server $(percent "$x1" "$x2" "$seconds"))"
done
