/*
 * Registers still_hero and town_hero; a hazard's touch hurts the hero.
 */
#include "town_yard.hpp"

MK_CLASS(still_hero, rt::Instance)
MK_CLASS(town_hero, still_hero)

void town_hero::touch_hazard(hazard&) { combat::hurt_hero(*this); }
