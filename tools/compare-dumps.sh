#!/usr/bin/env bash
# Proves that a change of the code left every screen as it was: dumps every item of every edition
# headless for a handful of velocities, then compares two such folders byte for byte.
#
#   tools/compare-dumps.sh dump BUILD_DIR OUT_DIR     # runs BUILD_DIR/orvelten, orveltnl, orveltde
#   tools/compare-dumps.sh compare DIR_A DIR_B        # status 0 when every file is the same
#
# Typical use: dump from a build of the old commit, dump again after the change, compare.
set -euo pipefail

usage() {
  sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

velocities=(0.1 0.3 0.5 -0.5 0.6 -0.6 0.9 -0.9 1.5)
spaces='                '  # more space-bar presses than any item waits for

# One run: NAME KEYS. The keys end while the program waits, so status 3 is the normal end.
run() {
  local program=$1 out=$2 name=$3 keys=$4 status=0
  mkdir -p "$out/$name"
  "$program" --headless --keys "$keys" --dump "$out/$name" >"$out/$name/stdout.txt" 2>&1 || status=$?
  echo "$status" >"$out/$name/status.txt"
  if [[ $status -ne 0 && $status -ne 3 ]]; then
    echo "compare-dumps: $name ended with status $status" >&2
    return 1
  fi
}

# COUNT shots, EVERY frames apart, then a press of the space bar; all that WAITS times. (A wait on
# the keyboard takes the shots still pending at once, so each animation gets its own.)
shots_between_waits() {
  local every=$1 count=$2 waits=$3 k w keys=''
  for ((w = 0; w < waits; w++)); do
    for ((k = 0; k < count; k++)); do keys+="{frames $every}{shot}"; done
    keys+=' '
  done
  echo "$keys"
}

dump_edition() {
  local program=$1 out=$2
  local item v a frames trail
  for item in 1 2 3 4; do
    run "$program" "$out" "item$item" "$item\\n$spaces"
  done
  for v in "${velocities[@]}"; do
    for item in 5 6 8 10; do
      run "$program" "$out" "item$item-v$v" "$item\\n$v\\n$spaces"
    done
    # The animations of items 5, 6, 8, 9 and 10 also in mid-course: a picture every few frames.
    for item in 5 6 8 10; do
      run "$program" "$out" "item$item-v$v-frames" "$item\\n$v\\n$(shots_between_waits 7 16 10)"
    done
    # Item 9: velocity, proper length and trail, then the animation to its end.
    for trail in 1 2 3 4; do
      run "$program" "$out" "item9-v$v-trail$trail" "9\\n$v\\n30\\n$trail\\n $spaces"
    done
    run "$program" "$out" "item9-v$v-frames" "9\\n$v\\n30\\n1\\n$(shots_between_waits 7 16 3)"
    # Item 7 takes only positive velocities: its two animations, each stopped after some frames.
    a=${v#-}
    for frames in 1 150 700; do
      run "$program" "$out" "item7-v$a-f$frames" \
        "7\\n$a\\n{frames $frames}{shot} 0\\n$a\\n{frames $frames}{shot} 0\\n"
    done
  done
}

case "${1:-}" in
  dump)
    [[ $# -eq 3 ]] || usage
    build=$2 out=$3
    rm -rf "$out"
    dump_edition "$build/orvelten" "$out/en" &
    english=$!
    dump_edition "$build/orveltde" "$out/de" &
    german=$!
    dump_edition "$build/orveltnl" "$out/nl" || status=$?
    wait "$english" || status=$?
    wait "$german" || status=$?
    [[ ${status:-0} -eq 0 ]] || exit 1
    echo "compare-dumps: $(find "$out" -type f | wc -l) files in $out"
    ;;
  compare)
    [[ $# -eq 3 ]] || usage
    if diff -rq "$2" "$3"; then
      echo "compare-dumps: $(find "$2" -type f | wc -l) files, all identical"
    else
      echo "compare-dumps: the dumps differ" >&2
      exit 1
    fi
    ;;
  *) usage ;;
esac
