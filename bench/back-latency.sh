#!/usr/bin/env bash
# How long Page Up takes to show the wait before, anywhere in a long lesson: a walk through every
# item of the English edition (bench/walk-en.keys, up to the menu before its exit), then back at
# every wait down to the first of the run. Each time is measured by the program itself, from the
# key press to the moment the wait shown again is complete (where the window presents it; what
# presenting costs, bench/window-cost.sh measures). Runs 3 times; prints the median and the longest
# of each run. Then the same after item 7's animation was left running for ten minutes (11000
# frames), and after an hour of it (a restart point near its end spares playing it again from its
# start); and the memory that 2000 passes of the menu keep for going back.
#
#   bench/back-latency.sh [BUILD_DIR]     default build-test (configured with -DORVELT_TESTS=ON)
#
# Targets: the longest back at most 100 ms; at most 64 MiB more after 2000 passes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-test}"
cmake --build "$build" -j "${ORVELT_JOBS:-$(nproc)}" --target orvelt_back_latency >/dev/null
for run in 1 2 3; do
  echo "walk, run $run: $("$build/bench/orvelt_back_latency" "$root/bench/walk-en.keys" | tail -1)"
done
long="$(mktemp)"
trap 'rm -f "$long"' EXIT
printf '%s' '7\n0.5\n{frames 11000} 0\n0\n0\n\n' >"$long"
for run in 1 2 3; do
  echo "item 7 for ten minutes, run $run: $("$build/bench/orvelt_back_latency" "$long" | tail -1)"
done
# An hour of item 7's first animation (65,520 frames), then its second part, the menu, and 20
# backs and nexts past them: going back starts from a restart point near the animation's end.
keys='7\n0.5\n{frames 65520} 0\n0.6\n{frames 100} 0\n'
for _ in $(seq 20); do keys+='{pgup}{pgdn}'; done
printf '%s' "$keys" >"$long"
for run in 1 2 3; do
  echo "item 7 for an hour, 20 backs, run $run: $("$build/bench/orvelt_back_latency" "$long" | tail -1)"
done
# What going back keeps: the peak memory of 2000 passes of the menu (99, no item) against one.
peak() {
  local keys=$1
  { /usr/bin/time -f %M "$build/orvelten" --headless --keys "$keys" 2>&1 >/dev/null || true; } | tail -1
}
one=$(peak '99\n')
many=$(peak "$(for _ in $(seq 2000); do printf '99\\n'; done)")
echo "memory: peak $one KiB after 1 pass, $many KiB after 2000 passes: $(( (many - one) / 1024 )) MiB more (at most 64)"
