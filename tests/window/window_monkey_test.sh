#!/usr/bin/env bash
# A monkey at the window: a seeded random sequence of keys, the Pause key and clicks, through every
# item, under an X server of its own. Every ROUND events a fixed way back reaches the menu from
# whatever state the monkey left (a space wait, a prompt, an animation frozen or not, a cue), and
# the menu's pause line must come within the hang deadline: a window that stays frozen fails.
# A confirmed exit (Enter alone at the exit question) ends the program with status 0; it is
# started again. Anything else that ends it fails.
# Usage: window_monkey_test.sh PROGRAM [ROUNDS] [SEED] [ROUND]  (defaults 10, 1, 200): each round
# begins at the menu with the next item; the suite runs three rounds (items 10, 6 and 7, about
# 20 s; seed 2 there held the window before the key buffer made room for Pause), bench/monkey-window.sh every item round after round for minutes.
set -euo pipefail
program=$1
rounds=${2:-10}
seed=${3:-1}
round_events=${4:-200}
hang_deadline=90  # seconds for the way back to the menu
. "$(dirname "$0")/window_session.sh"
window_session_begin Xvfb openbox xdotool

start_display 1400x1100
RANDOM=$seed

menu_cue="cue l21o3ep21ep21fp21g"
starts=0
begin() {
  : >"$work/trace"
  start_window --scale 1 --mute
  starts=$((starts + 1))
}
trace_lines() { wc -l <"$work/trace"; }
last_line() { tail -n 1 "$work/trace" | sed 's/ t=[0-9]*$//'; }

# The program ended by itself: after a confirmed exit it starts again, anything else fails.
still_running() {
  kill -0 "$program_pid" 2>/dev/null && return 0
  local status=0
  wait "$program_pid" || status=$?
  if [ "$status" -eq 0 ] && grep -q '^end exit' "$work/trace"; then
    begin
    at_pause 0001
    return 1
  fi
  echo "FAIL: the program ended with status $status"; tail -n 5 "$work/trace"; cat "$work/program.log"
  exit 1
}

# One random event as xdotool words: mostly keys that steer or type, the Pause key, clicks on the
# picture, now and then a burst of letters. Every Enter follows a typed character, so the exit
# question is rarely confirmed.
keys_pool=(space space space Next Prior Right Left Up Down Escape Pause Pause BackSpace a z 5 period)
tokens=(1 2 3 4 5 6 7 8 9 10 0.5 0.3 0.9 0.02 3 1 x)
# The keys that type TEXT (digits, a point, letters), as one xdotool "key" command's words.
keys_of() {
  local text=$1 k words=
  for ((k = 0; k < ${#text}; k++)); do
    case ${text:k:1} in
      .) words+=" period" ;;
      *) words+=" ${text:k:1}" ;;
    esac
  done
  echo "$words"
}
event() {
  case $((RANDOM % 10)) in
    0 | 1) echo "mousemove --window $window $((RANDOM % 640)) $((RANDOM % 480)) click 1" ;;
    2) echo "key --delay 1$(keys_of "${tokens[RANDOM % ${#tokens[@]}]}") Return" ;;
    # A hand on the keyboard: more letters than the key buffer holds.
    3) echo "key --delay 1$(keys_of asdfghjklqwertyuiop | cut -d' ' -f1-$((16 + RANDOM % 4)))" ;;
    *) echo "key --delay 1 ${keys_pool[RANDOM % ${#keys_pool[@]}]}" ;;
  esac
}

# The fixed way back to the menu, whatever the state: Escape at a space wait or in item 7's
# animation, an emptied line and 0 at a number prompt, "n" at the exit question; an animation that
# does not end is let go with the Pause key in case it is frozen, and waited for.
# The menu waits for a choice: its cue, then its pause, are the trace's last lines.
the_menu_shown() {
  [ "$(tail -n 2 "$work/trace" | sed 's/ t=[0-9]*$//' | sed 's/^pause [0-9]* int frames=[0-9]*$/pause int/' |
    tr '\n' '|')" = "$menu_cue|pause int|" ]
}
wait_for_change() {
  local before=$1
  for _ in $(seq 10); do
    [ "$(trace_lines)" -ne "$before" ] && return 0
    still_running || return 0
    sleep 0.1
  done
  return 1
}
to_menu() {
  local end line before
  end=$((SECONDS + hang_deadline))
  while ((SECONDS < end)); do
    still_running || true
    if the_menu_shown; then return 0; fi
    line=$(last_line)
    before=$(trace_lines)
    case $line in
      "pause "*" int "*) xdotool key Escape 0 Return ;;  # the menu's line refused, item 9's trail prompt
      "pause "*" number "*) xdotool key Escape 0 Return ;;
      "pause "*" text "*) xdotool key Escape n Return ;;
      *) xdotool key Escape ;;
    esac
    # No new line: an animation (perhaps frozen) or a cue; the Pause key lets a frozen one go.
    wait_for_change "$before" || xdotool key Pause
  done
  echo "FAIL: no menu within $hang_deadline s (seed $seed); the trace ends:"; tail -n 8 "$work/trace"
  echo "the window $window has the focus: $([ "$(xdotool getwindowfocus)" = "$window" ] && echo yes || echo no);" \
    "the program is $(awk '{ print $3 }' "/proc/$program_pid/stat")"
  command -v import >/dev/null && import -window "$window" "$work/stuck.png" && echo "the window: $work/stuck.png"
  cat "$work/program.log"
  exit 1
}

items=(10 6 7 9 8 5 1 2 3 4)
begin
at_pause 0001
events=0
for ((round = 0; round < rounds; round++)); do
  to_menu
  [ -n "${MONKEY_VERBOSE:-}" ] && echo "round $round at the menu after $SECONDS s"
  # Each round into the next item, at a velocity, then the monkey: the twins first (the frozen
  # traveller's view once held the window for good), then the other animations, then the essays.
  item=${items[round % 10]}
  # shellcheck disable=SC2046
  xdotool key $(keys_of "$item") Return $(keys_of 0.5) Return
  for ((n = 0; n < round_events; n += 10)); do
    batch=
    for _ in $(seq 10); do batch+=" $(event)"; done
    # shellcheck disable=SC2086
    xdotool $batch
    still_running || true
  done
  events=$((events + round_events))
  [ -n "${MONKEY_VERBOSE:-}" ] && echo "round $round: its events sent after $SECONDS s"
done
to_menu
echo "ok   $events events in $rounds rounds (seed $seed), the menu reached after each; $starts start(s)"
