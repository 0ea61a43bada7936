#!/usr/bin/env bash
# Plays the game by real key presses in a window on a virtual X display: waits through the logos for the first
# start's language choice and picks a language, visits every options screen from the main menu (a picture of
# each), starts a new game in the first slot, takes a picture of the window in the hub, takes the first hero and
# plays on into a level: through the yard's gate, the map and the briefing into the first mission's first room,
# or, in a build without that room, into the training the welcome offers. There it takes a picture and checks
# that it shows a level with the hero's health, opens the pause menu, and quits the game through it, expecting a
# clean end in that room. The first start asks for full screen, which no window manager grants here: the
# game must fall back to its window. Then it starts the game once more, drawn by the processor, checks that
# the OpenGL library stays unloaded, and closes the window in the main menu as a window manager's close button
# does. Also checks that without any display the game says why and ends with a failure
# instead of crashing. Skipped (77) where there is no virtual X server.
#   window_under_xvfb.sh <game> <python> [first input wait] [picture of the hub] [picture of the level]
# The pictures of the options screens and the pause menu go beside the picture of the hub.
set -uo pipefail
game=$1
python=$2
shot=${4:-}
level_shot=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
# Waits after key presses grow with a slower build as the first one does.
pace() { "$python" -c "import sys; print(max(1.0, float(sys.argv[1]) / 6.5) * float(sys.argv[2]))" "${2:-6.5}" "$1"; }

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

# The server picks a free display number and writes it out once it listens, so parallel runs do not meet.
# The screen is three times the game's picture, so that full screen draws it at zoom 3 from the corner. By
# default the server resets when its last client leaves: the game's second start could land in that reset.
Xvfb -displayfd 3 -screen 0 1152x648x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "the virtual X server did not start: skipped"; exit 77; }
display=:$(head -1 "$work/display")
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || { echo "the virtual X server did not start: skipped"; exit 77; }

# Starts the game, with any further arguments set in its environment, and waits for its window: game_pid and
# window.
launch() {
  env "${@:2}" XDG_DATA_HOME="$work/data" "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Mirkhold$' 2>/dev/null | head -1)
    [ -n "$window" ] && return
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened ($1)"
    sleep 0.1
  done
  fail "no window appeared ($1)"
}

# Waits up to 10 s for the game to end ($1 says how) and expects a clean exit.
ended() {
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end $1"
  wait "$game_pid"
  local status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "the game ended with status $status $1"
}

launch "the first start"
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

# Every options screen from the main menu, each left by Escape, and back to Start. The menu reads Start,
# Options, Credits; the options root lists Back, then its five screens.
pics=$(dirname "${shot:-$work/x.png}")
snap() { [ -n "$shot" ] && command -v import >/dev/null && { mkdir -p "$pics"; import -window "$window" "$pics/$1"; }; }
xdotool key Down
sleep 0.3
xdotool key Return
sleep "$(pace 1 "${3:-}")"
n=0
for screen in video audio gameplay keyboard gamepad; do
  n=$((n + 1))
  for _ in $(seq $n); do xdotool key Down; sleep 0.1; done
  xdotool key Return
  sleep "$(pace 1.2 "${3:-}")"
  snap "window_options_$screen.png" || fail "no picture of the $screen options"
  xdotool key Escape
  sleep "$(pace 0.9 "${3:-}")"
  for _ in $(seq $n); do xdotool key Up; sleep 0.1; done
done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended in the options"
sleep 0.4
xdotool key Escape
sleep "$(pace 0.9 "${3:-}")"
xdotool key Up
sleep 0.3
grep -q "^Language = 1" "$config" || fail "the options tour changed the language: $(grep Language "$config")"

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

# The hero choice opens on a new game; Enter takes the first hero, and the welcome offers the training.
sleep "$(pace 2.5 "${3:-}")"
xdotool key Return
sleep "$(pace 2 "${3:-}")"
if [ -f "$(dirname "$game")/data/rooms/room_mansion1.json" ]; then
  level=room_mansion1
  # Skip the training; walk east until the yard's end wall stops the hero, then back onto the gate, whose
  # confirm is the jump key's release; the map has the first mission chosen, and its briefing takes three
  # confirms.
  xdotool key Down
  sleep 0.3
  xdotool key Return
  sleep "$(pace 2 "${3:-}")"
  xdotool keydown Right
  sleep "$(pace 14 "${3:-}")"
  xdotool keyup Right
  sleep 0.3
  xdotool keydown Left
  sleep 0.7
  xdotool keyup Left
  sleep 0.3
  xdotool keydown z
  sleep 0.2
  xdotool keyup z
  sleep "$(pace 3 "${3:-}")"
  # The map, the briefing's two pages, then the start card, which takes input once it has scrolled in and lit.
  for wait in 2.5 2.5 4 6; do
    xdotool key Return
    sleep "$(pace "$wait" "${3:-}")"
  done
else
  level=room_tutorial_hunter
  xdotool key Return
  sleep "$(pace 3 "${3:-}")"
fi
# A few steps of play in the level.
xdotool keydown Right
sleep 0.5
xdotool keyup Right
xdotool key x
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on the way into $level"
if command -v import >/dev/null; then
  picture=${level_shot:-$work/level.png}
  mkdir -p "$(dirname "$picture")"
  # The first start asks for full screen, which no window manager is here to grant: the game falls back to its
  # window at zoom 2 and shows the whole picture in it.
  import -window "$window" "$picture" || fail "no picture of the window in the level could be taken"
  "$python" "$here/level_picture.py" "$picture" 2 || fail "the picture in $level does not show a level"
fi
[ "$(xdotool getwindowgeometry "$window" | grep -o 'Geometry: .*')" = "Geometry: 768x432" ] ||
  fail "the window did not stay 768 x 432 when full screen was not granted: $(xdotool getwindowgeometry "$window")"
grep -q "full screen was not granted" "$work/game.log" || fail "the refused full screen was not noticed"

# The pause menu lists Continue at its top; Up wraps to Quit at its foot, whose window offers Back, Go To Main
# Menu and Quit Game.
xdotool key Escape
sleep "$(pace 1 "${3:-}")"
snap window_pause.png || fail "no picture of the pause menu"
xdotool key Up
sleep 0.3
xdotool key Return
sleep "$(pace 0.8 "${3:-}")"
xdotool key Down
sleep 0.2
xdotool key Down
sleep 0.2
xdotool key Return
ended "through the pause menu's Quit Game"
line=$(grep "closed in $level " "$work/game.log") || fail "the game did not end in $level"
grep -q "dropped" "$work/game.log" && echo "$line"

# Once more, to the main menu, and closed there as a window manager's close button does. This time drawn by
# the processor: with the screen filter off, nothing loads the OpenGL library.
launch "the second start" SDL_RENDER_DRIVER=software
sleep "${3:-6.5}"
gl=$(grep -oE '[^/ ]*(lib(GL|GLX|EGL|OpenGL)[._-]|_dri\.so|libgallium)[^/ ]*$' "/proc/$game_pid/maps" | sort -u)
[ -z "$gl" ] || fail "the OpenGL library is loaded with the filter off: $(echo $gl)"
"$python" "$here/close_window.py" "$window" || fail "the close request could not be sent"
ended "after the close request"
grep -q "closed in room_main_menu " "$work/game.log" || fail "the close request did not end the game in the main menu"
echo "passed"
