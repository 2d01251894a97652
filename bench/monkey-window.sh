#!/usr/bin/env bash
# The window monkey for minutes: round after round of 200 seeded random keys, Pause presses and
# clicks through every item, the menu reached after each within the hang deadline.
# Usage: bench/monkey-window.sh [ROUNDS] [SEED] (default 60 rounds, about ten minutes; seed 1);
# builds build/ first when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
rounds=${1:-60}
seed=${2:-1}
[ -x build/orvelten ] || { cmake -S . -B build -G Ninja && cmake --build build -j 4; }
start=$SECONDS
tests/window/window_monkey_test.sh build/orvelten "$rounds" "$seed"
echo "monkey: $rounds rounds of 200 events (seed $seed) in $((SECONDS - start)) s"
