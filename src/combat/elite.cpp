// What makes an elite: more hit points, an aura, a blinking sign, a palette and its kind's own rule (one file a
// kind, in elites/).
#include "combat/artifacts.hpp"
#include "combat/combat_particles.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/monster.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "runtime/random.hpp"

#include <array>

namespace {

std::array<const elite::rule*, elite::kinds>& rules()
{
    // Rules register from their constructors, which may run before this file's own globals are set
    // up; a table inside a function exists from the first call. Kinds without a rule stay null.
    static std::array<const elite::rule*, elite::kinds> table{};
    return table;
}

fx::Region aura_region(const monster& m)
{
    const rt::Box b = m.box();
    return fx::rectangle(b.left + 2, b.top + 4, b.right - 2, b.top + 8);
}

} // namespace

namespace elite {

rule::rule(kind k, rt::PartType combat::combat_types::*aura_type, double amount, double hp_added, double hp_weakened,
           void (*on_create)(monster&), void (*on_step)(monster&))
    : of(k), aura(aura_type), aura_amount(amount), added(hp_added), weakened(hp_weakened), create(on_create),
      step(on_step)
{
    // Only the address is kept, so a rule must live as long as monsters look it up.
    rules()[static_cast<std::size_t>(k)] = this;
}

const rule* rule_of(int k) { return k > none && k < kinds ? rules()[static_cast<std::size_t>(k)] : nullptr; }

} // namespace elite

void monster::elite_create()
{
    const elite::rule* r = elite::rule_of(elite_type);
    if (!r) return;
    elite_sign_i = 0;
    channeling_floor = -3;
    attack_cd_max = attack_cd_max / 2; // elites attack twice as often
    elite_se1 = rt::particle_emitter_create(g::se_system1);
    fx::aim(elite_se1, aura_region(*this));
    elite_particle = combat::types().*r->aura;
    elite_particle_amount = r->aura_amount;
    // With 20 added, 5 weakened and an artifact value of 1 the monster gains 15. `hp` is filled
    // only after this, and the kind's own `create` runs last so that it finds the finished values.
    hp_max += r->added - r->weakened * combat::artifact(combat::elite_weakener);
    hp = hp_max;
    if (r->create) r->create(*this);
}

void monster::elite_step()
{
    if (elite_type <= 0 || g::monster_pause) return;
    elite_sign_i = (elite_sign_i + 1) % 60;
    fx::aim(elite_se1, aura_region(*this));
    // An amount of 1 or more is a count for each step; a negative one is a chance, -4 being one
    // particle in about four steps. Zero gives none.
    if (elite_particle_amount >= 1)
        rt::particle_emitter_burst(elite_se1, elite_particle, elite_particle_amount);
    else if (elite_particle_amount < 0 && rt::one_in(-elite_particle_amount))
        rt::particle_emitter_burst(elite_se1, elite_particle, 1);
    if (const elite::rule* r = elite::rule_of(elite_type); r && r->step) r->step(*this);
}
