# What the window tests share, sourced by each: an X server and a window manager of their own, a
# session that nothing of the caller's reaches, the program's window with the focus, and waits
# for what the window shows and for the pauses in the program's trace.
#
#   window_session_begin TOOL...   skips (77) without a tool; makes $work; cleans up at exit
#   start_display WIDTHxHEIGHT     Xvfb on a free display, then openbox (full screen needs it)
#   start_window ARG...            the program ($program) with ARG, tracing to $work/trace; sets
#                                  $program_pid and $window, and gives the window the focus
#   shows PICTURE                  waits until the window shows PICTURE exactly
#   at_pause N                     waits until the trace has the line of pause N
#   moving                         waits until the window's picture changes (an animation runs)
#   still FILE                     waits until the picture stays the same (three shots in a row)
#                                  and keeps it in FILE
# Every wait has a deadline against a hang only, 30 s or more.

window_session_begin() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (tools/install-deps.sh --test installs it)"
      exit 77
    fi
  done
  work=$(mktemp -d)
  pids=()
  trap window_session_finish EXIT
  trap 'echo "failed: $BASH_COMMAND (line $LINENO)"' ERR
  # Nothing of the caller's session reaches the programs started here: no Wayland, a session bus
  # that is not there (so none is started for the display either), a runtime folder and home of
  # our own.
  unset WAYLAND_DISPLAY
  mkdir -m 700 "$work/runtime" "$work/home"
  export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
}

window_session_finish() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "screenshots and expected pictures kept in $work"; fi
}

start_display() {
  # An X server of our own on a free display, never the caller's.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -1 "$work/display")"
  # A window manager, which full screen needs, running before the window is made.
  openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
  [ -e "$work/wm-ready" ] || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }
}

start_window() {
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" "$@" --trace "$work/trace" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  local windows=
  for _ in $(seq 300); do
    windows=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null) && break
    sleep 0.2
  done
  [ -n "$windows" ] || { echo "the program's window did not appear"; cat "$work/program.log"; exit 1; }
  window=${windows%%$'\n'*}
  # The keys go to the window that has the focus: make sure it is this one.
  for _ in $(seq 300); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
    xdotool windowactivate "$window" 2>/dev/null || true
    sleep 0.1
  done
  [ "$(xdotool getwindowfocus)" = "$window" ] || { echo "the program's window did not get the focus"; exit 1; }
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

same_pictures() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }

moving() {
  import -window "$window" "$work/before.png"
  for _ in $(seq 300); do
    import -window "$window" "$work/after.png"
    same_pictures "$work/before.png" "$work/after.png" || return 0
    mv "$work/after.png" "$work/before.png"
  done
  echo "the window's picture never changed"
  return 1
}

still() {
  local same=0
  import -window "$window" "$work/before.png"
  for _ in $(seq 300); do
    import -window "$window" "$work/after.png"
    if same_pictures "$work/before.png" "$work/after.png"; then same=$((same + 1)); else same=0; fi
    mv "$work/after.png" "$work/before.png"
    [ "$same" -ge 2 ] && { cp "$work/before.png" "$1"; return 0; }
  done
  echo "the window's picture never came to rest"
  return 1
}
