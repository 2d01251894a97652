#!/usr/bin/env bash
# What dumping costs a headless run: a walk through every item of the English edition
# (bench/walk-en.keys: 74 pauses, 1978 frame delays), run without dumps, with --dump and with
# --dump --animations, 5 times each, interleaved; the median wall time of the whole process of
# each kind, the ratios to the run without dumps, and the milliseconds per picture and per GIF
# frame, with the processor time beside them (the pictures are compressed on other cores, so on a
# busy machine the wall time grows with the load). With python3 it also holds the pictures' size
# against zlib's smallest (level 9).
#
#   bench/dump-cost.sh [PROGRAM]        default build/orvelten (build it first)
#
# Targets: --dump at most 6 times the plain run, --animations at most 15 times, pictures at most
# 20% larger than at level 9.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build/orvelten}"
keys="$root/bench/walk-en.keys"
runs=5
[[ -x "$program" ]] || { echo "dump-cost: no program at $program (build it first)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: its wall time and its processor time (user and system, all threads), in ms.
# The walk confirms the exit, so a run ends with status 0.
time_run() {
  local TIMEFORMAT='%3R %3U %3S' times
  rm -rf "$work/out"
  times=$({ time "$program" --headless --keys-file "$keys" "$@" >/dev/null; } 2>&1)
  read -r real user sys <<<"$times"
  echo "$(awk -v r="$real" 'BEGIN { printf "%d", r * 1000 }') $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%d", (u + s) * 1000 }')"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

plain=() dump=() animations=() plain_cpu=() dump_cpu=() animations_cpu=()
for ((i = 0; i < runs; ++i)); do
  read -r w t < <(time_run); plain+=("$w"); plain_cpu+=("$t")
  read -r w t < <(time_run --dump "$work/out"); dump+=("$w"); dump_cpu+=("$t")
  read -r w t < <(time_run --dump "$work/out" --animations); animations+=("$w"); animations_cpu+=("$t")
done
p=$(median "${plain[@]}") d=$(median "${dump[@]}") a=$(median "${animations[@]}")
pc=$(median "${plain_cpu[@]}") dc=$(median "${dump_cpu[@]}") ac=$(median "${animations_cpu[@]}")

# The last run's dumps: pictures, and GIF frames (F + 1 for each GIF, F counted from the last wait).
pictures=$(grep -c '^pause ' "$work/out/trace.txt")
gif_frames=$(awk '/^pause /{ split($4, f, "="); frames += f[2]; if ($3 != "shot") { if (frames > 0) n += frames + 1; frames = 0 } }
                  END { print n + 0 }' "$work/out/trace.txt")
gifs=$(find "$work/out" -name '*.gif' | wc -l)

awk -v p="$p" -v d="$d" -v a="$a" -v pc="$pc" -v dc="$dc" -v ac="$ac" -v pictures="$pictures" -v frames="$gif_frames" -v gifs="$gifs" 'BEGIN {
  printf "                        wall time             processor time (all threads)\n"
  printf "walk without dumps      %7d ms               %7d ms\n", p, pc
  printf "with --dump             %7d ms  %5.2f x     %7d ms  (at most 6 x in wall time)\n", d, d / p, dc
  printf "with --animations       %7d ms  %5.2f x     %7d ms  (at most 15 x in wall time)\n", a, a / p, ac
  printf "per picture             %7.3f ms              %7.3f ms  (%d pictures)\n", (d - p) / pictures, (dc - pc) / pictures, pictures
  printf "per GIF frame           %7.3f ms              %7.3f ms  (%d frames in %d GIFs)\n", (a - d) / frames, (ac - dc) / frames, frames, gifs
}'

if command -v python3 >/dev/null; then
  python3 - "$work/out" <<'PY'
import glob, struct, sys, zlib
written = smallest = 0
for path in glob.glob(sys.argv[1] + "/*.png"):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    written += len(idat)
    smallest += len(zlib.compress(zlib.decompress(idat), 9))
print(f"picture data            {written / 1024:8.1f} KiB  {100 * (written / smallest - 1):+5.1f} % against level 9 (at most +20)")
PY
fi
