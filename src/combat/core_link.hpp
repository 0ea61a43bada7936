// What the hero needs of the game core: the freeze flags, the hero's class, the bindings, the artifacts, the
// particle systems, the level controller and the music. Until the core's own headers are part of the build,
// the plain state stands here, so that the fights run and are tested on their own.
#pragma once
#include "combat/artifacts.hpp"
#include "runtime/global.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

#include <array>
#include <vector>

#if __has_include("core/globals.hpp")
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "core/progress_tables.hpp"
#define MK_COMBAT_HAS_CORE 1
#else
#define MK_COMBAT_HAS_CORE 0
namespace g {
MK_GLOBAL(bool, monster_pause, false);
MK_GLOBAL(bool, player_pause, false);
MK_GLOBAL(rt::Class, character);
using KeyBindings = std::array<int, 10>;
using PadBindings = std::array<int, 6>;
MK_GLOBAL(KeyBindings, controls, KeyBindings{37, 39, 38, 40, 90, 88, 67, 86, 65, 83});
MK_GLOBAL(PadBindings, gamepad_current, PadBindings{32769, 32771, 32776, 32774, 32772, 32770});
MK_GLOBAL(int, gamepad_in_use, -1);
MK_GLOBAL(std::vector<double>, item_active, std::vector<double>(69, 0.0));
inline rt::PartSystem menu_system1, blood_system1, se_system1, se_system2, bg_system1;
} // namespace g
#endif

namespace combat {

/// The level controller is told that a death is running: no pause menu meanwhile, and the next room start is a
/// checkpoint restart.
void hold_for_death();
/// The music fades out at once over 2 s, and the defeat track starts 150 steps later.
void play_defeat_music();

/// The level camera stops following the hero (his death); set by the camera's own part.
inline void (*stop_camera_hook)() = nullptr;
inline void stop_camera()
{
    if (stop_camera_hook) stop_camera_hook();
}

/// Opens the pause menu at a depth: by default the menus' class `pause`, which reads the level controller's
/// `restart` to leave out its Continue button.
void open_pause_menu(double depth);
inline void (*open_pause_menu_hook)(double depth) = nullptr;

} // namespace combat
