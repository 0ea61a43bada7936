#!/usr/bin/env bash
# Starts the game on a virtual X display, waits through the logos for the first start's language choice, picks
# a language with real key presses, starts a new game in the first slot from the main menu, takes a picture of
# the window in the hub, then closes the window as a window manager's close button does and expects a clean end
# in the hub. Also checks that without any display the game says why and ends with a failure instead of
# crashing. Skipped (77) where there is no virtual X server.
#   window_under_xvfb.sh <game> <python> [first input wait] [picture of the hub]
set -uo pipefail
game=$1
python=$2
shot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
game_pid=
finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAILED: $*"; echo "--- game output:"; cat "$work/game.log" 2>/dev/null; exit 1; }

# Without a display: one clear message and a failing exit status, not a crash.
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/nodisplay" "$game" >"$work/game.log" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "without a display the exit status was $status"
grep -q "cannot start: no display" "$work/game.log" || fail "without a display the cause was not named"

# A display number of our own, so parallel runs do not meet.
display=:$((200 + $$ % 600))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || { echo "the virtual X server did not start: skipped"; exit 77; }

XDG_DATA_HOME="$work/data" "$game" >"$work/game.log" 2>&1 &
game_pid=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --name '^Mirkhold$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened"
  sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"
[ "$(xdotool getwindowgeometry "$window" | grep -o 'Geometry: .*')" = "Geometry: 768x432" ] ||
  fail "the window is not 384 x 216 at zoom 2: $(xdotool getwindowgeometry "$window")"

xdotool windowfocus "$window"
# The logos take about four seconds, the main menu one more before the language choice takes input; a sanitizer
# build starts much more slowly and says how long to wait.
sleep "${3:-6.5}"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the logos"
xdotool key Right
sleep 0.5
xdotool key Return
sleep 1.5
config=$(find "$work/data" -name mk_config.ini | head -1)
[ -n "$config" ] || fail "no settings file was written"
grep -q "^Language = 1" "$config" || fail "Right and Enter did not choose the next language: $(grep Language "$config")"

# The main menu selects Start; Enter opens the save slots, and Enter there starts a new game in slot 1.
xdotool key Return
sleep 1.2
xdotool key Return
sleep 2.5
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on the way into the hub"
[ -n "$(find "$work/data" -name 'mk_save1.sav' | head -1)" ] || fail "the new game wrote no save in slot 1"
if [ -n "$shot" ] && command -v import >/dev/null; then
  mkdir -p "$(dirname "$shot")"
  import -window "$window" "$shot" || fail "no picture of the window could be taken"
fi

"$python" "$here/close_window.py" "$window" || fail "the close request could not be sent"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after the close request"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"

line=$(grep "closed in room_hub" "$work/game.log") || fail "the game did not end in the hub"
grep -q "dropped" "$work/game.log" && echo "$line"
echo "passed"
