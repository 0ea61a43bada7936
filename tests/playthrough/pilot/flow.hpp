// The moves of a run that are not a way through a room: a choice in the pause menu, a death, a restart.
#pragma once
#include "pilot.hpp"

#include <string>

namespace flow {

/// Opens the pause menu with Escape when it is shut, steps its cursor to the button of that class and takes it.
bool pause_choose(pilot::Pilot& p, const std::string& button);
/// Something on show that can kill the hero: a monster about, or a deadly floor.
bool danger_in_sight();
/// The hero dies: unarmed and unhealed, into `into` (a floor that hurts) when given, else into the room's deadly
/// floor when one can be reached, else among its monsters. True once the death menu stands.
bool die(pilot::Pilot& p, const rt::Instance* into = nullptr);
/// From the death menu, back to the checkpoint: true once the hero stands in the room again.
bool restart(pilot::Pilot& p);
/// The pause menu's Load Quicksave: true once the hero plays on.
bool quick_load(pilot::Pilot& p);
/// Answers the question window on show (retreat, continue a run) by the keys.
bool answer(pilot::Pilot& p, bool yes);
/// To the room's retreat zone, and away with all that was found: true on the retreat screen.
bool retreat(pilot::Pilot& p);
/// Quits from the pause menu to the main menu, takes slot 1 again and continues the run: true once the hero
/// stands in the room the run was left in.
bool quit_and_continue(pilot::Pilot& p);

} // namespace flow
