#include "effects/particle_systems.hpp"

#include "runtime/layer.hpp"

#include <array>

namespace fx {
namespace {

const std::array<SystemPlace, 5> places{{
    {&g::menu_system1, "Menu_Particles", 5},
    {&g::blood_system1, "Blood_Particles", 85},
    {&g::se_system1, "Monster_Particles", 80},
    {&g::se_system2, "Player_Particles", 55},
    {&g::bg_system1, "BG_Particles", 600},
}};

const std::array<rt::PartSystem*, 4> level_systems{&g::blood_system1, &g::se_system1, &g::se_system2, &g::bg_system1};

} // namespace

std::span<const SystemPlace> particle_system_places() { return places; }

void create_particle_system(const SystemPlace& place)
{
    rt::Layer layer = rt::layer_or_create(place.layer, place.depth);
    if (!rt::particle_system_exists(*place.system)) *place.system = rt::particle_system_create(place.depth);
    // A system on a layer draws at the layer's depth; the runtime keeps that depth on the system, so it survives
    // the room whose layer it was.
    rt::particle_system_depth(*place.system, layer ? rt::layer_depth(layer) : place.depth);
}

} // namespace fx

void place_particle_systems()
{
    for (const fx::SystemPlace& p : fx::places) fx::create_particle_system(p);
}

void clear_level_particles()
{
    for (rt::PartSystem* s : fx::level_systems) rt::particle_system_clear(*s);
}

void clear_level_particles_and_emitters()
{
    for (rt::PartSystem* s : fx::level_systems) {
        rt::particle_system_clear(*s);
        rt::particle_emitters_destroy_all(*s);
    }
}
