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
for tool in Xvfb openbox xdotool import convert compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (tools/install-deps.sh --test installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
finish() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "screenshots and expected pictures kept in $work"; fi
}
trap finish EXIT
trap 'echo "failed: $BASH_COMMAND (line $LINENO)"' ERR

# Nothing of the caller's session reaches the programs started here: no Wayland, a session bus
# that is not there (so none is started for the display either), a runtime folder and home of our own.
unset WAYLAND_DISPLAY
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

# The dumps of the same keys: 0003, 0004 and 0005 are the pauses after the first three animations.
keys='6\n0.5\n'
"$program" --headless --keys "$keys  " --dump "$work/dump" >/dev/null || [ $? -eq 3 ]

# An X server of our own on a free display, never the caller's.
Xvfb -displayfd 3 -screen 0 2000x1500x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
# A window manager, which full screen needs, running before the window is made.
openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
[ -e "$work/wm-ready" ] || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --scale 2 --trace "$work/trace" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
windows=
for _ in $(seq 300); do
  windows=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null) && break
  sleep 0.2
done
[ -n "$windows" ] || { echo "the program's window did not appear"; cat "$work/program.log"; exit 1; }
window=${windows%%$'\n'*}
# The keys go to the window that has the focus: make sure it is this one.
for _ in $(seq 100); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
  xdotool windowactivate "$window" 2>/dev/null || true
  sleep 0.1
done
[ "$(xdotool getwindowfocus)" = "$window" ] || { echo "the program's window did not get the focus"; exit 1; }

# expected DUMP WIDTH HEIGHT SCALE LEFT TOP: the dump enlarged SCALE times at (LEFT, TOP) in a
# black window of WIDTH x HEIGHT.
expected() {
  convert -size "$2x$3" xc:black \( "$work/dump/$1.png" -scale "$(($4 * 100))%" \) \
    -geometry "$(printf '%+d%+d' "$5" "$6")" -composite -type TrueColor "$work/expected-$1-$2x$3.png"
}

# Waits until the window shows the expected picture (an animation runs for some seconds first).
shows() {
  local picture=$1 differing=unknown
  for _ in $(seq 150); do
    import -window "$window" "$work/shot.png"
    differing=$(compare -metric AE "$work/shot.png" "$picture" null: 2>&1 || true)
    [ "$differing" = 0 ] && return 0
    sleep 0.2
  done
  cp "$work/shot.png" "$work/failed-$(basename "$picture")"
  echo "the window does not show $(basename "$picture"): $differing pixels differ"
  return 1
}

type_keys() { xdotool type --delay 30 "$1"; }

# Waits until the program's trace shows pause N: its line is written once the wait has begun, after
# the pause's beep, so a key pressed then is the wait's (a space pressed during the beep is held, by
# design, and the wait would go on for the next).
at_pause() {
  for _ in $(seq 600); do
    grep -q "^pause $1 " "$work/trace" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the program's trace never showed pause $1"; cat "$work/trace" 2>/dev/null
  return 1
}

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
