// The Sewers: its door pairs and camera zones, one row each, the second start point, the sluice levers, the
// ladder and the drain valve.
#include "content/town/levels/street5.hpp"

#include "combat/player.hpp"
#include "content/hell/hell_portal.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/sewer_gates.hpp"
#include "content/town/street_backdrop.hpp"
#include "content/town/street_pieces.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/level_types.hpp"
#include "rooms/room_street5.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/random.hpp"
#include "world/camera_zone.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/level_events.hpp"
#include "world/moving_pieces.hpp"
#include "world/pit_plane.hpp"
#include "world/water.hpp"

MK_CLASS(street_mid_starter2, mid_starter)
MK_CLASS(street5_lever_toggle, lever_active)
MK_CLASS(street5_lever1, street5_lever_toggle)
MK_CLASS(street5_lever5, street5_lever_toggle)
MK_CLASS(street5_lever2, lever_active)
MK_CLASS(street5_lever3, lever_active)
MK_CLASS(street5_lever4, lever_active)
MK_CLASS(street5_ladder, street1_ladder)
MK_CLASS(street5_event_water, rt::Instance)

namespace {
using namespace world;
namespace area = rooms::room_street5; // the areas the room source names, as the doors into them show them

// Door N_1 shows N_2's area on arrival and N_2 shows N_1's. Door 1 climbs to the street over the sewers; the
// drained passage's door 11_2 stays shut until the valve has run it dry.
const DoorTable doors{
    door_pair(
        "street5_door1",
        {.open = true, .bounds = area::street, .music = "msc_transition_open4", .arrival = {Arrival::left, -16, 96}},
        {.open = true, .bounds = area::start, .music = "msc_explore_dungeon4", .arrival = {Arrival::left, 16, -32}}),
    door_pair("street5_door2", {.open = true, .bounds = area::cistern}, {.open = true, .bounds = area::start}),
    door_pair("street5_door3", {.open = true, .bounds = area::west}, {.open = true, .bounds = area::cistern}),
    door_pair("street5_door4", {.open = true, .bounds = area::sluices}, {.open = true, .bounds = area::west_low}),
    door_pair("street5_door5", {.open = true, .bounds = area::sluices, .quick_save = true},
              {.open = true, .bounds = area::west_low}),
    door_pair("street5_door6", {.open = true, .bounds = area::upper_east}, {.open = true, .bounds = area::west_east}),
    door_pair("street5_door7", {.open = true, .bounds = area::deep_hall}, {.open = true, .bounds = area::west}),
    door_pair("street5_door8", {.open = true, .bounds = area::deep_hall, .quick_save = true},
              {.open = true, .bounds = area::outfall}),
    door_pair("street5_door9", {.open = true, .bounds = area::deep_hall}, {.open = true, .bounds = area::outfall}),
    door_pair("street5_door10", {.open = true, .bounds = area::deep_hall}, {.open = true, .bounds = area::cells}),
    door_pair("street5_door11", {.open = true, .bounds = area::west}, {.bounds = area::cells}),
    door_pair("street5_door12", {.open = true, .bounds = area::hell}, {.open = true, .bounds = area::pit}),
    door_pair("street5_door13", {.open = true, .bounds = area::deep_hall}, {.open = true, .bounds = area::pit}),
    door_pair("street5_door14", {.open = true, .bounds = area::deep_hall}, {.open = true, .bounds = area::pit}),
    room_exit("street5_door_exit", {.next_area = false}),
};

const ZoneTable zones{
    camera_zone("street5_camera_change2", hero_y > zone_y, {.bot = 1408}, {.bot = 1232}, no_glide),
    camera_zone("street5_camera_change3", hero_y < zone_y, {.l = 1056, .r = 1680}, {.l = 688, .r = 2480}, glide_full),
    // Its lower side's floor is the zone's own field, which the room sets.
    camera_zone("street5_camera_change4", hero_x > zone_x, {.bot = 1232, .r = 2192}, {.bot = own, .r = 2480}, no_glide),
    camera_zone("street5_camera_change5", hero_x < zone_x, {.r = 2192}, {.r = 2480}, glide_full),
    camera_zone("street5_camera_change7", hero_x > zone_x, {.top = 560}, {.top = 64}, no_glide),
    // Over the drained passage: asleep until the valve has emptied it.
    dormant(deferred_zone("street5_camera_change8", {.bot = 1776}, 2, hero_y > zone_y, {.bot = 1776}, {.bot = 1312},
                          no_glide)),
    camera_zone("street5_camera_change9", hero_y > zone_y, {.top = 1424, .r = 2160}, {.top = 48, .r = 2160}, no_glide),
    // Left downward or out east, the far west opens; left the way the hero came, it stays shut.
    exit_checked_zone("street5_camera_change10", always, {.l = 688}, {}, no_glide,
                      {.test = hero_y > zone_bottom || hero_x > zone_right,
                       .when = {.l = 64},
                       .otherwise = {},
                       .glide_kind = no_glide}),
    exit_checked_zone("street5_camera_change11", always, {.l = 496}, {}, glide_full,
                      {.test = hero_x > zone_x, .when = {.l = 688}, .otherwise = {}, .glide_kind = glide_full}),
    camera_zone("street5_camera_change12", hero_y < zone_y, {.top = 576, .r = 496}, {.top = 48, .r = 2480}, no_glide),
    camera_zone("street5_camera_change13", hero_y < zone_y, {.l = 176}, {.l = 496}, no_glide),
    // The hell area, once the portal has brought the hero: its own walls, not the whole room the arrival shows.
    camera_zone("street5_camera_hell", always, area_view(area::hell), {}, no_glide),
    // The mouth's view takes in the lever chamber once its arena is over (the arena keeps its own view till then).
    camera_zone("street5_camera_lever_chamber", gone("street5_lever_arena"), {.r = area::mouth_wide.r}, {}),
    // Past the chamber's east gates: the upper east sewer, or back into the mouth with its chamber.
    camera_zone("street5_camera_upper_east", hero_x > zone_x, area_view(area::upper_east), area_view(area::mouth_wide)),
    // The west end seen whole, west of its arena's line.
    camera_zone("street5_camera_west_end", hero_x < zone_x, {.l = area::west.l}, {}, no_glide),
};

bool in_view(const rt::Instance& i)
{
    return i.x >= g::view_l && i.x <= g::view_r && i.y >= g::view_top && i.y <= g::view_bot;
}

/// Runs `act` on every sewer gate of the three kinds whose origin lies in the view bounds, in that order of kinds.
template <class Act> void gates_in_view(Act act)
{
    for (auto& g : instances<street_sewer_gate1>())
        if (g && in_view(*g)) act(*g);
    for (auto& g : instances<street_sewer_gate2>())
        if (g && in_view(*g)) act(*g);
    for (auto& g : instances<street_sewer_gate_bg>())
        if (g && in_view(*g)) act(*g);
}

template <class Act> void far_gates(Act act)
{
    for (const street5::Point& p : street5::far_gates)
        if (auto* g = rt::nearest<street_sewer_gate_bg>(p.x, p.y)) act(*g);
}
} // namespace

