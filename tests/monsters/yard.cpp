/*
 * Defines how the yard's hero answers a hazard: the touch hurts him, whichever hazard it is.
 */
#include "yard.hpp"

MK_CLASS(yard_hero, rt::Instance)

void yard_hero::touch_hazard(hazard&) { combat::hurt_hero(*this); }
