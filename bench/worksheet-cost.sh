#!/usr/bin/env bash
# What making a worksheet costs: item 6 at beta = 0.5 through its eight diagrams, run headless
# with --dump and with --worksheet, 5 times each, interleaved; the median wall time of the whole
# process of each kind and their ratio, with the processor time beside them.
#
#   bench/worksheet-cost.sh [PROGRAM]        default build/orvelten (build it first)
#
# Target: the worksheet at most 3 times the run with --dump, in wall time. Exits 1 when it is
# missed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build/orvelten}"
keys='6\n0.5\n        \n\n'
runs=5
[[ -x "$program" ]] || { echo "worksheet-cost: no program at $program (build it first)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: its wall time and its processor time (user and system, all threads), in ms.
time_run() {
  local TIMEFORMAT='%3R %3U %3S' times
  rm -rf "$work/out" "$work/sheet.pdf"
  times=$({ time "$program" --headless --keys "$keys" "$@" >/dev/null; } 2>&1)
  read -r real user sys <<<"$times"
  echo "$(awk -v r="$real" 'BEGIN { printf "%d", r * 1000 }') $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%d", (u + s) * 1000 }')"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

dump=() sheet=() dump_cpu=() sheet_cpu=()
for ((i = 0; i < runs; ++i)); do
  read -r w t < <(time_run --dump "$work/out"); dump+=("$w"); dump_cpu+=("$t")
  read -r w t < <(time_run --worksheet "$work/sheet.pdf"); sheet+=("$w"); sheet_cpu+=("$t")
done
d=$(median "${dump[@]}") s=$(median "${sheet[@]}")
dc=$(median "${dump_cpu[@]}") sc=$(median "${sheet_cpu[@]}")

awk -v d="$d" -v s="$s" -v dc="$dc" -v sc="$sc" 'BEGIN {
  if (d < 1) d = 1
  printf "                        wall time             processor time (all threads)\n"
  printf "item 6 with --dump      %7d ms               %7d ms\n", d, dc
  printf "item 6 with --worksheet %7d ms  %5.2f x     %7d ms  (at most 3 x in wall time)\n", s, s / d, sc
  exit (s > 3 * d) ? 1 : 0
}'
