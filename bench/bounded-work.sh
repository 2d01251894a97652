#!/usr/bin/env bash
# How long the worst key scripts take, headless: long stretches of rounds or passes and then going
# back over them again and again, long animations, Next after Back, the menu and Escape; and the
# memory of 200 runs of item 6 in one sheet. Each script is built to a size (default 8 KiB, a
# sixteenth of the key script's cap of 128 KiB, and a sixteenth of the 4,000,000 frames the
# {frames N} of a script may add up to) and timed; beside its time, the time at the caps, scaled
# by its bytes and frames (going back costs about the same anywhere, so the time grows with the
# script; run with --full to build and time every script at the caps themselves).
#
#   bench/bounded-work.sh [--full] [BUILD_DIR]     default build-test
#
# Targets: every script at the caps within 60 s; the 200 runs under 64 MiB (91.6 MiB before
# going back kept its screens packed).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
full=0
if [[ "${1:-}" == --full ]]; then full=1; shift; fi
build="${1:-$root/build-test}"
program="$build/orvelten"
[[ -x "$program" ]] || { echo "bounded-work: no program at $program (build it first)" >&2; exit 1; }
cap=$((128 << 10)) frames_cap=4000000
if ((full)); then size=$cap frames=$frames_cap; else size=$((cap / 16)) frames=$((frames_cap / 16)); fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Appends `piece` to the script file until it holds `until` bytes (the piece's bytes as typed).
fill() {
  local file=$1 piece=$2 until=$3
  local have; have=$(stat -c %s "$file")
  local n=$(( (until - have) / ${#piece} ))
  ((n > 0)) || return 0
  local chunk="" k
  for ((k = 0; k < 256 && k < n; ++k)); do chunk+="$piece"; done
  while ((n >= 256)); do printf '%s' "$chunk" >>"$file"; n=$((n - 256)); done
  for ((k = 0; k < n; ++k)); do printf '%s' "$piece" >>"$file"; done
}

over=0
run() {
  local name=$1 file=$2 script_frames=${3:-0}
  shift $(($# < 3 ? $# : 3))  # what is left: options for the run (a sheet)
  local bytes; bytes=$(stat -c %s "$file")
  local start end
  start=$(date +%s%N)
  "$program" --headless --keys-file "$file" "$@" >/dev/null 2>"$work/err" || true
  end=$(date +%s%N)
  awk -v n="$name" -v b="$bytes" -v f="$script_frames" -v t="$(( (end - start) / 1000000 ))" -v cap="$cap" -v fc="$frames_cap" \
    'BEGIN {
      s = b / cap; if (f > 0 && f / fc > s) s = f / fc
      at = (s > 0) ? t / 1000 / s : 0
      printf "%-44s %8d bytes %9d frames %8.2f s   at the caps ~%6.1f s\n", n, b, f, t / 1000, at
      exit (at > 60) ? 1 : 0
    }' || over=1
}

# Item 9, round after round, then back over them; then the same with Next after each back.
: >"$work/s"; printf '9\\n' >>"$work/s"; fill "$work/s" '0.5\n  60\n3\n ' $((size / 2)); fill "$work/s" '{pgup}' "$size"
run "item 9: rounds, then back over them" "$work/s"
run "the same, with a worksheet" "$work/s" 0 --worksheet "$work/sheet.pdf"
: >"$work/s"; printf '9\\n' >>"$work/s"; fill "$work/s" '0.5\n  60\n3\n ' $((size / 2)); fill "$work/s" '{pgup}{pgdn}' "$size"
run "item 9: rounds, then back and next" "$work/s"
# Items 5, 6, 8 and 10 to their last wait, then back and next there, and back to the first wait.
for item in "5 3" "6 8" "8 13" "10 11"; do
  read -r n waits <<<"$item"
  : >"$work/s"; printf '%s\\n0.5\\n%*s' "$n" "$waits" '' >>"$work/s"; fill "$work/s" '{pgup}{pgdn}' "$size"
  run "item $n: back and next at its last wait" "$work/s"
  : >"$work/s"; printf '%s\\n0.5\\n%*s' "$n" "$waits" '' >>"$work/s"
  fill "$work/s" "$(printf '{pgup}%.0s' $(seq "$waits"))$(printf ' %.0s' $(seq "$waits"))" "$size"
  run "item $n: back to its first wait and on again" "$work/s"
done
# Item 7's animations as long as the frames allow, then back and next over them.
rounds=10
: >"$work/s"; printf '7\\n' >>"$work/s"
for ((k = 0; k < rounds; ++k)); do printf '0.5\\n{frames %d} ' $((frames / rounds)) >>"$work/s"; done
fill "$work/s" '{pgup}{pgdn}' "$size"
run "item 7: long animations, then back and next" "$work/s" "$frames"
: >"$work/s"; printf '7\\n' >>"$work/s"
for ((k = 0; k < rounds; ++k)); do printf '0.5\\n{frames %d} ' $((frames / rounds)) >>"$work/s"; done
fill "$work/s" '{pgup}' "$size"
run "item 7: long animations, then back over them" "$work/s" "$frames"
# Passes of the main loop: the menu again and again, an essay left by Escape, and back over them.
: >"$work/s"; fill "$work/s" '99\n' $((size / 2)); fill "$work/s" '{pgup}' "$size"
run "the menu again and again, then back" "$work/s"
: >"$work/s"; fill "$work/s" '1\n\e' $((size / 2)); fill "$work/s" '{pgup}' "$size"
run "an essay left by Escape, then back" "$work/s"
# Forward only: the items that draw the most for each byte of the script.
: >"$work/s"; printf '9\\n' >>"$work/s"; fill "$work/s" '0.5\n  60\n3\n ' "$size"
run "item 9: rounds only" "$work/s"
: >"$work/s"; fill "$work/s" '8\n0.5\n             ' "$size"
run "item 8: passes only" "$work/s"
: >"$work/s"; fill "$work/s" '6\n0.5\n        ' "$size"
run "item 6: passes only" "$work/s"

# The memory: 200 runs of item 6 in one sheet, at one velocity and at 200 velocities.
peak() { /usr/bin/time -f '%M' "$program" --headless --keys "$1" --worksheet "$work/sheet.pdf" 2>&1 >/dev/null | tail -n 1; }
same=$(printf '6\\n0.5\\n        %.0s' $(seq 200))'\n\n'
distinct=""
for k in $(seq 200); do distinct+="6\\n0.$(printf '%03d' "$k")\\n        "; done
distinct+='\n\n'
for kind in same distinct; do
  p=$(peak "${!kind}")
  awk -v p="$p" -v k="$kind" 'BEGIN {
    printf "200 runs of item 6 in one sheet (%-8s velocity): peak %6.1f MiB (before: 91.6 MiB; target under 64)\n", k, p / 1024
    exit (p > 64 * 1024) ? 1 : 0
  }' || over=1
done
exit "$over"
