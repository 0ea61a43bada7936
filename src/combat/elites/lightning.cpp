// The lightning elite: every so often a strike charges over the hero's head and comes down where he stands or
// will land.
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"

#include <algorithm>

namespace {

// The strike counter starts at 0, so the first strike is due on the 150th step.
void create(monster& m) { m.shock_cd = 0, m.shock_cd_max = 150, m.shock_distance = 72; }

void step(monster& m)
{
    rt::Instance* h = combat::hero();
    // The counter keeps rising while there is no hero and is reset only past this test, so an
    // overdue strike comes on the first step that finds him.
    if (++m.shock_cd < m.shock_cd_max || !h) return;
    m.shock_cd = 0;
    const combat::hero_facts f = combat::facts(*h);
    // A hero at y 200 gets the strike at 128, or at 146 while rising (72 - 18 = 54 above him), and
    // y 24 is the upper limit.
    const double height = std::max(24.0, h->y - m.shock_distance + (f.v_move < 0 ? m.shock_distance / 4 : 0));
    auto* s = rt::create<elite_shock>(h->x, height, m.monster_effects_layer);
    s->activate_speed = m.shock_speed;
    const rt::Box hb = h->box();
    s->target_y = hb.bottom + 160;
    if (f.grounded > 0) {
        s->target_y = hb.bottom;
        return;
    }
    // In the air, a wall is sought at 16, 32 and so on to 144 below his feet. The nearest hit
    // wins, else the 160 set above stands.
    for (int i = 1; i <= 9; ++i) {
        if (rt::Instance* w = rt::collision_point<wall>(h->x, hb.bottom + 16 * i)) {
            s->target_y = w->box().top - 1;
            return;
        }
    }
}

} // namespace

const elite::rule lightning_rule{
    elite::lightning, &combat::combat_types::elite_shock_particle, -4, 9, 5, &create, &step};
