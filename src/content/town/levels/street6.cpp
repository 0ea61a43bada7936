// The Screening Chamber: its door pairs, the zones and levers that open its gates, the camera zone of the works'
// first hall, the levers 3 and the holy sword's spring, the placed pieces' presets and the street's far strip.
#include "content/town/levels/street6.hpp"

#include "content/town/levels/street6_grate_puzzle.hpp"

#include "combat/player.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/sewer_gates.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/level_types.hpp"
#include "rooms/room_street6.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "world/arena.hpp"
#include "world/camera_zone.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/holy_pickups.hpp"
#include "world/trigger_box.hpp"

#include <algorithm>
#include <limits>

MK_CLASS(street6_bg_parallax1, rt::Instance)
MK_CLASS(street6_gate_zone, rt::Instance)
MK_CLASS(street6_lever1, lever_active)
MK_CLASS(street6_lever2, lever_active)
MK_CLASS(street6_lever3, lever_active)
MK_CLASS(street6_sword_spring, rt::Instance)

namespace {
using namespace world;
namespace area = rooms::room_street6;

// Doors 1 to 4 lead from the street down into the works, each to a hall further east, and back up; door 5 leads
// from the far bank down into the arena, whose door back up opens only when the arena is won, as its exit does.
const DoorTable doors{
    door_pair("street6_door1", {.open = true, .bounds = area::works1}, {.open = true, .bounds = area::start}),
    door_pair("street6_door2", {.open = true, .bounds = area::works2}, {.open = true, .bounds = area::street_mid}),
    door_pair("street6_door3", {.open = true, .bounds = area::works3}, {.open = true, .bounds = area::street_all}),
    door_pair("street6_door4", {.open = true, .bounds = area::works4}, {.open = true, .bounds = area::street_all}),
    door_pair("street6_door5", {.open = true, .bounds = area::arena},
              {.bounds = area::street_all, .music = "msc_explore_dungeon4", .quick_save = true}),
    room_exit("street_door_exit", {}),
};

const ZoneTable zones{
    // The works' first hall: its own view west of the zone, the second hall's east of it.
    camera_zone("street6_camera_change_main", hero_x > zone_x, {.r = area::works2.r}, {.r = area::works1.r}),
};

/// The nearest instance of a class to a point, by its origin.
rt::Instance* nearest_to(rt::Class c, double x, double y)
{
    rt::Instance* best = nullptr;
    double best_d = std::numeric_limits<double>::max();
    rt::world().each(c, [&](rt::Instance& t) {
        const double d = (t.x - x) * (t.x - x) + (t.y - y) * (t.y - y);
        if (d < best_d) best_d = d, best = &t;
    });
    return best;
}
template <class T> T* nearest_to(double x, double y) { return static_cast<T*>(nearest_to(rt::Class::of<T>(), x, y)); }

// The sword's water: the spray it rises through.
const rt::Sound snd_big_splash_up{"snd_big_splash_up"};
constexpr int spring_burst = 60;
} // namespace

// ---- presets: the gates that start shut, the acid's rescue planes, the street's rats

namespace {
void shut_narrow(gate& g, double y_shift)
{
    g.wall_x_scale = 1;
    g.wall_y_shift = y_shift;
    g.start_closed();
}
void rescue_plane(toxic_acid& acid) { acid.create_plane = true; }
void quick_rat(rat& r)
{
    r.rat_type = 1;
    r.apply_rat_type();
}
} // namespace
MK_PRESET(street_sewer_gate1, street6_gate_west) { shut_narrow(self, -80); }
MK_PRESET(street_sewer_gate1, street6_gate_east) { shut_narrow(self, -80); }
// The duct's gate hangs from its roof: its wall stands from the gate's own height down.
MK_PRESET(street_sewer_gate1, street6_gate_works) { shut_narrow(self, 0); }
MK_PRESET(toxic_acid, street6_pit_west) { rescue_plane(self); }
MK_PRESET(toxic_acid, street6_pit_east) { rescue_plane(self); }
// The gate zones widen the street to the ends of its middle and of its east stretches.
MK_PRESET(street6_gate_zone, street6_event1) { self.right_view = area::street_mid.r; }
MK_PRESET(street6_gate_zone, street6_event2) { self.right_view = area::street_all.r; }
MK_PRESET(rat, street6_rat1) { quick_rat(self); }
MK_PRESET(rat, street6_rat2) { quick_rat(self); }

