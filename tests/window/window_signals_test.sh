#!/usr/bin/env bash
# The window ends with status 0 when it is told to stop, however it is told (SIGINT, SIGTERM,
# SIGHUP, a close request as a window manager sends it, Ctrl+C typed in it) and whatever it is doing: waiting
# at a prompt, animating, sounding a cue. A SIGINT that the shell set to be ignored (a background
# job's) stays ignored. On an X server of its own; skipped (77) without Xvfb, xdotool or ImageMagick.
# Each waits for an event (a line of the trace, a change in the window, the program's end) with a
# deadline only against a hang; how soon it ends is printed, and bench/stop-latency.sh makes a
# figure of it (ORVELT_STOP_TIMES=FILE collects the times there).
# Usage: window_signals_test.sh PROGRAM...
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null && command -v compare >/dev/null || {
  echo "Xvfb, xdotool or ImageMagick missing (tools/install-deps.sh --test installs them)"
  exit 77
}

work=$(mktemp -d)
xvfb=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 77; }
export DISPLAY=":$(head -1 "$work/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
# The window system's libraries leave allocations behind at exit; they are not the program's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

failures=0
now_ms() { date +%s%3N; }

# start PROGRAM [ignore-int]: the program in its window, its pid in program_pid and window in window;
# it writes its trace as it goes to $work/trace.
start() {
  rm -f "$work/trace"
  if [ "${2:-}" = ignore-int ]; then
    (trap '' INT; exec "$1" --scale 1 --trace "$work/trace") >"$work/err" 2>&1 &
  else
    # Without job control a background job starts with SIGINT ignored: restore the default first.
    python3 -c 'import os, signal, sys; signal.signal(signal.SIGINT, signal.SIG_DFL); os.execv(sys.argv[1], sys.argv[1:])' \
      "$1" --scale 1 --trace "$work/trace" >"$work/err" 2>&1 &
  fi
  program_pid=$!
  window=$(timeout 60 xdotool search --sync --pid "$program_pid" 2>/dev/null | head -1)
  xdotool windowfocus --sync "$window" 2>/dev/null
}
typed() { xdotool type --delay 20 "$1"; xdotool key Return; }

# traced LINE: waits until the program's trace has a line that begins with LINE (a pause's line is
# written once the wait has begun, so a key pressed then is the wait's).
traced() {
  for _ in $(seq 600); do
    grep -q "^$1" "$work/trace" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "FAIL: the trace never showed '$1'"; cat "$work/trace" 2>/dev/null
  return 1
}

# ended: waits for the program to end and gives its status; a deadline against a hang only: a
# minute, then the program is killed.
ended() {
  local status state
  for _ in $(seq 6000); do
    state=$(awk '{ print $3 }' "/proc/$program_pid/stat" 2>/dev/null || true)
    [ -z "$state" ] || [ "$state" = Z ] && break
    sleep 0.01
  done
  kill -KILL "$program_pid" 2>/dev/null
  wait "$program_pid"
  status=$?
  program_pid=
  return "$status"
}

# moving: waits until two pictures of the window in a row differ (an animation is running).
moving() {
  import -window "$window" "$work/before.png" 2>/dev/null
  for _ in $(seq 300); do
    import -window "$window" "$work/after.png" 2>/dev/null
    [ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" != 0 ] && return 0
    mv "$work/after.png" "$work/before.png"
  done
  echo "FAIL: the window never moved"
  return 1
}

# bring PLACE: menu (waiting for the choice), animation (item 7, beta 0.5), cue (the farewell).
bring() {
  case $1 in
    menu) traced "pause 0001 int" ;;
    # After the cue the animation runs until told.
    animation) traced "pause 0001 int"; typed 7; traced "pause 0002 number"; typed 0.5
      traced "cue l21o3cp21cp21dp21e t="; moving ;;
    # The farewell's line is written as it begins to sound, and it sounds for more than a second.
    cue) traced "pause 0001 int"; typed 0; traced "pause 0002 text"; xdotool key Return
      traced "cue l21o3cp21cp21dp21ep21l10d" ;;
  esac
}

# tell HOW: a signal's name, close or ctrl+c.
tell() {
  case $1 in
    close) python3 "$here/close_window.py" "$window" ;;
    ctrl+c) xdotool key ctrl+c ;;
    *) kill -s "$1" "$program_pid" ;;
  esac
}

# ends_at_once PROGRAM PLACE HOW
ends_at_once() {
  start "$1"
  bring "$2"
  if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL $1 $2 $3: ended before it was told"
    failures=$((failures + 1))
    return
  fi
  local t0 t1 status
  t0=$(now_ms)
  tell "$3"
  ended
  status=$?
  t1=$(now_ms)
  local took=$((t1 - t0))
  [ -n "${ORVELT_STOP_TIMES:-}" ] && echo "window $2 $3 $took" >>"$ORVELT_STOP_TIMES"
  if [ "$status" -ne 0 ]; then
    echo "FAIL $1 $2 $3: status $status after $took ms"; cat "$work/err"
    failures=$((failures + 1))
  else
    echo "ok   $(basename "$1") $2 $3: status 0 after $took ms"
  fi
}

