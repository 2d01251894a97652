#!/usr/bin/env bash
# Full screen on a 1024x768 projector: the picture enlarged 1.6 times, nearest neighbour, every
# device pixel the colour of the picture pixel under its centre (as ImageMagick's -sample takes
# it); with --sharp, 640x480 in the middle with black around it.
# Usage: window_fill_test.sh PATH_TO_ORVELTEN. Exit 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
. "$(dirname "$0")/window_session.sh"
window_session_begin Xvfb openbox xdotool import convert compare

"$program" --headless --keys '6\n0.5\n' --dump "$work/dump" >/dev/null || [ $? -eq 3 ]
convert "$work/dump/0001.png" -sample 1024x768 -type TrueColor "$work/filled-0001.png"
convert "$work/dump/0003.png" -sample 1024x768 -type TrueColor "$work/filled-0003.png"
convert "$work/dump/0001.png" -background black -gravity center -extent 1024x768 -type TrueColor "$work/sharp-0001.png"

start_display 1024x768
start_window --fullscreen
shows "$work/filled-0001.png"
xdotool type --delay 30 6; xdotool key Return
xdotool type --delay 30 0.5; xdotool key Return
shows "$work/filled-0003.png"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

start_window --fullscreen --sharp
shows "$work/sharp-0001.png"
echo "full screen fills the projector"
