// The bomb elite: acid bombs on the tiles around it, every other one beside the hero; held in a beast's maul it
// bombs twice as often, always at him.
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

namespace {

void create(monster& m) { m.bomb_timer = 0, m.bomb_timer_activate = 128, m.homing_bomb = false; }

void step(monster& m)
{
    m.bomb_timer += 1;
    // Held in a beast's maul (parked, its grab dummy standing in): bombs twice as often, at the hero.
    if (m.x < 0 && m.dummy) m.bomb_timer += 1, m.homing_bomb = true;
    rt::Instance* h = combat::hero();
    if (m.bomb_timer < m.bomb_timer_activate || !h) return;
    double sx, sy;
    if (m.homing_bomb) {
        sx = h->x + rt::choose({-40.0, 40.0});
        sy = h->y - rt::irandom_range(20, 32);
    } else {
        sx = 16 * rt::div(m.x + rt::choose({-1.0, 1.0}) * rt::irandom_range(64, 128), 16);
        sy = 16 * rt::div(m.y + rt::choose({-1.0, 1.0}) * rt::irandom_range(32, 64), 16);
    }
    if (!combat::wall_on_line(m.x, m.y, sx, sy) && std::abs(sx - h->x) >= 24) {
        rt::create<elite_acid_bomb>(sx, sy, m.monster_effects_layer);
        m.bomb_timer = 0;
        m.homing_bomb = !m.homing_bomb;
    } else {
        m.bomb_timer -= 2;
    }
}

} // namespace

const elite::rule bomb_rule{elite::bomb, &combat::combat_types::elite_bomb, 1, 9, 5, &create, &step};
