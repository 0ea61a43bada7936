// The game's state that lives across rooms: settings, bindings, counters, camera bounds and the music's state.
// Every one is a saved global (a quick-save copies it); the settings are read back from their file after a
// quick-load, so that an options change made after the snapshot survives.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/instance.hpp"
#include "runtime/world.hpp"

#include <array>
#include <string>

namespace g {

// ---- Fixed at start-up
MK_GLOBAL(bool, easy_mode, true);
// Which storefront takes achievements. Not saved: a quick-load must not undo a login made since its snapshot.
inline bool on_steam = false, on_gog = false, on_epic = false;
MK_GLOBAL(int, translations, 15);

// ---- Bindings: key codes by action slot (0 left, 1 right, 2 up, 3 down, 4 jump, 5 attack, 6 evade, 7 utility,
// 8 retribution, 9 wrath) and pad buttons (0 jump, 1 attack, 2 evade, 3 utility, 4 retribution, 5 wrath).
// A slot holding -1 matches nothing (the hub sets the combat actions aside).
using KeyBindings = std::array<int, 10>;
using PadBindings = std::array<int, 6>;
inline constexpr KeyBindings controls_factory{37, 39, 38, 40, 90, 88, 67, 86, 65, 83};
inline constexpr PadBindings gamepad_factory{32769, 32771, 32776, 32774, 32772, 32770};
MK_GLOBAL(KeyBindings, controls_default, controls_factory);
MK_GLOBAL(KeyBindings, controls, controls_factory);
MK_GLOBAL(PadBindings, gamepad_default, gamepad_factory);
MK_GLOBAL(PadBindings, gamepad_current, gamepad_factory);
MK_GLOBAL(int, gamepad_in_use, -1);
MK_GLOBAL(bool, gamepad_control, false);
MK_GLOBAL(int, gamepad_display, 0);

// ---- Settings (the settings file)
MK_GLOBAL(double, music_volume, 0.8);
MK_GLOBAL(double, snd_volume, 1.0);
MK_GLOBAL(int, fullscreen, 1);
MK_GLOBAL(int, zoom, 2);
MK_GLOBAL(int, filter_option, 0);
MK_GLOBAL(bool, gui_score, true);
MK_GLOBAL(bool, gui_kills, true);
MK_GLOBAL(bool, gui_timer, false);
MK_GLOBAL(bool, gui_vsync, false);
MK_GLOBAL(int, translation, -1);

// ---- Music
MK_GLOBAL(rt::Voice, music_track);   // the playing voice; empty when none
MK_GLOBAL(rt::Music, music_index);   // the wanted track; empty when none
MK_GLOBAL(rt::Music, lvl_map_music); // the room's own track; empty for none
MK_GLOBAL(double, music_low_gain, 0.2);

// ---- Score and freezes
MK_GLOBAL(double, level_score, 0);
MK_GLOBAL(double, level_kills, 0);
MK_GLOBAL(double, current_score, 0);
MK_GLOBAL(double, current_kills, 0);
MK_GLOBAL(double, total_score, 0);
MK_GLOBAL(double, monster_kill_count, 0);
MK_GLOBAL(bool, monster_pause, false);
MK_GLOBAL(bool, player_pause, false);

// ---- Where the game is
MK_GLOBAL(rt::Class, character);
MK_GLOBAL(int, hub_entry, 0);
MK_GLOBAL(double, view_top, 0);
MK_GLOBAL(double, view_bot, 0);
MK_GLOBAL(double, view_l, 0);
MK_GLOBAL(double, view_r, 0);
MK_GLOBAL(int, level_type, 0); // 0 hub-type rooms, 1 training, 2 single-room missions and the portal, 3 levels
MK_GLOBAL(std::string, lvl_map_name);
MK_GLOBAL(int, lvl_map_type, 0); // 0 ordinary room, 1 boss approach, 2 boss arena
MK_GLOBAL(rt::Class, mid_start); // the mid-mission starter chosen on the mission map; none for the beginning
MK_GLOBAL(int, current_mission, 0);
MK_GLOBAL(int, current_save, 0); // the save slot in use, 1 to 3; 0 until one is chosen

} // namespace g

namespace core {
/// The three audio groups: the first two hold the sound effects and follow the sound volume; the third keeps
/// the gain it was given.
inline constexpr rt::AudioGroup sound_group1 = rt::AudioGroup::effects, sound_group2 = rt::AudioGroup::voices,
                                sound_group3 = rt::AudioGroup::interface;
/// Level types, room types and hero indices by name.
enum LevelType { hub_rooms = 0, training = 1, single_room = 2, mission_level = 3 };
enum RoomType { ordinary_room = 0, boss_approach = 1, boss_arena = 2 };
} // namespace core
