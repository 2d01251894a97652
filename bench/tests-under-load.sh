#!/usr/bin/env bash
# The test command as a slow machine runs it: tools/build-and-test.sh pinned to two cores with
# taskset, a busy loop on each of them the whole time, ROUNDS times in a row (default 3). Stops at
# the first round that fails; prints how long each round took. The tests wait for events, never
# for time, so a loaded machine may slow them down but must not make them fail.
#
#   bench/tests-under-load.sh [ROUNDS]      ORVELT_LOAD_CORES picks the two cores (default 0,1)
#
# A round builds three trees on what is left of two cores: one took 1181 s (about 20 minutes) on
# two cores of a 15-core machine, the browser test skipped (no tests/web/node_modules).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-3}"
cores="${ORVELT_LOAD_CORES:-0,1}"
command -v taskset >/dev/null || { echo "taskset is missing (util-linux)" >&2; exit 1; }
busy=()
stop_load() { for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap stop_load EXIT
for core in ${cores//,/ }; do
  # The load itself: a loop that never sleeps, on purpose.
  taskset -c "$core" bash -c 'while :; do :; done' &
  busy+=($!)
done
for round in $(seq "$rounds"); do
  start=$SECONDS
  if ! ORVELT_JOBS=2 taskset -c "$cores" bash "$root/tools/build-and-test.sh"; then
    echo "tests-under-load: round $round failed after $((SECONDS - start)) s" >&2
    exit 1
  fi
  echo "tests-under-load: round $round passed in $((SECONDS - start)) s"
done
