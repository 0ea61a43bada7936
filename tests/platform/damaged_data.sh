#!/usr/bin/env bash
# Runs the real game over damaged copies of its data and an unusable per-user folder, on SDL's dummy video
# driver. Each damaged file must end the game with status 1 and a message that names the file (on the terminal
# and in the log), never with a crash, a black window or silence; and without a per-user folder the game must say
# so and write nothing into the folder it was started from. Where the machine lets it mount, a read-only per-user
# folder too: the game plays on and says nothing about files that are not there. Where there is a virtual X
# server, a room damaged in the middle of play: the game says so in a message box on the desktop as well.
#   damaged_data.sh <game>
set -uo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
# The data folder is found as the game finds it: beside the program or beside a folder above it.
data=$(cd "$(dirname "$game")" && pwd)
while [ ! -d "$data/data/sprites" ] && [ "$data" != / ]; do data=$(dirname "$data"); done
data=$data/data
[ -d "$data/rooms" ] || { echo "no baked data beside $game: skipped"; exit 77; }

work=$(mktemp -d)
game_pid=
xvfb_pid=
finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  mountpoint -q "$work/readonly" 2>/dev/null && umount "$work/readonly"
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAILED: $*"; echo "--- game output:"; cat "$work/out.log" 2>/dev/null; exit 1; }

