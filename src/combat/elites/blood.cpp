// The blood elite: a wide red cloud over it that drips about every 8 steps.
#include "combat/combat_particles.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/monster.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"

namespace {

void create(monster& m)
{
    auto* cloud = rt::create<ceiling_drop>(m.x - 64, m.y - 64, m.layer());
    cloud->xscale = 8, cloud->yscale = 4;
    cloud->frame_drop = cloud->frame_drop_current = 8;
    cloud->frame_drop_random = 3;
    cloud->particle_drop = pt::drop_dk_red;
    m.blood_cloud = cloud;
}

void step(monster& m)
{
    if (rt::Instance* c = m.blood_cloud.get()) c->x = m.x - 64, c->y = m.y - 64;
}

} // namespace

const elite::rule blood_rule{elite::blood, &combat::combat_types::elite_blood, 1, 9, 5, &create, &step};
