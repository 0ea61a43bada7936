#include "combat/player_pause_marker.hpp"

#include "runtime/world.hpp"
#include "text/shared_state.hpp"

void player_pause_marker::on_create() { g::player_pause = true; }

void player_pause_marker::on_destroy()
{
    // This marker no longer counts once it is being destroyed.
    if (rt::count<player_pause_marker>() == 0) g::player_pause = false;
}

MK_CLASS(player_pause_marker, rt::Instance);
