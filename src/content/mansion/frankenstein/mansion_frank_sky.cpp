#include "combat/hero_link.hpp"
#include "content/mansion/frankenstein/frank_rooms.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/random.hpp"

MK_CLASS(mansion_frank_sky_bg1, rt::Instance)

namespace {
constexpr double roof_line = 224; // above it the hero is out on the roof walk
constexpr double splash_below = 207;
} // namespace

mansion_frank_sky_bg1::mansion_frank_sky_bg1() { sprite = spr_mansion_frank_sky; }

void mansion_frank_sky_bg1::on_create()
{
    image_speed = 0;
    rain = rt::particle_emitter_create(g::bg_system1);
}

void mansion_frank_sky_bg1::on_step()
{
    const rt::Instance* h = combat::hero();
    if (!h || h->y >= roof_line) return;
    const rt::View& v = rt::view();
    rt::particle_emitter_region(rain, v.x - 180, v.right() + 180, y, y + 8, rt::RegionShape::rectangle,
                                rt::RegionDistribution::linear);
    rt::particle_emitter_burst(rain, pt::rain_light_se, 1);
    if (rt::one_in(2)) {
        rt::particle_emitter_region(rain, v.x, v.right(), y + splash_below, y + splash_below + 1,
                                    rt::RegionShape::rectangle, rt::RegionDistribution::linear);
        rt::particle_emitter_burst(rain, pt::rain_ground_se, 1);
    }
}

void mansion_frank_sky_bg1::on_draw() { rt::draw_sprite(sprite, 0, rt::view().x, y); }
