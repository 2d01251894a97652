#!/usr/bin/env bash
# A teacher steers item 6 in a real window under its own Xvfb, and each screenshot equals the
# headless dump of the same keys, enlarged twice: Page Down goes on, Page Up goes back, a click
# goes on (but the one that only gives the window the focus), Alt alone is no key press, the Pause
# key at a wait does nothing and in a running animation holds it (the picture comes to rest short
# of the end, stays so a second later, and the trace has no next pause) until it is pressed again,
# Escape leaves for the menu. The pointer, which screenshots leave out, is read through XFixes:
# shown when it moves, hidden once it stops, and hidden in full screen. The window carries the
# program's 48x48 icon. Every wait is for an event (a picture, a trace line, the pointer), with a
# deadline against a hang only; the few sleeps wait for something not to happen.
# Usage: window_steering_test.sh PATH_TO_ORVELTEN PATH_TO_POINTER_PROBE. Exit 77 (skipped) when a
# tool is missing.
set -euo pipefail
program=$1
probe=$2
. "$(dirname "$0")/window_session.sh"
window_session_begin Xvfb openbox xdotool import convert compare

# The dumps of the same keys: 0003 and 0004 the waits after the first two animations, 0005 the
# first again after Page Up, 0006 the second after a click, 0007 the menu after Escape.
"$program" --headless --keys '6\n0.5\n{pgdn}{pgup}{click}\e' --dump "$work/dump" >/dev/null || [ $? -eq 3 ]
"$program" --headless --keys '1\n ' --dump "$work/pages" >/dev/null || [ $? -eq 3 ]
for pair in 0003:0005 0004:0006; do
  cmp -s "$work/dump/${pair%:*}.png" "$work/dump/${pair#*:}.png" || { echo "the dump after back differs"; exit 1; }
done

start_display 2000x1500
start_window --scale 2

expected() {
  convert "$work/${2:-dump}/$1.png" -scale 200% -type TrueColor "$work/expected-${2:-dump}-$1.png"
}
# pointer_is STATE WHY: waits until the pointer is in STATE (a deadline of 30 s against a hang).
pointer_is() {
  local seen=
  for _ in $(seq 300); do
    seen=$("$probe" pointer)
    [ "$seen" = "$1" ] && return 0
    sleep 0.1
  done
  echo "the pointer is $seen, not $1 ($2)"
  return 1
}

for dump in 0003 0004 0007; do expected "$dump"; done
expected 0002 pages
expected 0003 pages

xdotool type --delay 30 6; xdotool key Return
xdotool type --delay 30 0.5; xdotool key Return
shows "$work/expected-dump-0003.png"
# The Pause key at a wait does nothing.
xdotool key Pause
sleep 0.5  # a wait for nothing to happen: the window would change if Pause ended the wait
shows "$work/expected-dump-0003.png"
xdotool key Next
shows "$work/expected-dump-0004.png"
xdotool key Prior
shows "$work/expected-dump-0003.png"
xdotool mousemove --window "$window" 640 480 click 1
shows "$work/expected-dump-0004.png"

# The pointer shows while it moves and hides once it has stopped (after two seconds: how soon is
# no test's business).
xdotool mousemove --window "$window" 700 500
pointer_is shown "just moved"
pointer_is hidden "not moved since"

# Frozen in the middle of an animation: nothing moves, and let go it ends as it would have.
xdotool key Prior
shows "$work/expected-dump-0003.png"
at_pause 0007  # a space during the wait's beep would stay in the buffer until the next key
xdotool key space
moving
xdotool key Pause
# Frozen: the picture comes to rest before the animation's end, and the trace has no next pause.
still "$work/frozen-1.png"
[ "$(compare -metric AE "$work/frozen-1.png" "$work/expected-dump-0004.png" null: 2>&1 || true)" != 0 ] ||
  { echo "the animation ran to its end: the Pause key did not freeze it"; exit 1; }
sleep 1  # a wait for nothing to happen: a frozen animation stays as it is
import -window "$window" "$work/frozen-2.png"
[ "$(compare -metric AE "$work/frozen-1.png" "$work/frozen-2.png" null: 2>&1 || true)" = 0 ] ||
  { echo "the frozen animation moved"; exit 1; }
! grep -q "^pause 0008 " "$work/trace" || { echo "the frozen animation ended"; exit 1; }
xdotool key Pause
at_pause 0008
shows "$work/expected-dump-0004.png"

# The click that only gives the window the focus does nothing else.
display -title orvelt-focus-thief -size 200x200 xc:gray &
viewer=$!
pids+=("$viewer")
viewer_window=
for _ in $(seq 300); do
  viewer_window=$(xdotool search --onlyvisible --name orvelt-focus-thief 2>/dev/null | head -1) && [ -n "$viewer_window" ] && break
  sleep 0.1
done
[ -n "$viewer_window" ] || { echo "the second window did not appear"; exit 1; }
for _ in $(seq 300); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$viewer_window" ] && break
  xdotool windowactivate "$viewer_window" 2>/dev/null || true
  sleep 0.1
done
[ "$(xdotool getwindowfocus)" = "$viewer_window" ] || { echo "the second window did not get the focus"; exit 1; }
xdotool mousemove --window "$window" 640 480 click 1
for _ in $(seq 300); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break; sleep 0.1; done
[ "$(xdotool getwindowfocus)" = "$window" ] || { echo "the click did not give the window the focus"; exit 1; }
sleep 1  # a wait for nothing to happen: the window would change if the click went on
shows "$work/expected-dump-0004.png"
kill "$viewer"
xdotool key Escape
shows "$work/expected-dump-0007.png"

# Alt alone is no key press, Shift is: a space typed during the first page's tone stays in the
# buffer, Alt does not let it out, Shift does.
xdotool key 1 Return space
at_pause 0010  # the first page waits, its tone over
xdotool key alt
sleep 1  # a wait for nothing to happen: the window would change if Alt let the space out
shows "$work/expected-pages-0002.png"
! grep -q "^pause 0011 " "$work/trace" || { echo "Alt let the space out"; exit 1; }
xdotool key shift
shows "$work/expected-pages-0003.png"
xdotool key Escape
shows "$work/expected-dump-0007.png"

# Each Page Up showed a wait again, and the window's trace says so.
backs=$(grep -c '^back ' "$work/trace" || true)
[ "$backs" = 2 ] || { echo "the trace has $backs lines 'back', not 2"; cat "$work/trace"; exit 1; }

icon=$("$probe" icon "$window")
[ "$icon" = 48x48 ] || { echo "the window's icon is $icon, not 48x48"; exit 1; }

# In full screen the pointer hides over the picture at once.
xdotool mousemove --window "$window" 600 400
pointer_is shown "moved in the window"
xdotool key F11
pointer_is hidden "in full screen"
echo "Page Down, Page Up, a click, Pause and Escape in the window each showed the dump; the pointer" \
  "hid after two seconds and at once in full screen; the window has its icon"
