// What a hit throws off a monster: blood with stains on the walls nearby, ash after fire and shock, sparks
// off armour; and the burst an elite leaves when it dies.
#include "combat/combat_particles.hpp"
#include "combat/effects.hpp"
#include "combat/monster.hpp"
#include "combat/terrain.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

namespace {

inline const rt::Sprite spr_blood_stain{"spr_blood_stain"};

/// Drops that fly toward a wall within reach leave a stain where they land.
void leave_stains(double cx, double cy, double lo, double hi, int drops)
{
    for (int d = 0; d < drops; ++d) {
        const double dir = rt::random_range(lo, hi);
        // Each drop is followed outwards in 2 px steps and sinks as it goes, 10 px lower at 40 px
        // out. The first wall point takes the stain; a drop that meets none within 72 px leaves
        // nothing.
        for (double r = 4; r <= 72; r += 2) {
            const double px = cx + rt::lengthdir_x(r, dir), py = cy + rt::lengthdir_y(r, dir) + r * r / 160;
            if (!combat::wall_at(px, py)) continue;
            rt::Still s;
            s.sprite = spr_blood_stain;
            s.image = rt::irandom(5);
            s.x = std::round(px);
            s.y = std::round(py);
            s.xscale = rt::choose({-1.0, 1.0});
            rt::add_still(rt::layer_or_create("Blood_Stains", 95), s);
            break;
        }
    }
}

} // namespace

// count sets how much is thrown, and lo to hi is the arc in degrees. The emitter is made on first
// need and kept in blood for later hits.
void monster::spray(double count, bool new_damage, double lo, double hi)
{
    const combat::combat_types& t = combat::types();
    const rt::Box b = box();
    // The ellipse is drawn in by a sixth on each side, so a 48 x 60 box throws from the middle 32
    // x 40.
    const int sx = b.width() / 6, sy = b.height() / 6;
    if (!rt::particle_emitter_exists(blood)) blood = rt::particle_emitter_create(g::blood_system1);
    fx::aim(blood, fx::ellipse(b.left + sx, b.top + sy, b.right - sx, b.bottom - sy));
    if (count <= 0) { // armour stopped it: sparks only
        t.armor1->set_direction(lo, hi);
        t.armor2->set_direction(lo, hi);
        rt::particle_emitter_burst(blood, t.armor1, 12);
        rt::particle_emitter_burst(blood, t.armor3, 12);
        rt::particle_emitter_burst(blood, t.armor2, 3);
        return;
    }
    switch (status) {
    case plain:
        // The direction is set on the particle type, not the emitter, so it has to be set before
        // each burst that relies on it.
        t.blood1->set_direction(lo, hi);
        t.blood2->set_direction(lo, hi);
        rt::particle_emitter_burst(blood, t.blood1, count);
        rt::particle_emitter_burst(blood, t.blood2, count / 2);
        rt::particle_emitter_burst(blood, t.blood3, count / 2);
        rt::particle_emitter_burst(blood, t.blood4, count / 2);
        if (new_damage && !summoned) {
            // A count of 25 gives 3 + 3 gibs, in an arc 30 degrees narrower at each end, and 2
            // stains; below 10 there are no stains.
            combat::blood_gibs(*this, 3 + static_cast<int>(std::ceil(count / 10)), lo + 30, hi - 30);
            leave_stains((b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0, lo, hi, static_cast<int>(count / 10));
        }
        break;
    // Burning and shocked monsters shed ash instead of blood, with no gibs or stains.
    case fire: rt::particle_emitter_burst(blood, t.ash_fire, count / 2); break;
    case shock: rt::particle_emitter_burst(blood, t.ash_shock, count / 2); break;
    default: break;
    }
}

void monster::leave_ash()
{
    const combat::combat_types& t = combat::types();
    const rt::Box b = box();
    const int w = b.width(), h = b.height();
    // Pieces grow with the area of the box: 24 x 48 gives 8 + 1 = 9.
    double pieces = std::ceil(w * h / 144.0) + 1;
    if (!small && !summoned)
        combat::bone_ash(*this, static_cast<int>(pieces), status == shock);
    else
        pieces = std::ceil(pieces * 0.5);
    if (!rt::particle_emitter_exists(blood)) blood = rt::particle_emitter_create(g::blood_system1);
    fx::burst(blood, fx::ellipse(b.left + 2, b.top, b.right - 2, b.bottom - 4),
              {{t.ash1, pieces * 10}, {t.ash2, pieces * 20}});
}

void monster::elite_death_burst()
{
    const combat::combat_types& t = combat::types();
    const rt::Box b = box();
    // Takes over the elite's own emitter if it still has one, else makes one for this burst;
    // either way it is destroyed below.
    rt::PartEmitter e = rt::particle_emitter_exists(elite_se1) ? elite_se1 : rt::particle_emitter_create(g::se_system1);
    fx::aim(e, fx::rectangle(b.left, b.top, b.right, b.bottom));
    // Throws the burst upwards, between 30 and 150 degrees, then puts the full circle back,
    // because the type keeps its direction for whatever bursts it next.
    auto aimed = [&](rt::PartType type, double n) {
        type->set_direction(30, 150, 0, 25);
        rt::particle_emitter_burst(e, type, n);
        type->set_direction(0, 359, 0, 5);
    };
    switch (elite_type) {
    case 1: aimed(t.elite_fire_start, 200), rt::particle_emitter_burst(e, t.elite_fire_big, 50); break;
    case 2: aimed(t.elite_shield_start, 200), rt::particle_emitter_burst(e, t.elite_shield_big, 50); break;
    case 3:
    case 13:
        aimed(t.elite_shock_start, 200);
        combat::lightning_pair(x, y - 120, x, b.bottom, 3);
        break;
    case 4: rt::particle_emitter_burst(e, t.elite_spike_big, 100); break;
    case 5:
    case 10:
    case 11: aimed(t.elite_bomb_start, 200), rt::particle_emitter_burst(e, t.elite_bomb_big, 50); break;
    case 7:
    case 9:
        aimed(t.elite_blood_start, 120);
        rt::particle_emitter_burst(e, t.elite_blood_explosion, 20);
        // These two kinds also own a blood cloud, which has to go with them.
        blood_cloud.destroy();
        break;
    case 8:
        rt::particle_emitter_burst(e, t.elite_stone_big, 20);
        rt::particle_emitter_burst(e, t.elite_stone_small, 90);
        break;
    case 12:
        rt::particle_emitter_burst(e, t.elite_clone1, 40);
        rt::particle_emitter_burst(e, t.elite_clone2, 80);
        break;
    // An elite type with no case, such as 6, gets no burst but still reaches the clean-up below.
    default: break;
    }
    rt::particle_emitter_destroy(e);
    // Clearing the handle keeps it from naming an emitter that is gone.
    elite_se1 = {};
}
