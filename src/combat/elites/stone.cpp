// The stone elite: it acts every other step, standing still between.
#include "combat/combat_particles.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/monster.hpp"

namespace {

void create(monster& m) { m.frame_slow = 0, m.frame_slow_limit = 2; }

void step(monster& m)
{
    if (++m.frame_slow < m.frame_slow_limit) return;
    m.active = false, m.moving = false, m.frame_slow = 0;
    m.timers[monster::wake_up] = 1;
}

} // namespace

const elite::rule stone_rule{elite::stone, &combat::combat_types::elite_stone, -6, 17, 7, &create, &step};
