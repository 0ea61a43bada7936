/*
 * Fills the shared particle type handles of the pt namespace with their looks and motion. Each
 * handle gets a fresh type from `made` and is then configured through chained setters, with `drop`
 * covering the four flying blood drops. Order matters where one type refers to another: a trail
 * has to exist before the drops that leave it.
 */
#include "effects/blood_particles.hpp"

#include "runtime/colour.hpp"

namespace effects {
namespace {

const rt::Sprite spr_blood_gameover{"spr_blood_gameover"};

// Stores the new type in the caller's handle and returns a copy of that handle, so setters can
// follow on the call itself. An older type in the handle is overwritten, not released.
rt::PartType made(rt::PartType& t)
{
    t = rt::particle_type_create();
    return t;
}

/// A drop that falls and fades through the two reds; `trail` leaves a thin line of smaller drops.
void drop(rt::PartType& t, rt::ParticleShape shape, double size, double speed, rt::PartType trail)
{
    // `size` and `speed` are upper limits: blood1, with 0.6 and 3.5, gets sizes from 0.36 to 0.6
    // and speeds from 1.4 to 3.5.
    made(t)->set_shape(shape).set_size(size * 0.6, size).set_life(25, 45).set_speed(speed * 0.4, speed);
    t->set_direction(0, 359).set_gravity(0.25, 270).set_colour(rt::palette_colours[rt::ega::light_red],
                                                               rt::palette_colours[rt::ega::red]);
    // An empty handle means no trail, as for blood3 and blood4.
    if (trail) t->set_step(-2, trail);
}

} // namespace

void damage_particles_create()
{
    made(pt::blood_trail1)
        ->set_shape(rt::ParticleShape::pixel)
        .set_life(6, 12)
        .set_colour(rt::palette_colours[rt::ega::red]);
    made(pt::blood_trail3)->set_shape(rt::ParticleShape::pixel).set_life(4, 8).set_gravity(0.1, 270);
    pt::blood_trail3->set_colour(rt::palette_colours[rt::ega::red]);
    // The trail handle is passed by value, so blood_trail1 must be made above; still empty, it
    // would leave these drops without a trail.
    drop(pt::blood1, rt::ParticleShape::square, 0.6, 3.5, pt::blood_trail1);
    drop(pt::blood2, rt::ParticleShape::disk, 0.4, 2.5, pt::blood_trail1);
    drop(pt::blood3, rt::ParticleShape::pixel, 1, 2, {});
    drop(pt::blood4, rt::ParticleShape::square, 0.3, 1.5, {});
    made(pt::drop_dk_red)->set_shape(rt::ParticleShape::pixel).set_life(40, 40).set_gravity(0.15, 270);
    pt::drop_dk_red->set_colour(rt::palette_colours[rt::ega::red]);
    made(pt::ash_fire_trail)
        ->set_shape(rt::ParticleShape::pixel)
        .set_life(8, 16)
        .set_speed(0.2, 0.5)
        .set_direction(70, 110);
    pt::ash_fire_trail->set_colour(rt::palette_colours[rt::ega::yellow], rt::palette_colours[rt::ega::light_red],
                                   rt::palette_colours[rt::ega::dark_grey]);
    made(pt::ash_shock)->set_shape(rt::ParticleShape::pixel).set_life(6, 12).set_speed(0.3, 0.8).set_direction(0, 359);
    pt::ash_shock->set_colour(rt::palette_colours[rt::ega::white], rt::palette_colours[rt::ega::light_cyan]);
    // Directions 45 to 135 centre on straight up, against a weak pull at 270, so the ash drifts
    // upward first.
    made(pt::ash2)->set_shape(rt::ParticleShape::square).set_size(0.2, 0.4).set_life(30, 60).set_speed(0.3, 1);
    pt::ash2->set_direction(45, 135).set_gravity(0.02, 270).set_colour(rt::palette_colours[rt::ega::dark_grey]);
    made(pt::ash3)->set_shape(rt::ParticleShape::pixel).set_life(30, 70).set_speed(0.2, 0.8).set_direction(30, 150);
    pt::ash3->set_gravity(0.01, 270).set_colour(rt::palette_colours[rt::ega::light_grey],
                                                rt::palette_colours[rt::ega::dark_grey]);
}

void game_over_particles_create()
{
    // Long streaks of blood running down the whole screen over the fallen hero.
    made(pt::blood_gameover)->set_sprite(spr_blood_gameover, false, false, true).set_life(70, 110);
    // Within two degrees of straight down. Even the slowest, shortest-lived streak covers 2.5 * 70
    // = 175 pixels before gravity adds to it.
    pt::blood_gameover->set_speed(2.5, 4.5).set_direction(268, 272).set_gravity(0.05, 270);
}

} // namespace effects
