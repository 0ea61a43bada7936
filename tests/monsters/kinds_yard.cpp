#include "kinds_yard.hpp"

MK_CLASS(kinds_hero, rt::Instance)

void kinds_hero::touch_hazard(hazard&) { combat::hurt_hero(*this); }
