#!/usr/bin/env bash
# The window shows exactly the headless dump, enlarged: item 6 runs in a real window under its
# own Xvfb, and at the pauses after its animations a screenshot of the window is compared pixel
# for pixel with the dump of the same keys scaled by two, first in a window of 1280x960, then,
# after a resize to the odd size 1381x1001, with the picture at (50, 20) between black bars;
# in a window of 601x451, smaller than the picture, its middle at scale 1 from (-20, -15); last,
# F11 makes it fill the 2000x1500 screen (scale 3, at (40, 30)) and Alt+Enter brings it back.
# Usage: window_screenshot_test.sh PATH_TO_ORVELTEN. Exit 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
. "$(dirname "$0")/window_session.sh"
window_session_begin Xvfb openbox xdotool import convert compare

# The dumps of the same keys: 0003, 0004 and 0005 are the pauses after the first three animations.
keys='6\n0.5\n'
"$program" --headless --keys "$keys  " --dump "$work/dump" >/dev/null || [ $? -eq 3 ]

start_display 2000x1500
start_window --scale 2

# expected DUMP WIDTH HEIGHT SCALE LEFT TOP: the dump enlarged SCALE times at (LEFT, TOP) in a
# black window of WIDTH x HEIGHT.
expected() {
  convert -size "$2x$3" xc:black \( "$work/dump/$1.png" -scale "$(($4 * 100))%" \) \
    -geometry "$(printf '%+d%+d' "$5" "$6")" -composite -type TrueColor "$work/expected-$1-$2x$3.png"
}

type_keys() { xdotool type --delay 30 "$1"; }

expected 0003 1280 960 2 0 0
expected 0004 1280 960 2 0 0
expected 0004 1381 1001 2 50 20
expected 0005 1381 1001 2 50 20
expected 0005 601 451 1 -20 -15
expected 0005 2000 1500 3 40 30

at_pause 0001; type_keys 6; xdotool key Return
at_pause 0002; type_keys 0.5; xdotool key Return
at_pause 0003
shows "$work/expected-0003-1280x960.png"
xdotool key space
at_pause 0004
shows "$work/expected-0004-1280x960.png"
xdotool windowsize "$window" 1381 1001
shows "$work/expected-0004-1381x1001.png"
xdotool key space
at_pause 0005
shows "$work/expected-0005-1381x1001.png"
xdotool windowsize "$window" 601 451
shows "$work/expected-0005-601x451.png"
xdotool key F11
shows "$work/expected-0005-2000x1500.png"
xdotool key alt+Return
shows "$work/expected-0005-601x451.png"
echo "the window showed each pause as its dump: at 1280x960, letterboxed at 1381x1001, cut at 601x451," \
  "and full screen at 2000x1500 between F11 and Alt+Enter"
