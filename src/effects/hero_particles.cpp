/*
 * Builds three particle types and leaves them in shared handles, each made before its settings are
 * chained onto it. The colours are taken from the palette at the moment of the call.
 */
#include "effects/hero_particles.hpp"

#include "runtime/colour.hpp"

namespace effects {

// Separate from the global function of the same name in the particle builders, which defines a
// table of types; this one touches just these three handles.
void player_particles_create()
{
    using rt::palette_colours;
    namespace ega = rt::ega;
    pt::player_hit = rt::particle_type_create();
    // The size falls by 0.02 a step: a splinter that starts at 0.3 has shrunk to nothing after 15
    // steps, though it may live 22.
    pt::player_hit->set_shape(rt::ParticleShape::line).set_size(0.3, 0.8, -0.02).set_life(10, 22).set_speed(2, 5, -0.2);
    pt::player_hit->set_direction(0, 359).set_orientation(0, 0, 0, 0, true);
    pt::player_hit->set_colour(palette_colours[ega::white], palette_colours[ega::light_cyan],
                               palette_colours[ega::dark_grey]);
    pt::empower = rt::particle_type_create();
    pt::empower->set_shape(rt::ParticleShape::plus)
        .set_size(0.2, 0.4, -0.01)
        .set_life(20, 35)
        .set_speed(0.5, 1.5, -0.03);
    // Equal bounds leave no spread, so every spark sets off in the same direction.
    pt::empower->set_direction(90, 90).set_colour(palette_colours[ega::white], palette_colours[ega::light_magenta],
                                                  palette_colours[ega::magenta]);
    pt::cow_ult = rt::particle_type_create();
    // The speed is given no change per step, unlike the two types above, so these sparks do not
    // slow down.
    pt::cow_ult->set_shape(rt::ParticleShape::pixel).set_life(15, 30).set_speed(0.5, 1.2).set_direction(80, 100);
    pt::cow_ult->set_colour(palette_colours[ega::white], palette_colours[ega::yellow], palette_colours[ega::brown]);
}

} // namespace effects