# Every way and place with the first program; the others share the code, one case each.
for how in INT TERM HUP close ctrl+c; do
  ends_at_once "$1" menu "$how"
  ends_at_once "$1" animation "$how"
done
ends_at_once "$1" cue INT
ends_at_once "$1" cue TERM
for program in "${@:2}"; do
  ends_at_once "$program" animation INT
done

# An ignored SIGINT stays ignored (at the menu it is still in the process's mask of ignored
# signals, so the kernel drops it); SIGTERM still ends the program.
start "$1" ignore-int
bring menu
ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$program_pid/status")
kill -s INT "$program_pid"
if (( (16#$ignored >> 1) & 1 )); then
  kill -s TERM "$program_pid"
  ended
  status=$?
  if [ "$status" -eq 0 ]; then echo "ok   an ignored SIGINT stays ignored"
  else echo "FAIL ignored SIGINT: status $status after SIGTERM"; failures=$((failures + 1)); fi
else
  echo "FAIL the program no longer ignores SIGINT at the menu (SigIgn $ignored)"
  failures=$((failures + 1))
fi

# A --trace whose reader went away (`| head -1` on a FIFO): one line, and the lesson goes on.
mkfifo "$work/trace.fifo"
head -n 1 "$work/trace.fifo" >"$work/first-line" &
reader=$!
python3 -c 'import os, signal, sys; signal.signal(signal.SIGINT, signal.SIG_DFL); os.execv(sys.argv[1], sys.argv[1:])' \
  "$1" --scale 1 --trace "$work/trace.fifo" >"$work/err" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --pid "$program_pid" 2>/dev/null | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null
wait "$reader"
told=
for _ in $(seq 300); do
  grep -q "the trace stops, the lesson goes on" "$work/err" && { told=yes; break; }
  kill -0 "$program_pid" 2>/dev/null || break
  typed 1  # essay pages: each a cue and a pause line, written to the FIFO no one reads
  sleep 0.1
done
if [ -n "$told" ] && kill -0 "$program_pid" 2>/dev/null && [ "$(wc -l <"$work/err")" -eq 1 ]; then
  kill -s TERM "$program_pid"
  wait "$program_pid"
  status=$?
  if [ "$status" -eq 0 ]; then echo "ok   a trace whose reader went away stops with one line; the lesson went on"
  else echo "FAIL trace reader gone: status $status"; failures=$((failures + 1)); fi
else
  echo "FAIL trace reader gone: told '$told', running $(kill -0 "$program_pid" 2>/dev/null && echo yes || echo no)"
  cat "$work/err"
  failures=$((failures + 1))
  kill -KILL "$program_pid" 2>/dev/null
fi
program_pid=

# A --trace whose reader keeps the FIFO open but never reads: once the pipe is full the trace stops
# with one line, and the lesson goes on (the window's title follows it into an item). The reader
# fills the pipe itself first (its smallest size, one page), so the program's first line finds
# it full.
mkfifo "$work/stalled.fifo"
python3 - "$work/stalled.fifo" "$work/stalled.ready" <<'READER' &
import fcntl, os, signal, sys
F_SETPIPE_SZ, F_GETPIPE_SZ = 1031, 1032
reading = os.open(sys.argv[1], os.O_RDONLY | os.O_NONBLOCK)
filling = os.open(sys.argv[1], os.O_WRONLY)
fcntl.fcntl(filling, F_SETPIPE_SZ, 4096)
os.write(filling, b"x" * fcntl.fcntl(filling, F_GETPIPE_SZ))
os.close(filling)
open(sys.argv[2], "w").close()
signal.pause()  # holds the pipe open, and never reads
READER
reader=$!
for _ in $(seq 300); do [ -e "$work/stalled.ready" ] && break; sleep 0.1; done
python3 -c 'import os, signal, sys; signal.signal(signal.SIGINT, signal.SIG_DFL); os.execv(sys.argv[1], sys.argv[1:])' \
  "$1" --scale 1 --trace "$work/stalled.fifo" >"$work/err" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --pid "$program_pid" 2>/dev/null | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null
told=
for _ in $(seq 300); do
  grep -q "does not keep up; the trace stops, the lesson goes on" "$work/err" && { told=yes; break; }
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
went_on=
if [ -n "$told" ]; then
  typed 5
  for _ in $(seq 300); do
    [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == *" — "* ]] && { went_on=yes; break; }
    sleep 0.1
  done
fi
if [ -n "$went_on" ] && [ "$(wc -l <"$work/err")" -eq 1 ]; then
  kill -s TERM "$program_pid"
  wait "$program_pid"
  status=$?
  if [ "$status" -eq 0 ]; then echo "ok   a trace whose reader does not read stops with one line; the lesson went on"
  else echo "FAIL trace reader stalled: status $status"; failures=$((failures + 1)); fi
else
  echo "FAIL trace reader stalled: told '$told', went on '$went_on', title '$(xdotool getwindowname "$window" 2>/dev/null)'"
  cat "$work/err"
  failures=$((failures + 1))
  kill -KILL "$program_pid" 2>/dev/null
fi
kill "$reader" 2>/dev/null
program_pid=

[ "$failures" -eq 0 ]
