// The armour elite: a shield of its own, and every so often one more for a nearby ally in sight, up to three.
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/monster.hpp"
#include "combat/terrain.hpp"
#include "runtime/numbers.hpp"

namespace {

elite_shield* shield_on(monster& target, double hp)
{
    auto* s = rt::create<elite_shield>(-1000, -1000, target.monster_effects_layer);
    s->target = &target;
    if (hp > 0) s->hp = s->hp_max = hp;
    return s;
}

void create(monster& m)
{
    m.shield_cd = 0, m.shield_cd_max = 60, m.shield_cd_max_max = 150, m.shield_n = -1, m.shield_number = 4;
    m.shield_array = {};
    m.shield_array[0] = shield_on(m, 0);
}

void step(monster& m)
{
    m.shield_cd += 1;
    if (m.x <= 0 || m.shield_cd < m.shield_cd_max) return;
    // A heretic's shields are tougher: 4 hit points on itself, 2 on an ally.
    const bool heretic = m.cls().name() == "heretic";
    if (!m.shield_array[0]) {
        m.shield_array[0] = shield_on(m, heretic ? 4 : 0);
        m.shield_cd = 0, m.shield_n = -1;
        if (m.shield_cd_max < m.shield_cd_max_max) m.shield_cd_max += 15;
        return;
    }
    m.shield_n = -1;
    for (int i = 1; i < m.shield_number && m.shield_n < 0; ++i)
        if (!m.shield_array[static_cast<std::size_t>(i)]) m.shield_n = i;
    if (m.shield_n < 0) return; // every slot in use: wait, ready
    monster* ally = nullptr;
    rt::each<monster>([&](monster& o) {
        if (!ally && &o != &m && o.armor < 100 && !o.small && !o.summoned &&
            rt::point_distance(m.x, m.y, o.x, o.y) <= 200 && !combat::stable_wall_on_line(m.x, m.y, o.x, o.y))
            ally = &o;
    });
    if (ally) {
        m.shield_array[static_cast<std::size_t>(m.shield_n)] = shield_on(*ally, heretic ? 2 : 0);
        m.shield_cd = 0, m.shield_n = -1;
        if (m.shield_cd_max < 150) m.shield_cd_max += 15;
    } else {
        m.shield_cd = m.shield_cd_max / 2;
    }
}

} // namespace

const elite::rule armour_rule{elite::armour, &combat::combat_types::elite_armor, 1, 7, 4, &create, &step};
