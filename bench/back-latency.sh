#!/usr/bin/env bash
# How long Page Up takes to show the wait before, anywhere in a long lesson: a walk through every
# item of the English edition (bench/walk-en.keys, up to the menu before its exit), then back at
# every wait down to the first of the run. Each time is measured by the program itself, from the
# key press to the moment the wait shown again is complete (where the window presents it; what
# presenting costs, bench/window-cost.sh measures). Runs 3 times; prints the median and the longest
# of each run. Then the same after item 7's animation was left running for ten minutes (11000
# frames): going back past it plays those frames again.
#
#   bench/back-latency.sh [BUILD_DIR]     default build-test (configured with -DORVELT_TESTS=ON)
#
# Target: the longest at most 100 ms.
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
