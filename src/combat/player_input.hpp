// The hero's actions read through the bindings: a key of `controls` or, for the six combat actions, a button of
// `gamepad_current` on the pad in use; the directions also take the d-pad and the left stick.
#pragma once
#include "core/input.hpp"

namespace combat {

/// Action slots of the bindings: the core's.
using core::Action;
using enum core::Action;

bool held(Action a);
bool pressed(Action a);
bool released(Action a);
/// Up and Down as the stances read them: the stick counts past 0.3 of its travel.
bool stance_held(Action a);
/// Left and Right on the keyboard only.
bool key_held(Action a);

} // namespace combat
