/*
 * Ties a hittable plate to the beast that bears it and throws sparks when asked. The plate keeps a
 * reference to its bearer, which its creator must fill in right after creation, and one particle
 * emitter that sparks() bursts from.
 */
#include "monsters/beast/armour_plate.hpp"

#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"

#include <cmath>

MK_CLASS(armour_plate, breakable)

void armour_plate::on_create()
{
    breakable::on_create();
    armor = 100;
    parent_id = {};
    se1 = rt::particle_emitter_create(g::blood_system1);
    summoned = true; // pays nothing, and is never picked as a target
    in_background = true;
}

void armour_plate::on_clean_up() { rt::particle_emitter_destroy(se1); }

bool armour_plate::orphaned()
{
    // Creation leaves the reference empty, so asking before a bearer is set removes the plate too.
    // After a true result the caller must leave the plate alone.
    if (parent_id.get()) return false;
    rt::particle_emitter_destroy(se1);
    destroy();
    return true;
}

void armour_plate::sparks()
{
    rt::Instance* h = combat::hero();
    const double hx = h ? h->x : x, hy = h ? h->y : y;
    const bool level = std::abs(y - hy) <= 16;
    double lo, hi;
    // Degrees run counter-clockwise with 90 up. A hero at (100, 200) and a plate at (120, 150)
    // give 0 to 90, up and to the right. With no hero the plate's own position stands in, which
    // gives 120 to 210.
    if (x > hx) {
        if (combat::wall_at(x + 4, y))
            lo = hi = 0; // against a wall they can only fly straight out
        else if (y < hy)
            lo = 0, hi = 90;
        else
            lo = 270, hi = 359;
        if (level) lo = -30, hi = 60;
    } else {
        lo = y < hy ? 90 : 180, hi = y < hy ? 180 : 270;
        if (level) lo = 120, hi = 210;
    }
    const rt::Box b = box();
    fx::aim(se1, fx::rectangle(b.left, b.top, b.right, b.bottom));
    struct spark {
        rt::PartType type;
        double count;
    };
    for (const spark& s : {spark{pt::armor1, 5}, spark{pt::armor3, 5}, spark{pt::armor2, 3}}) {
        if (!s.type) continue;
        s.type->set_direction(lo, hi);
        rt::particle_emitter_burst(se1, s.type, s.count);
    }
}
