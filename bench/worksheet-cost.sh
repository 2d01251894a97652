#!/usr/bin/env bash
# What making a worksheet costs: item 6 at beta = 0.5 through its eight diagrams, run headless
# with --dump and with --dump and --worksheet, 5 times each, interleaved; the median wall time of the whole
# process of each kind and their ratio, with the processor time beside them.
#
#   bench/worksheet-cost.sh [PROGRAM]        default build/orvelten (build it first)
#
# Target: the worksheet at most 3 times the run with --dump, in wall time. Then the memory: 200
# runs of item 6 in one sheet, the peak resident size of the whole process (GNU time) beside the
# same run without a sheet; the sheet streams its pages, so its own share stays small (it was
# 564 MB when the whole PDF was kept in memory). Target: under 64 MiB for the sheet's share.
# Exits 1 when a target is missed.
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
  read -r w t < <(time_run --dump "$work/out" --worksheet "$work/sheet.pdf"); sheet+=("$w"); sheet_cpu+=("$t")
done
d=$(median "${dump[@]}") s=$(median "${sheet[@]}")
dc=$(median "${dump_cpu[@]}") sc=$(median "${sheet_cpu[@]}")

awk -v d="$d" -v s="$s" -v dc="$dc" -v sc="$sc" 'BEGIN {
  if (d < 1) d = 1
  printf "                        wall time             processor time (all threads)\n"
  printf "item 6 with --dump      %7d ms               %7d ms\n", d, dc
  printf "with --worksheet too    %7d ms  %5.2f x     %7d ms  (at most 3 x in wall time)\n", s, s / d, sc
  exit (s > 3 * d) ? 1 : 0
}' || missed=1

# The peak of one run in KiB (GNU time's %M).
peak() { /usr/bin/time -f '%M' "$program" --headless --keys "$long" "$@" 2>&1 >/dev/null | tail -n 1; }
long=$(printf '6\\n0.5\\n        %.0s' $(seq 200))'\n\n'
plain=$(peak) sheet=$(peak --worksheet "$work/long.pdf")
awk -v p="$plain" -v s="$sheet" 'BEGIN {
  printf "200 runs of item 6      peak %7.1f MiB with the sheet, %7.1f MiB without: the sheet %5.1f MiB\n", s / 1024, p / 1024, (s - p) / 1024
  exit (s - p > 64 * 1024) ? 1 : 0
}' || missed=1
exit "${missed:-0}"
