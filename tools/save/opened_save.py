#!/usr/bin/env python3
"""Writes a game folder whose save slot (the first, or --slot) has the early missions cleared and the next one
open, so that the game in its real window can be played straight into a later mission without winning the ones
before it.

The game keeps its settings and saves in the desktop's per-user data folder, which on Linux is
$XDG_DATA_HOME/Mirkhold/ (or ~/.local/share/Mirkhold/ when XDG_DATA_HOME is unset). Point XDG_DATA_HOME at a
folder of your own and the game reads and writes only there:

    tools/save/opened_save.py /tmp/mk_home --cleared 2 --language 6
    XDG_DATA_HOME=/tmp/mk_home build/mirkhold

That start skips the first start's language choice (the settings are written too: a window at zoom 2, not full
screen), and Start Game then lists slot 1 with the missions up to --cleared won and the one after it open on the
map; every hero is free but the warlock, who is won in the Burial Grounds (--all-heroes frees him too), and
--start-points unlocks the open mission's later start points. From the
hub's way out the map's list then reaches every opened mission. --run ROOM leaves a run of the open mission in
progress in that room instead (taken by --hero, default the hunter), as quitting a run from its pause menu does:
Start Game and the slot then offer to take it up, and yes goes straight into the room, a boss's own among them
(room_victory shows a victory's pages, with the figures of a run that found and killed nothing).

A slot file is the Base64 text of one JSON object of lists followed by a 0 byte. The game reads each list over
its own fresh tables and passes over entries that are not numbers, so the file holds only what it changes and
null elsewhere: the hero flags (progress entries 0 to 5), the hub's first-visit hints as seen (21 and 25), each
cleared mission's "cleared" flag (entry 1 of its row) and the access row (0 hidden, 1 open, 2 won). Anything
already in the folder's slot and settings is overwritten.
"""
import argparse
import base64
import json
import pathlib

MISSIONS = 7  # 1 to 7; row 0 of the access list is the hub
HEROES = 6  # hunter, cowgirl, reptile, werewolf, sorceress, warlock
WARLOCK = 5
WELCOME_SHOWN = 21  # the hub's welcome, with its offer of training, is for a first visit
JUMP_HINT_DONE = 25
CLEARED = 1  # the entry of a mission's row that says it was won
MIDPOINT_REACHED = 39  # 39 and 40: the row's start points 1 and 2 unlocked
RUN_MISSION, RUN_ROOM, RUN_LEVEL_NAME, RUN_HERO = 30, 31, 32, 33  # the run in progress, in the global list
SAVE_VERSION = 53  # the version the game writes in its slots today


def slot_text(cleared: int, all_heroes: bool, start_points: bool = False, run_room: str = "",
              run_hero: int = 0) -> bytes:
    progress = [None] * (RUN_HERO + 1 if run_room else JUMP_HINT_DONE + 1)
    progress[:HEROES] = [1 if all_heroes or h != WARLOCK else 0 for h in range(HEROES)]
    progress[WELCOME_SHOWN] = progress[JUMP_HINT_DONE] = 1
    if run_room:
        progress[RUN_MISSION] = cleared + 1
        progress[RUN_ROOM] = run_room
        progress[RUN_LEVEL_NAME] = ""
        progress[RUN_HERO] = run_hero
    save = {"global": progress, "version": SAVE_VERSION}
    for m in range(1, cleared + 1):
        save[f"mission{m}"] = [None] * CLEARED + [1]
    if start_points and cleared < MISSIONS:
        row = save.setdefault(f"mission{cleared + 1}", [None] * (CLEARED + 1))
        row += [None] * (MIDPOINT_REACHED + 2 - len(row))
        row[MIDPOINT_REACHED] = row[MIDPOINT_REACHED + 1] = 1
    save["mission_a"] = [None] + [2 if m <= cleared else 1 if m == cleared + 1 else 0
                                  for m in range(1, MISSIONS + 1)]
    return base64.b64encode(json.dumps(save).encode()) + b"\0"


def settings_text(language: int) -> str:
    return f"[Video]\nResolution = 2\nFull = 0\n\n[Game]\nLanguage = {language}\n"


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("home", type=pathlib.Path, help="the folder to use as XDG_DATA_HOME")
    parser.add_argument("--cleared", type=int, default=2, choices=range(0, MISSIONS), help="missions won (default 2)")
    parser.add_argument("--slot", type=int, default=1, choices=(1, 2, 3))
    parser.add_argument("--language", type=int, default=0, help="0 English, 1 Russian, ... 6 German, ... 14 Turkish")
    parser.add_argument("--all-heroes", action="store_true", help="free the warlock too")
    parser.add_argument("--start-points", action="store_true",
                        help="unlock the open mission's later start points, as if its midpoints were reached")
    parser.add_argument("--run", metavar="ROOM", default="",
                        help="leave a run of the open mission in progress in this room, e.g. room_meta")
    parser.add_argument("--hero", type=int, default=0, choices=range(HEROES),
                        help="the run's hero: 0 hunter, 1 cowgirl, 2 reptile, 3 werewolf, 4 sorceress, 5 warlock")
    args = parser.parse_args()
    if not 0 <= args.language < 15:
        parser.error("the language is a slot from 0 to 14")
    if args.run and args.cleared >= MISSIONS:
        parser.error("a run needs a mission left open")
    if args.run and args.hero == WARLOCK and not args.all_heroes:
        parser.error("the warlock's run needs --all-heroes")

    folder = args.home / "Mirkhold"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"mk_save{args.slot}.sav").write_bytes(slot_text(args.cleared, args.all_heroes, args.start_points,
                                                                args.run, args.hero))
    (folder / "mk_config.ini").write_text(settings_text(args.language))
    print(folder)


if __name__ == "__main__":
    main()