// ---- Start point 2: the sewer mouth, as a run from the first room finds it

void street_mid_starter2::on_timer(int n)
{
    if (n != place_hero) return;
    g::view_top = area::start.top, g::view_bot = area::start.bot;
    g::view_l = area::start.l, g::view_r = area::start.r;
    if (player* hero = the_hero()) {
        hero->x = hero->real_x = x;
        hero->y = hero->real_y = y;
    }
}

// ---- The sluice levers

void street5_lever_toggle::end_hit_flash()
{
    hit = false;
    damage = 0;
    hp = 1;
    invul = true;
    sprite = sprite == spr_lever_active5 ? spr_lever_active5_1 : spr_lever_active5;
    image = 0;
    image_add = 1;
    timers[blink] = static_cast<int>(blink_main + blink_dif);
    timers[guard_end] = static_cast<int>(blink_main);
    gates_in_view([](rt::Instance& g) { town::toggle_gate(g); });
    flip_far();
}

void street5_lever5::flip_far()
{
    far_gates([](rt::Instance& g) { town::toggle_gate(g); });
}

void street5_lever2::on_destroy()
{
    lever_active::on_destroy();
    gates_in_view([](rt::Instance& g) {
        if (!town::gate_open(g)) town::open_gate(g);
    });
    far_gates([](rt::Instance& g) {
        if (!town::gate_open(g)) town::open_gate(g);
    });
    for (auto& l : instances<street5_lever5>())
        if (l) l->destroy();
    // The platforms by the mouth slide half a tile east, out of the way of the gates' frames.
    for (auto& p : instances<platform_moving>()) {
        if (!p) continue;
        const bool near_view =
            p->x >= g::view_l - 64 && p->x <= g::view_r && p->y >= g::view_top && p->y <= g::view_bot;
        if (near_view) wall_moving_set(p.get(), p->x + 32, p->y, 1, 0, 0.1, 0);
    }
}

