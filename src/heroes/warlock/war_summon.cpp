// The warlock calls his spectre: the start of his Retribution, while the world slows.
#include "combat/hero_effects.hpp"
#include "heroes/warlock/war_ghost.hpp"
#include "heroes/warlock/warlock.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

namespace {
const rt::Sprite spr_war_ult_start{"spr_war_ult_start"};
// The start animation calls the spectre at its 53rd step and loops frames 5 to 8 until it has appeared.
enum Summon { summon_at = 53, loop_back = 30 };
} // namespace

void warlock::retribution_start()
{
    ult_charge = 0;
    if (action_timer < 0) action_timer = 0;
    sprite = spr_war_ult_start;
    image = rt::div(action_timer, ult_speed);
    const int k = ++action_timer;
    if (k == summon_at) {
        war_ghost* g = rt::first<war_ghost>();
        if (!g) {
            if (auto* n = rt::create_at_depth<war_ghost>(x, y - 10, depth() - 2)) n->xscale = facing();
            action_timer = loop_back;
        } else if (g->state == war_ghost::appearing) {
            action_timer = loop_back;
        }
    }
    if (k == 1) {
        ghost_attacks = ghost_attacks_max;
        rt::create_at_depth<ult_pause>(rt::view().x, rt::view().y, 15);
        ult_sparks_begin(3);
    }
    ult_sparks();
    if (action_timer >= ult_speed * frames_of(spr_war_ult_start) - 1) {
        action_timer = 0;
        ult_start = false;
        ult_on = true;
        rt::particle_emitter_destroy(ult_se);
        ult_se = {};
    }
}
