// The fire elite: burns the hero who stands in it for five steps, leaves fire on the floor under it, and, on
// a charging kind, blows up as the charge starts.
#include "combat/combat_particles.hpp"
#include "combat/effects.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "core/particle_systems.hpp"

namespace {

void create(monster& m) { m.fire_stack = 0, m.exploder = false; }

void step(monster& m)
{
    if (rt::Instance* h = combat::hero(); h && h->meets_rectangle(m.x - 4, m.y - 4, m.x + 4, m.y + 4)) {
        if (++m.fire_stack > 4) {
            combat::hurt_hero(*h);
            m.fire_stack = 0;
        }
    } else {
        m.fire_stack = 0;
    }
    const rt::Box b = m.box();
    if (!rt::collision_point<elite_fire>(m.x, b.bottom)) rt::create<elite_fire>(m.x, b.bottom, m.monster_effects_layer);
    if (!m.exploder || !m.charge_starting()) return;
    auto* boom = rt::create<monster_hitbox>(m.x, m.y, m.monster_effects_layer);
    boom->sprite = spr_empty_hitbox_center_round;
    boom->xscale = boom->yscale = 7;
    boom->timers[0] = 6;
    const combat::combat_types& t = combat::types();
    t.red_explode_trail->set_direction(m.facing() > 0 ? 110 : 320, m.facing() > 0 ? 220 : 430, 0, 15);
    rt::particles_burst(g::se_system1, m.x, m.y, t.red_explode_trail, 30);
    t.red_explode_trail->set_direction(0, 359);
    combat::circle_wave(m.x, m.y, 32, 4, 14, rt::ega::light_red);
    combat::circle_wave(m.x, m.y, 8, 4, 20, rt::ega::yellow);
}

} // namespace

const elite::rule fire_rule{elite::fire, &combat::combat_types::elite_fire_particle, 1, 9, 5, &create, &step};
