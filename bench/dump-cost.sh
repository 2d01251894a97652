#!/usr/bin/env bash
# What dumping costs a headless run: a walk through every item of the English edition
# (bench/walk-en.keys: 74 pauses, 1978 frame delays), run without dumps, with --dump and with
# --dump --animations, 5 times each, interleaved; the median wall time of the whole process of
# each kind, the ratios to the run without dumps, and the milliseconds per picture and per GIF
# frame. With python3 it also holds the pictures' size against zlib's smallest (level 9).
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

# Wall time of one run in microseconds; a run ends with status 0 (the walk confirms the exit).
time_run() {
  local start end
  rm -rf "$work/out"
  start=$EPOCHREALTIME
  "$program" --headless --keys-file "$keys" "$@" >/dev/null
  end=$EPOCHREALTIME
  echo $(( ${end/./} - ${start/./} ))
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

plain=() dump=() animations=()
for ((i = 0; i < runs; ++i)); do
  plain+=("$(time_run)")
  dump+=("$(time_run --dump "$work/out")")
  animations+=("$(time_run --dump "$work/out" --animations)")
done
p=$(median "${plain[@]}") d=$(median "${dump[@]}") a=$(median "${animations[@]}")

# The last run's dumps: pictures, and GIF frames (F + 1 for each GIF, F counted from the last wait).
pictures=$(grep -c '^pause ' "$work/out/trace.txt")
gif_frames=$(awk '/^pause /{ split($4, f, "="); frames += f[2]; if ($3 != "shot") { if (frames > 0) n += frames + 1; frames = 0 } }
                  END { print n + 0 }' "$work/out/trace.txt")
gifs=$(find "$work/out" -name '*.gif' | wc -l)

awk -v p="$p" -v d="$d" -v a="$a" -v pictures="$pictures" -v frames="$gif_frames" -v gifs="$gifs" 'BEGIN {
  printf "walk without dumps      %8.1f ms\n", p / 1000
  printf "with --dump             %8.1f ms   %5.2f x (at most 6)\n", d / 1000, d / p
  printf "with --animations       %8.1f ms   %5.2f x (at most 15)\n", a / 1000, a / p
  printf "per picture             %8.3f ms   (%d pictures)\n", (d - p) / 1000 / pictures, pictures
  printf "per GIF frame           %8.3f ms   (%d frames in %d GIFs)\n", (a - d) / 1000 / frames, frames, gifs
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
