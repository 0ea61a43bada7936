// The blink, the mage's evade: a wind-up, a flash, 80 px of travel in ten steps and a short drift. When a free
// landing spot lies inside the view the hero passes through walls to reach it; otherwise the blink runs its
// full length against the walls. Neither way crosses a shut gate: its passage ends the travel, over the gate's
// block as well as through it.
#include "heroes/mage/mage.hpp"

#include "combat/core_link.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

namespace {
enum Blink { commit = 10, flash = 11, travel_from = 12, travel_to = 21, drift_from = 22, cancellable = 28, done = 33 };
}

void mage::teleport()
{
    if (action_timer < 0) action_timer = 0;
    const int k = action_timer + 1; // the step at whose end the counter reaches k
    attacking = attack_melee = false;
    evade_cd = evade_cd_max;
    evade_buffer = 0;
    mana_regen = 0;
    v_move = 0;
    h_move = 0;
    if (!kind.grounded_in_tp) grounded = in_air;
    if (k == commit) {
        evade_side = static_cast<int>(facing()); // the player may turn during the wind-up
        rt::play_sound_on(player_emitter, kind.snd_tp);
        mana -= evade_manacost;
        teleport_land_search();
        --air_evade;
        if (combat::artifact(art::jade_figurine)) make_effect(kind.decoy, x, y, facing());
    }
    xscale = evade_side;
    sprite = poses.tp;
    if (k < travel_from) {
        image = rt::div(k, 3);
        if (k == flash) make_effect(kind.blink_se, x, y, evade_side);
    } else if (k <= travel_to - evade_shorten) {
        h_move = evade_step * evade_side;
        teleport_trail();
        sprite = poses.tp_se1;
        image = rt::div(k, 3);
    } else {
        h_move = 2 * evade_side;
        image = 4 + rt::div(k - drift_from, 3);
        if (k >= cancellable && !wall_at(x, y)) evade_cancel = true;
    }
    h_move = combat::gate_clearance(box(), h_move);
    action_timer = k;
    if (k >= done || (evade_cancel && jump_buffer > 0)) {
        evade = false;
        action_timer = 0;
        wall_evade = false;
        player_unstuck();
    }
}

void mage::teleport_land_search()
{
    evade_shorten = 0;
    const rt::View& v = rt::view();
    for (int s = 0; s < 8; ++s) {
        double tx = x + evade_side * (evade_step * (evade_step_number - s) + 24);
        if (!wall_at(tx, y) && tx > v.x && tx < v.x + 384 && combat::gate_clearance(box(), tx - x) == tx - x) {
            evade_shorten = s;
            wall_evade = true;
            return;
        }
    }
}