void street5_lever3::on_destroy()
{
    lever_active::on_destroy();
    if (auto* ladder = rt::first<street5_ladder>()) ladder->timers[street5_ladder::lower] = let_down_after;
}

void street5_lever4::on_destroy()
{
    lever_active::on_destroy();
    if (auto* valve = rt::first<street5_event_water>()) valve->start(turn_after, *this);
}

void street5_ladder::on_create()
{
    street1_ladder::on_create();
    const rt::SpriteData* d = rt::sprite_data(sprite);
    move_dest = y + (d ? d->box_bottom - d->box_top : 16);
}

// ---- The drain

namespace {
constexpr double drained_depth = 750, reflection_depth = 740;
constexpr int sink_every = 3;

template <class T> void destroy_nearest(double x, double y)
{
    if (T* t = rt::nearest<T>(x, y)) t->destroy();
}
} // namespace

void street5_event_water::start(int steps, const rt::Instance& lever)
{
    hold.take(Hold::timer_only, lever);
    timers[turn] = steps;
}

void street5_event_water::on_timer(int n)
{
    switch (Timers(n)) {
    case turn:
        image_speed = 1;
        water = rt::nearest<water1>(x, y);
        reflection = rt::nearest<water_reflection_dark>(x, y);
        destroy_nearest<water_hazard>(x, y);
        destroy_nearest<retract_plane>(x, y);
        break;
    case pour:
        if (rt::Layer tiles = rt::find_layer("Water_Tiles_2")) rt::set_layer_visible(tiles, false);
        if (water1* w = water.get()) w->set_depth(drained_depth);
        if (auto* r = reflection.get()) r->set_depth(reflection_depth);
        trickle();
        timers[sink] = sink_every;
        break;
    case sink: {
        water1* w = water.get();
        if (!w || w->y >= g::view_bot) {
            drained();
            break;
        }
        w->y += 1;
        if (auto* r = reflection.get()) r->y += 1;
        if (rt::irandom_range(0, water_random) == water_random) {
            trickle();
            water_random += 1;
        }
        timers[sink] = sink_every;
        break;
    }
    case resume_clock: hold.end(); break;
    }
}

void street5_event_water::on_animation_end()
{
    if (image_speed == 0) return;
    image = frame_count() - 1;
    image_speed = 0;
    rt::particles_burst(g::bg_system1, x, y + 12, pt::water_d_blue_burst, 20);
    for (int k = 0; k < 20; ++k) trickle();
    timers[pour] = 15;
    rt::play_sound_at(snd_door_open, x, y, {120, 400, 1}, {.priority = 50});
    rt::play_sound_at(snd_water_splash, x, y, {120, 400, 1}, {.priority = 50});
}

void street5_event_water::trickle()
{
    rt::particles_burst(g::bg_system1, x + rt::irandom_range(-8, 8), y + 10, pt::water_d_blue_flow, 1);
}

// The passage is dry: its water and reflection go, and the door at its foot and the zone over it come awake.
void street5_event_water::drained()
{
    water.destroy();
    reflection.destroy();
    if (auto* door = static_cast<exit_door*>(rt::Class::find("street5_door11_2").first())) {
        door->active = true;
        door->finish_opening();
        destroy_nearest<water1>(door->x, door->y);
        destroy_nearest<water_hazard>(door->x, door->y);
        destroy_nearest<retract_plane>(door->x, door->y);
    }
    for (auto& z : instances<camera_change>())
        if (z && z->cls() == rt::Class::find("street5_camera_change8")) z->active = true;
    timers[resume_clock] = 5;
}

// ---- Presets

// Zone 4's lower floor is the west sewer's own.
MK_PRESET(camera_change, street5_camera_change4) { self.view_bot = area::west.bot; }

// The street over the sewers: its backdrop only while the view is up there, with the quay's warehouses far off.
MK_PRESET(streets_bg_parallax1, street5_bg)
{
    self.y_min = 1648;
    self.y_max = 2000;
    self.sprite_bg1 = rt::Sprite{"spr_street_lvl5_bg_parallax1"};
}

MK_PRESET(hell_portal_head, street5_hell_head) { self.my_item = 2; }