# A copy of the program beside a data folder whose files are links to the real ones, so that one can be damaged.
cp "$game" "$work/mirkhold"
fresh_data() {
  rm -rf "$work/data"
  mkdir -p "$work/data"
  for dir in "$data"/*/; do
    name=$(basename "$dir")
    mkdir "$work/data/$name"
    for f in "$dir"*; do ln -s "$f" "$work/data/$name/"; done
  done
}
# Replaces a linked file by a copy that can be changed.
own_copy() { rm "$work/data/$1" && cp "$data/$1" "$work/data/$1"; }

# Runs the game for up to $1 seconds; the status is in `status` (124 when it was still running).
run_game() {
  rm -rf "$work/home" && mkdir -p "$work/home" "$work/cwd"
  (cd "$work/cwd" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
     XDG_DATA_HOME=${user_home:-$work/home} timeout -k 5 "$1" "$work/mirkhold" >"$work/out.log" 2>&1)
  status=$?
}

# Each case: what is damaged, how, and the words the message must hold.
expect_clean_end() {
  local what=$1 words=$2 seconds=$3
  run_game "$seconds"
  [ "$status" -eq 1 ] || fail "$what: the exit status was $status, not 1"
  grep -qF -- "$words" "$work/out.log" || fail "$what: the message does not name \"$words\""
  local log
  log=$(find "$work/home" -name mk_debug.log | head -1)
  [ -n "$log" ] && grep -qF -- "$words" "$log" || fail "$what: the log does not name \"$words\""
  echo "ok: $what: $(grep -F -- "$words" "$work/out.log" | head -1)"
}

fresh_data
own_copy rooms/room_main_menu.json
head -c 2000 "$data/rooms/room_main_menu.json" >"$work/data/rooms/room_main_menu.json"
expect_clean_end "a truncated main-menu room" "room_main_menu.json" 30

# The start-up check reads every room: one that places a class the game does not have names the room and the class.
fresh_data
own_copy rooms/room_mansion2.json
python3 - "$work/data/rooms/room_mansion2.json" <<'PY'
import json, sys
path = sys.argv[1]
room = json.load(open(path))
placed = next(o for layer in room["layers"] if layer.get("type") == "objectgroup" for o in layer.get("objects", [])
              if o.get("type") or o.get("class"))
placed["type"] = placed["class"] = "no_such_monster"
json.dump(room, open(path, "w"))
PY
expect_clean_end "a room placing a class the game does not have" \
  "rooms/room_mansion2.json places the class no_such_monster" 20

# A track the game asks for by a name in its code, not by a constant of it: the hub's.
fresh_data
rm "$work/data/music/msc_hub".*
expect_clean_end "a missing track the hub asks for by name" "msc_hub" 20

fresh_data
rm -r "$work/data/sprites"
expect_clean_end "a missing sprite folder" "data/sprites: the sprite folder is missing" 20

fresh_data
rm "$work/data/text/en.txt"
expect_clean_end "a missing English text file" "en.txt" 20

fresh_data
rm "$work/data/rooms/room_start.json"
expect_clean_end "a missing first room" "room_start" 20

fresh_data
rm "$work/data/rooms/room_main_menu.json"
expect_clean_end "a missing main-menu room, which the logos lead to" "room_main_menu.json" 20

fresh_data
rm "$work/data/fonts/fnt_body.json"
expect_clean_end "a missing font index" "fnt_body" 20

fresh_data
# A sheet of four sprites, one of which the code names in seven places: the index is named, each sprite once.
index=$(grep -l '"spr_lighten_palette"' "$data"/sprites/*.json | head -1)
index=sprites/$(basename "$index")
rm "$work/data/$index"
expect_clean_end "a missing sprite index" "$index: missing, and with it the sprites" 20
listed=$(grep -m1 -F "$index: missing" "$work/out.log" | grep -oE 'spr_[a-z0-9_]+')
[ "$(echo "$listed" | wc -l)" -eq 4 ] && [ -z "$(echo "$listed" | sort | uniq -d)" ] ||
  fail "a missing sprite index: its four sprites are not listed once each: $(echo $listed)"

fresh_data
sheet=$(grep -l '"spr_save_slot0"' "$data"/sprites/*.json | head -1)
sheet=sprites/$(basename "$sheet")
own_copy "$sheet"
python3 - "$work/data/$sheet" <<'PY'
import json, sys
path = sys.argv[1]
sheet = json.load(open(path))
sheet["sprites"][0]["width"] = sheet["sprites"][0]["height"] = 46341
json.dump(sheet, open(path, "w"))
PY
expect_clean_end "a sprite of two billion pixels" "$(basename "$sheet")" 20

# A room damaged in the middle of play (once the start-up check has passed, before the logos lead to it): on a
# desktop the game says so in a message box, which holds it until it is closed. Where there is a virtual X server.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  if [ -s "$work/display" ]; then
    fresh_data
    rm -rf "$work/home" && mkdir -p "$work/home"
    DISPLAY=:$(head -1 "$work/display") SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null XDG_DATA_HOME="$work/home" \
      "$work/mirkhold" >"$work/out.log" 2>&1 &
    game_pid=$!
    for _ in $(seq 200); do grep -q "first picture" "$work/out.log" && break; sleep 0.1; done
    grep -q "first picture" "$work/out.log" || fail "a room damaged in play: the game showed no picture"
    own_copy rooms/room_main_menu.json
    head -c 2000 "$data/rooms/room_main_menu.json" >"$work/data/rooms/room_main_menu.json"
    # The logos lead to the main menu after about four seconds; the box is found by its title and closed.
    closed=
    for _ in $(seq 200); do
      kill -0 "$game_pid" 2>/dev/null || break
      if DISPLAY=:$(head -1 "$work/display") python3 "$here/close_window.py" --title "Mirkhold cannot go on"; then
        closed=yes
        break
      fi
      sleep 0.1
    done
    [ -n "$closed" ] || fail "a room damaged in play: no message box on the desktop"
    grep -q "stopped: the game's data is not usable: .*room_main_menu.json" "$work/out.log" ||
      fail "a room damaged in play: the log does not name the room"
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    wait "$game_pid"
    status=$?
    game_pid=
    [ "$status" -eq 1 ] || fail "a room damaged in play: the exit status after the box was $status, not 1"
    grep -q "the player was told in a message box" "$work/out.log" || fail "the box was not closed as told"
    echo "ok: a room damaged in play: a message box on the desktop, then status 1"
  else
    echo "the virtual X server did not start: the message box is not tried"
  fi
  kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=
else
  echo "no virtual X server: the message box is not tried"
fi

# No per-user folder (its place is taken by a file): the game says so and leaves the working folder alone.
fresh_data
touch "$work/not_a_folder"
user_home=$work/not_a_folder run_game 6
[ "$status" -eq 124 ] || fail "without a per-user folder the game ended with status $status"
grep -qF "no per-user folder" "$work/out.log" || fail "without a per-user folder nothing was said"
[ -z "$(ls -A "$work/cwd")" ] || fail "without a per-user folder it wrote into the working folder: $(ls -A "$work/cwd")"
echo "ok: no per-user folder: $(grep -F "no per-user folder" "$work/out.log" | head -1)"

# A read-only per-user folder (a small file system mounted read-only): the game starts and plays on, and the
# clearing of unfinished writes at start says nothing of files that are not there.
mkdir -p "$work/readonly"
if mount -t tmpfs -o size=1m tmpfs "$work/readonly" 2>/dev/null; then
  mkdir -p "$work/readonly/Mirkhold"
  mount -o remount,ro "$work/readonly"
  user_home=$work/readonly run_game 6
  [ "$status" -eq 124 ] || fail "with a read-only per-user folder the game ended with status $status"
  ! grep -q "cannot delete" "$work/out.log" || fail "with a read-only per-user folder: $(grep "cannot delete" "$work/out.log")"
  umount "$work/readonly"
  echo "ok: a read-only per-user folder"
else
  echo "a read-only folder cannot be mounted here: that case is skipped"
fi
