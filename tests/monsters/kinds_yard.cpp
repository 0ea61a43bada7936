/*
 * Registers the test hero and passes each hazard touch to combat::hurt_hero.
 */
#include "kinds_yard.hpp"

MK_CLASS(kinds_hero, still_hero)

void kinds_hero::touch_hazard(hazard&) { combat::hurt_hero(*this); }