namespace {
// Each lever of the hell area lights the bowl on its bracket nearest it.
template <int N> void light_bowl(hell_portal_lever& lever)
{
    lever.portal_fire = hell_portal_fire::at(street5::hell_bowls[N].x, street5::hell_bowls[N].y);
}
const rt::Preset<hell_portal_lever, &light_bowl<0>> hell_lever1{"street5_hell_lever1"};
const rt::Preset<hell_portal_lever, &light_bowl<1>> hell_lever2{"street5_hell_lever2"};
const rt::Preset<hell_portal_lever, &light_bowl<2>> hell_lever3{"street5_hell_lever3"};
const rt::Preset<hell_portal_lever, &light_bowl<3>> hell_lever4{"street5_hell_lever4"};

// The eleven closables the sewers start shut: seven gates and four back-wall gates (the lever chamber's, which
// sinks into the floor, stands its block where the room places it).
void shut_gate(gate& g) { g.start_closed(); }
const rt::Preset<gate, &shut_gate> chamber_gate{"street5_chamber_gate"};
void shut_back_gate(street_sewer_gate_bg& g) { g.start_closed(); }
#define STREET5_SHUT(n) const rt::Preset<gate, &shut_gate> shut##n{"street5_shut_gate" #n};
#define STREET5_SHUT_BACK(n) const rt::Preset<street_sewer_gate_bg, &shut_back_gate> back##n{"street5_shut_back" #n};
STREET5_SHUT(1)
STREET5_SHUT(2)
STREET5_SHUT(3)
STREET5_SHUT(4)
STREET5_SHUT(5)
STREET5_SHUT(6)
STREET5_SHUT_BACK(1)
STREET5_SHUT_BACK(2)
STREET5_SHUT_BACK(3)
STREET5_SHUT_BACK(4)
#undef STREET5_SHUT
#undef STREET5_SHUT_BACK

// Nine rats of the tougher kind and two of the toughest.
template <int Kind> void tough(rat& r)
{
    r.rat_type = Kind;
    r.apply_rat_type();
}
#define STREET5_RAT(kind, n) const rt::Preset<rat, &tough<kind>> rat##kind##_##n{"street5_rat_tough" #kind "_" #n};
STREET5_RAT(1, 1)
STREET5_RAT(1, 2)
STREET5_RAT(1, 3)
STREET5_RAT(1, 4)
STREET5_RAT(1, 5)
STREET5_RAT(1, 6)
STREET5_RAT(1, 7)
STREET5_RAT(1, 8)
STREET5_RAT(1, 9)
STREET5_RAT(2, 1)
STREET5_RAT(2, 2)
#undef STREET5_RAT

// The 32 vents puff on clocks of their own, so that neighbours puff out of step: (first puff, idle steps).
template <int Start, int Delay> void clock(street_toxic_grate_v& v)
{
    v.timer_start = Start;
    v.timer_delay = Delay;
}
#define STREET5_VENT(n, start, delay)                                                                                  \
    const rt::Preset<street_toxic_grate_v, &clock<start, delay>> vent##n{"street5_vent" #n};
STREET5_VENT(1, 60, 120)
STREET5_VENT(2, 60, 120)
STREET5_VENT(3, 60, 300)
STREET5_VENT(4, 60, 120)
STREET5_VENT(5, 180, 300)
STREET5_VENT(6, 60, 120)
STREET5_VENT(7, 120, 300)
STREET5_VENT(8, 90, 120)
STREET5_VENT(9, 60, 120)
STREET5_VENT(10, 120, 120)
STREET5_VENT(11, 150, 120)
STREET5_VENT(12, 60, 120)
STREET5_VENT(13, 150, 180)
STREET5_VENT(14, 180, 180)
STREET5_VENT(15, 60, 120)
STREET5_VENT(16, 90, 180)
STREET5_VENT(17, 60, 300)
STREET5_VENT(18, 60, 120)
STREET5_VENT(19, 180, 300)
STREET5_VENT(20, 120, 300)
STREET5_VENT(21, 60, 120)
STREET5_VENT(22, 90, 120)
STREET5_VENT(23, 120, 180)
STREET5_VENT(24, 60, 240)
STREET5_VENT(25, 60, 120)
STREET5_VENT(26, 120, 120)
STREET5_VENT(27, 150, 120)
STREET5_VENT(28, 120, 240)
STREET5_VENT(29, 60, 120)
STREET5_VENT(30, 180, 240)
STREET5_VENT(31, 60, 120)
STREET5_VENT(32, 60, 120)
#undef STREET5_VENT
} // namespace
