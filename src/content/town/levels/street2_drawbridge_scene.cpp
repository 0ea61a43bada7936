/*
 * Plays the drawbridge scene in two stages, armed by start_event and set going by the hero's
 * touch. The touch raises observe, on which on_step holds the clock, and sets lower once the view
 * is right. That wave opens the bridge and widens the view, and let_go hands the clock back.
 */
#include "content/town/levels/street2_drawbridge_scene.hpp"

#include "content/town/levels/street2.hpp"

#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "core/transition_fade.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"

MK_CLASS(street2_drawbridge_scene, level_event)

namespace {
exit_door* door_up() { return level_event::door_named("street2_door1_2"); }
} // namespace

street2_drawbridge_scene::street2_drawbridge_scene() { view_r = street2::east_street_r; }

void street2_drawbridge_scene::start_event()
{
    armed = true;
    // Down at once, silently: no one is there to see it.
    if (drawbridge* b = found<drawbridge>(west_bridge, 0)) b->timers[gate_piece::opened] = 1;
    if (exit_door* d = door_up()) d->camera_view_l = 0;
}

void street2_drawbridge_scene::on_step()
{
    level_event::on_step();
    // The scene's own hold stops the run's clock only: the hero may turn and walk on.
    if (armed && observe && !rt::exists<player_pause_marker>()) hold.take(Hold::timer_only, *this);
}

void street2_drawbridge_scene::on_touch(player& hero)
{
    if (!armed) return;
    hero.xscale = 1;
    observe = true;
    // Both must be true in the same step: the view's edge at 1876 or beyond, and the fade still
    // there.
    if (rt::view().right() >= channel_in_view && rt::exists<transition_fade>()) then(lower, 40);
}

void street2_drawbridge_scene::on_wave(int n)
{
    switch (Wave(n)) {
    case lower:
        if (drawbridge* b = found<drawbridge>(east_bridge, 0)) b->open();
        g::view_r = view_r;
        if (exit_door* d = door_up()) d->camera_view_r = view_r;
        then(let_go, 15);
        break;
    case let_go:
        // Cleared before the hold ends, or on_step would take it again.
        observe = false;
        hold.end();
        finish();
        break;
    }
}