// ---- the far strip

namespace {
constexpr double view_w = 384;
} // namespace

street6_bg_parallax1::street6_bg_parallax1() { sprite = rt::Sprite{"spr_street6_bg_parallax1"}; }

void street6_bg_parallax1::on_create()
{
    image_speed = 0;
    set_depth(990);
}

double street6_bg_parallax1::first_copy_x(double vx) const
{
    const double s = rt::div(vx - x, 2);
    return vx - rt::mod(s, view_w);
}

void street6_bg_parallax1::on_draw()
{
    const rt::View& v = rt::view();
    if (v.y >= y_max) return;
    const rt::SpriteData* d = rt::sprite_data(sprite);
    const double w = d && d->width > 0 ? d->width : view_w;
    for (double at = first_copy_x(v.x); at < v.x + view_w; at += w) rt::draw_sprite(sprite, 0, at, y);
}

// ---- the gate zones

street6_gate_zone::street6_gate_zone() { sprite = world::spr_trigger_box; }

void street6_gate_zone::setup(rt::ClassSetup& c) { c.collides<&street6_gate_zone::touch>(); }

void street6_gate_zone::touch(player& hero)
{
    if (active || hero.grounded <= 0) return;
    active = true;
    timers[open_up] = 30;
}

void street6_gate_zone::on_timer(int n)
{
    if (n != open_up) return;
    if (auto* g = nearest_to<street_sewer_gate1>(x, y)) g->open();
    g::view_r = right_view;
    level_event::glide_full();
    // The doors that bring the hero back up onto the street show it as far as it is open now, never less.
    for (const char* name : {"street6_door1_2", "street6_door2_2"})
        if (exit_door* d = level_event::door_named(name)) d->camera_view_r = std::max(d->camera_view_r, right_view);
}

// ---- the levers

void street6_lever1::on_destroy()
{
    lever_active::on_destroy();
    if (auto* g = nearest_to<street_sewer_gate1>(x, y)) g->open();
    if (rt::Instance* zone = nearest_to(rt::Class::find("street6_camera_change_main"), x, y))
        zone->x -= street6::camera_zone_shift;
}

void street6_lever2::on_destroy()
{
    lever_active::on_destroy();
    if (auto* puzzle = nearest_to<timed_trigger>(x, y))
        if (auto* p = dynamic_cast<street6_grate_puzzle*>(puzzle)) p->start_event();
}

void street6_lever3::on_destroy()
{
    lever_active::on_destroy();
    // The count still holds this one.
    if (rt::count<street6_lever3>() > 1) return;
    rt::each<street6_sword_spring>([](street6_sword_spring& s) { s.timers[street6_sword_spring::burst] = 30; });
}

// ---- the holy sword's spring

street6_sword_spring::street6_sword_spring() { sprite = world::spr_trigger_box; }

void street6_sword_spring::on_timer(int n)
{
    switch (Timers(n)) {
    case burst:
        rt::particles_burst(g::se_system1, x, y, pt::water_d_blue_burst, spring_burst);
        timers[rise] = 15;
        break;
    case rise:
        if (rt::Layer water = rt::find_layer("Water_Tiles_3")) rt::set_layer_visible(water, false);
        rt::create<holy_sword>(x, box().bottom, rt::layer_or_create("Bonuses", 0));
        rt::play_sound(snd_big_splash_up);
        [[fallthrough]];
    case splash:
        rt::particles_burst(g::bg_system1, x, y + rt::irandom_range(-10, 10), pt::water_d_blue_burst, 1);
        if (n == rise || rt::irandom(3) != 0)
            timers[splash] = n == rise ? 10 : int(rt::irandom_range(8, 20));
        else
            timers[gone] = int(rt::irandom_range(8, 20));
        break;
    case gone: destroy(); break;
    }
}
