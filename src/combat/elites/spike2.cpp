// The second spike elite: the spikes of the first, and while its attack's hit boxes stand, a green ring from
// each every two seconds that swells them to three times their size.
#include "combat/combat_particles.hpp"
#include "combat/effects.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

namespace {

void create(monster& m)
{
    m.attack_se_cd = 0, m.attack_se_cd_max = 120;
    if (const elite::rule* spikes = elite::rule_of(elite::spike)) spikes->create(m);
}

void step(monster& m)
{
    if (m.attack_se_cd > 0) m.attack_se_cd -= 1;
    if (!rt::exists<monster_hitbox>()) return;
    if (m.attack_se_cd == 0) {
        m.attack_se_cd = m.attack_se_cd_max;
        rt::each<monster_hitbox>(
            [](monster_hitbox& b) { combat::circle_wave(b.x, b.y, 8, 2, 15, rt::ega::light_green); });
    }
    if (rt::exists<combat_wave>()) {
        const bool grow = std::abs(rt::first<monster_hitbox>()->xscale) < 3; // facing left is negative
        rt::each<monster_hitbox>([&](monster_hitbox& b) {
            if (grow) b.xscale += 0.25 * rt::sign(b.xscale), b.yscale += 0.25;
        });
    } else {
        rt::each<monster_hitbox>([](monster_hitbox& b) { b.xscale = rt::sign(b.xscale), b.yscale = 1; });
    }
}

} // namespace

const elite::rule spike2_rule{elite::spike2, &combat::combat_types::elite_spike1, -3, 9, 5, &create, &step};
