/*
 * Runs the base set-up first, then shortens timer 0 by one.
 */
#include "heroes/beast/ww_melee_confirm.hpp"

MK_CLASS(ww_melee_confirm, melee_confirm)

void ww_melee_confirm::on_create()
{
    melee_confirm::on_create();
    timers[0] = timers[0] - 1;
}
