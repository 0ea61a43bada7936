/*
 * Makes the five particle systems from one table of handle, layer name and depth. Creation and
 * later placement run through the same function, so placing again in another room reuses a system
 * that exists and only sets its depth anew. Clearing works from a separate list that leaves the
 * menu's system out.
 */
#include "core/particle_systems.hpp"

#include "runtime/layer.hpp"

#include <array>

namespace core {
namespace {

struct SystemPlace {
    rt::PartSystem* system;
    const char* layer;
    double depth;
};

const std::array<SystemPlace, 5>& places()
{
    // The order matters: create_menu_and_blood_systems takes entries 0 and 1, and
    // create_level_systems takes the rest from 2 on.
    static const std::array<SystemPlace, 5> list{{
        {&g::menu_system1, "Menu_Particles", 5},
        {&g::blood_system1, "Blood_Particles", 85},
        {&g::se_system1, "Monster_Particles", 80},
        {&g::se_system2, "Player_Particles", 55},
        {&g::bg_system1, "BG_Particles", 600},
    }};
    return list;
}

void create(const SystemPlace& p)
{
    rt::Layer layer = rt::layer_or_create(p.layer, p.depth);
    if (!rt::particle_system_exists(*p.system)) *p.system = rt::particle_system_create(p.depth);
    // A system draws at its layer's depth, and keeps that depth across the rooms that lack the layer.
    rt::particle_system_depth(*p.system, layer ? rt::layer_depth(layer) : p.depth);
}

const std::array<rt::PartSystem*, 4> level_systems{&g::blood_system1, &g::se_system1, &g::se_system2, &g::bg_system1};

} // namespace

void create_menu_and_blood_systems()
{
    create(places()[0]);
    create(places()[1]);
}

void create_level_systems()
{
    for (std::size_t i = 2; i < places().size(); ++i) create(places()[i]);
}

void place_particle_systems()
{
    for (const SystemPlace& p : places()) create(p);
}

void clear_level_particles()
{
    for (rt::PartSystem* s : level_systems) rt::particle_system_clear(*s);
}

void clear_level_particles_and_emitters()
{
    for (rt::PartSystem* s : level_systems) {
        rt::particle_system_clear(*s);
        rt::particle_emitters_destroy_all(*s);
    }
}

} // namespace core
