/*
 * Builds the table of particle types that combat code bursts, one field for each look. `types`
 * fills it on its first call through `build`, which gives each field its inks, life, speed and
 * pull by way of `make` and then adjusts a few. The regular elite looks come from a table of kinds
 * run through one loop; the rest are written out singly. Callers share the one finished table and
 * can only read it.
 */
#include "combat/combat_particles.hpp"

#include "runtime/colour.hpp"

namespace combat {
namespace {

using rt::ParticleShape;

// Gravity pulls along 270, which is down, so a negative value makes the particles rise: `ash_fire`
// passes -0.04 and drifts up. Zero leaves the type without a pull. What is set here can be
// overridden on the returned type, as the auras do with their direction.
rt::PartType make(rt::Ink a, rt::Ink b, int life_min, int life_max, double speed_min, double speed_max,
                  double gravity = 0, ParticleShape shape = ParticleShape::pixel)
{
    rt::PartType t = rt::particle_type_create();
    t->set_shape(shape).set_life(life_min, life_max).set_speed(speed_min, speed_max, -0.02).set_direction(0, 359);
    t->set_inks({a, b, rt::clear}, 2);
    if (gravity) t->set_gravity(gravity, 270);
    return t;
}

combat_types build()
{
    namespace e = rt::ega;
    combat_types t;
    // Blood: fast red droplets that fall, darker drops that linger.
    t.blood1 = make(e::light_red, e::red, 20, 40, 1.5, 3.5, 0.2);
    t.blood2 = make(e::red, e::red, 25, 45, 0.8, 2.2, 0.18, ParticleShape::square);
    t.blood2->set_size(0.2, 0.4);
    t.blood3 = make(e::red, e::magenta, 30, 50, 0.4, 1.6, 0.15);
    t.blood4 = make(e::light_red, e::red, 10, 20, 0.2, 0.8, 0.05);
    t.ash_fire = make(e::yellow, e::red, 15, 30, 0.3, 1.2, -0.04);
    t.ash_shock = make(e::light_cyan, e::light_blue, 10, 25, 0.5, 1.6);
    t.armor1 = make(e::white, e::yellow, 6, 12, 1.5, 3);
    t.armor2 = make(e::yellow, e::brown, 10, 18, 1, 2, 0.1, ParticleShape::square);
    t.armor2->set_size(0.2, 0.3);
    t.armor3 = make(e::light_grey, e::dark_grey, 8, 14, 0.5, 1.2);
    t.ash1 = make(e::dark_grey, e::black, 30, 60, 0.1, 0.6, -0.01);
    t.ash2 = make(e::light_grey, e::dark_grey, 40, 80, 0.1, 0.4, -0.005);
    // Elite auras and bursts: each kind its own colours, so an elite is told by its sparks too.
    struct {
        // Each row points at three fields of the local `t`, and the loop writes through them
        // before `t` is returned. The column decides the look, not the field's name:
        // `elite_spike_big` stands second and so gets the quick falling pixels, while
        // `elite_spike_particle` stands third and gets the slow squares.
        rt::PartType *aura, *start, *big;
        rt::Ink a, b;
    } kinds[] = {
        {&t.elite_fire_particle, &t.elite_fire_start, &t.elite_fire_big, e::yellow, e::red},
        {&t.elite_armor, &t.elite_shield_start, &t.elite_shield_big, e::white, e::light_grey},
        {&t.elite_shock_particle, &t.elite_shock_start, &t.elite_ball_shock, e::light_cyan, e::light_blue},
        {&t.elite_spike1, &t.elite_spike_big, &t.elite_spike_particle, e::light_magenta, e::magenta},
        {&t.elite_bomb, &t.elite_bomb_start, &t.elite_bomb_big, e::light_green, e::green},
        {&t.elite_phantom, &t.elite_phantom1, &t.elite_phantom2, e::light_blue, e::blue},
        {&t.elite_blood, &t.elite_blood_start, &t.elite_blood_explosion, e::light_red, e::red},
        {&t.elite_stone, &t.elite_stone_small, &t.elite_stone_big, e::light_grey, e::brown},
        {&t.elite_clone, &t.elite_clone1, &t.elite_clone2, e::light_magenta, e::white},
    };
    for (auto& k : kinds) {
        *k.aura = make(k.a, k.b, 20, 35, 0.2, 0.5);
        (*k.aura)->set_direction(80, 100).set_gravity(0.01, 90);
        *k.start = make(k.a, k.b, 20, 40, 1, 3.5, 0.05);
        *k.big = make(k.a, k.b, 25, 50, 0.3, 1.5, 0, ParticleShape::square);
        (*k.big)->set_size(0.3, 0.6, -0.01);
    }
    t.elite_shield1 = make(e::white, e::light_grey, 15, 30, 1, 3, 0.1);
    t.elite_shield2 = make(e::light_grey, e::dark_grey, 20, 35, 0.5, 2, 0.1, ParticleShape::square);
    t.elite_shield2->set_size(0.3, 0.5);
    t.elite_spike_green = make(e::light_green, e::green, 20, 35, 0.2, 0.5);
    t.elite_spike_trail = make(e::light_magenta, e::magenta, 10, 20, 0, 0.3);
    t.elite_bomb_fuse = make(e::yellow, e::light_green, 8, 16, 0.4, 1, -0.03);
    t.acid_coffin1 = make(e::light_green, e::green, 20, 45, 1, 4, 0.12);
    t.acid_coffin2 = make(e::green, e::dark_grey, 30, 60, 0.5, 2, 0, ParticleShape::disk);
    t.acid_coffin2->set_size(0.3, 0.8, -0.01);
    t.red_explode_trail = make(e::yellow, e::red, 15, 30, 1, 3);
    t.monster_heal_particle = make(e::light_green, e::white, 20, 35, 0.3, 1.2);
    t.monster_heal_particle->set_gravity(0.02, 90);
    return t;
}

} // namespace

const combat_types& types()
{
    // A local static is built once and lives until the program ends, so callers may hold on to the
    // reference.
    static const combat_types t = build();
    return t;
}

} // namespace combat
