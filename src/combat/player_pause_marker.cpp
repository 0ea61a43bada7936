/*
 * Raises the pause flag on every creation, and on destruction counts the other live markers,
 * leaving itself out, before lowering it.
 */
#include "combat/player_pause_marker.hpp"

#include "runtime/world.hpp"
#include "text/shared_state.hpp"

void player_pause_marker::on_create() { g::player_pause = true; }

void player_pause_marker::on_destroy()
{
    int others = 0;
    rt::world().each(rt::Class::of<player_pause_marker>(), [&](rt::Instance& m) {
        if (&m != this && m.exists()) ++others;
    });
    if (others == 0) g::player_pause = false;
}

MK_CLASS(player_pause_marker, rt::Instance);
