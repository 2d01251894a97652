#!/usr/bin/env bash
# A teacher walks a whole lesson plan in a real window with Page Down alone, and every screenshot
# equals the headless dump of the same plan and keys, enlarged twice; three Page Downs 50 ms apart
# go three steps on; the window's title tells the item, its screen and a freeze; the blank key
# blacks the picture out until the next key.
# Usage: window_lesson_test.sh PATH_TO_ORVELTEN. Exit 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
. "$(dirname "$0")/window_session.sh"
window_session_begin Xvfb openbox xdotool import convert compare

printf '5 0.5\n4\n' >"$work/plan.txt"
# Item 5: the menu, its velocity, three waits; item 4: the menu, two pages; the menu.
nexts=8
keys=
for _ in $(seq "$nexts"); do keys+='{pgdn}'; done
"$program" --headless --lesson "$work/plan.txt" --keys "$keys" --dump "$work/dump" >/dev/null || [ $? -eq 3 ]
last=$(grep -c '^pause ' "$work/dump/trace.txt")
[ "$last" -eq $((nexts + 1)) ] || { echo "the headless walk has $last pauses"; cat "$work/dump/trace.txt"; exit 1; }
for n in $(seq -f %04g 1 "$last"); do
  convert "$work/dump/$n.png" -scale 200% -type TrueColor "$work/expected-$n.png"
done

start_display 2000x1500
start_window --scale 2 --lesson "$work/plan.txt"

title_is() {
  local seen=
  for _ in $(seq 50); do
    seen=$(xdotool getwindowname "$window")
    [ "$seen" = "$1" ] && return 0
    sleep 0.1
  done
  echo "the window's title is '$seen', not '$1'"
  return 1
}

at_pause 0001
shows "$work/expected-0001.png"
title_is "ORVELT (English)"
xdotool key Next
at_pause 0002
shows "$work/expected-0002.png"
xdotool key Next
at_pause 0003
shows "$work/expected-0003.png"
title_is "ORVELT (English) — 5 · 1/3"
# Frozen in the next animation: the title says so; the blank key blacks the picture out, the next
# key brings it back, still frozen; let go, the animation ends at its wait.
xdotool key Next Pause
title_is "ORVELT (English) — 5 · 1/3 — frozen"
convert -size 1280x960 xc:black -type TrueColor "$work/black.png"
xdotool key b
shows "$work/black.png"
xdotool key x
title_is "ORVELT (English) — 5 · 1/3 — frozen"
xdotool key Pause
at_pause 0004
shows "$work/expected-0004.png"
title_is "ORVELT (English) — 5 · 2/3"
# Three presses 50 ms apart: on from the wait, the animation ended, on from the last wait.
xdotool key --delay 50 Next Next Next
at_pause 0006
shows "$work/expected-0006.png"
title_is "ORVELT (English)"
for n in $(seq 7 "$last"); do
  xdotool key Next
  at_pause "$(printf %04d "$n")"
  shows "$work/expected-$(printf %04d "$n").png"
done
title_is "ORVELT (English)"
grep -c '^pause ' "$work/trace" | grep -qx "$last" || { echo "the window made other pauses"; cat "$work/trace"; exit 1; }
echo "the plan walked with Page Down alone"
