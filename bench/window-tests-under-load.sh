#!/usr/bin/env bash
# The window tests wait for what the program says in its trace, never for a time: they must pass
# on a machine with no core to spare. Runs them ROUNDS times in a row (20 by default) while one
# busy loop per core runs beside them (four tests at a time), and stops at the first failure.
#
#   bench/window-tests-under-load.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=${1:?usage: bench/window-tests-under-load.sh BUILD_DIR [ROUNDS]}
rounds=${2:-20}
cores=$(nproc)

busy=()
stop_busy() { for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap stop_busy EXIT
for ((i = 0; i < cores; i++)); do
  (while :; do :; done) &
  busy+=($!)
done

for ((round = 1; round <= rounds; round++)); do
  start=$(date +%s)
  if ! ctest --test-dir "$build" -R 'window_|WindowedProgram' -j 4 --output-on-failure >"/tmp/window-under-load-$round.log" 2>&1; then
    echo "round $round of $rounds failed with $cores busy loops beside it: /tmp/window-under-load-$round.log"
    exit 1
  fi
  echo "round $round of $rounds passed in $(($(date +%s) - start)) s, $cores busy loops beside it"
done
echo "the window tests passed $rounds times in a row with one busy loop per core ($cores)"
