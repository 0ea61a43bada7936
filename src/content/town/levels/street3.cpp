// The Underground: its door pairs between the platforms, the cars and the tunnels, its camera zones, the presets of
// its cars, gates and ambushes, and the lever that opens the sewer gates.
#include "content/town/levels/street3.hpp"

#include "combat/player.hpp"
#include "content/town/levels/street3_ambush.hpp"
#include "content/town/street_backdrop.hpp"
#include "content/town/subway_car.hpp"
#include "rooms/room_street3.hpp"
#include "world/arena.hpp"
#include "world/camera_zone.hpp"
#include "world/door_table.hpp"
#include "world/guarded_gates.hpp"
#include "world/level_events.hpp"

MK_CLASS(street3_sewer_gate, gate)
MK_CLASS(street_subway_gate1, gate)
MK_CLASS(street3_lever1, lever_active)
MK_CLASS(street_mid_starter1, mid_starter)

namespace {
using namespace world;
namespace area = rooms::room_street3;

constexpr Arrival left_16{Arrival::left, 16}, before_left_20{Arrival::left, -20}, before_left_24{Arrival::left, -24},
    beside_right_20{Arrival::right, 20};

/// A platform door: usable, drawn shut until it is used.
constexpr DoorEnd platform(const Bounds& b, Arrival a = {}, const char* music = nullptr)
{
    return {.open = true, .drawn_shut = true, .bounds = b, .music = music, .arrival = a};
}
/// A car door the hero is let in by: usable and shown open.
constexpr DoorEnd car_door_in(const Bounds& b) { return {.open = true, .bounds = b}; }
/// A car door that stays shut until the ride is over.
constexpr DoorEnd car_door_out(const Bounds& b) { return {.bounds = b}; }

// Each row's bounds are the view of the area the door leads to. The cars' doors are shut and opened by the cars;
// the maintenance shed and the far line quick-save the hero as he comes in, once.
const DoorTable doors{
    door_pair("street3_door1", platform(area::start, left_16, "msc_explore_open4"),
              platform(area::ticket_stairs, left_16, "msc_transition_open4")),
    door_pair("street3_door2", platform(area::platform_a, before_left_24), platform(area::start, left_16)),
    door_pair("street3_door3", platform(area::car_a), car_door_in(area::platform_a)),
    door_pair("street3_door4", platform(area::car_a), car_door_out(area::platform_b)),
    door_pair("street3_door5", {.drawn_shut = true, .bounds = area::service_way, .music = "msc_transition_open4"},
              platform(area::platform_b_stair, left_16, "msc_explore_open4")),
    door_pair("street3_door6", platform(area::service_way, beside_right_20), platform(area::drain, left_16)),
    door_pair("street3_door7", platform(area::siding), platform(area::lower_platform, before_left_20)),
    door_pair("street3_door8", platform(area::car_b), car_door_in(area::lower_platform_east)),
    door_pair("street3_door9", platform(area::car_b), car_door_out(area::high_line)),
    door_pair("street3_door10", platform(area::high_line, before_left_20), platform(area::concourse, left_16)),
    door_pair("street3_door11", platform(area::ticket_office), platform(area::mezzanine)),
    door_pair("street3_door12", platform(area::shed, {}, "msc_explore_dungeon4"),
              {.open = true,
               .drawn_shut = true,
               .bounds = area::mezzanine,
               .music = "msc_explore_open4",
               .quick_save = true}),
    door_pair("street3_door13", platform(area::far_line, {}, "msc_explore_open4"),
              {.open = true,
               .drawn_shut = true,
               .bounds = area::viper_pit,
               .music = "msc_explore_dungeon4",
               .quick_save = true,
               .arrival = before_left_20}),
    door_pair("street3_door14", platform(area::car_c), car_door_in(area::far_line)),
    door_pair("street3_door15", platform(area::car_c), car_door_out(area::last_platform)),
    door_pair("street3_door16", platform(area::night_line, {}, "msc_explore_open4"),
              platform(area::night_gallery, {}, "msc_explore_dungeon4")),
    door_pair("street3_door17", {.drawn_shut = true, .bounds = area::car_d}, car_door_in(area::night_line)),
    door_pair("street3_door18", platform(area::car_d), car_door_out(area::night_platform)),
    door_pair("street3_door19", platform(area::mezzanine, before_left_20),
              platform(area::night_platform, beside_right_20)),
    room_exit("street3_door_exit", {.open = true, .drawn_shut = true}),
};

// "Below" compares the hero's y with the zone's, "right" his x. The pit's zone keeps a right bound of its own,
// which the pit widens once it is won; the way back from the pit to the concourse acts only from then on.
const ZoneTable zones{
    camera_zone("street3_camera_change1", hero_y > zone_y, {.l = area::ticket_stairs.l, .r = area::ticket_stairs.r},
                {.l = area::ticket_hall.l, .r = area::ticket_hall.r}, glide_full),
    camera_zone("street3_camera_change2", hero_x > zone_x, {.bot = area::street_shaft.bot}, {.bot = area::start.bot},
                no_glide),
    camera_zone("street3_camera_change3", hero_y > zone_y,
                {.top = area::lower_platform.top, .l = area::lower_platform.l, .r = area::lower_platform.r},
                {.top = area::start.top, .l = area::start.l, .r = area::start.r}, glide_full),
    camera_zone("street3_camera_change4", hero_x > zone_x, {.top = area::lower_platform_east.top},
                {.top = area::lower_platform.top}, no_glide),
    camera_zone("street3_camera_change5", hero_x > zone_x, {.top = area::platform_b.top},
                {.top = area::platform_b_stair.top}, no_glide),
    camera_zone("street3_camera_change6", hero_y < zone_y, {.top = area::mezzanine.top}, {.top = area::concourse.top},
                no_glide),
    camera_zone("street3_camera_change7", hero_y < zone_y,
                {.bot = area::mezzanine.bot, .l = area::mezzanine.l, .r = area::mezzanine.r},
                {.bot = area::concourse.bot, .l = area::concourse.l, .r = area::concourse.r}, glide_full),
    camera_zone("street3_camera_change8", hero_y > zone_y,
                {.top = area::lower_concourse.top, .l = area::lower_concourse.l, .r = area::lower_concourse.r}, {},
                glide_full_always),
    camera_zone("street3_camera_change9", hero_x > zone_x, {.bot = area::viper_pit.bot, .l = 2768},
                {.bot = area::lower_concourse.bot, .l = area::lower_concourse.l}, no_glide),
    camera_zone("street3_camera_change10", hero_y > zone_y,
                {.top = area::viper_pit.top, .l = area::viper_pit.l, .r = own}, {}, glide_full_always),
    dormant(exit_checked_zone("street3_camera_change11", always, {.top = 1248, .l = 2768, .r = area::viper_pit.r}, {},
                              glide_full,
                              {.test = hero_x > zone_right,
                               .when = {.top = area::viper_pit.top, .l = area::viper_pit.l},
                               .otherwise = {.top = area::lower_concourse.top, .r = area::lower_concourse.r},
                               .glide_kind = glide_full})),
    camera_zone("street3_camera_change12", hero_y < zone_y, {.l = area::night_gallery.l, .r = area::night_gallery.r},
                {.l = area::lower_concourse.l, .r = area::lower_concourse.r}, no_glide),
    camera_zone("street3_camera_change13", hero_x > zone_x,
                {.bot = area::last_platform_foot.bot, .l = area::last_platform_foot.l},
                {.bot = area::last_platform.bot, .l = area::last_platform.l}, no_glide),
    camera_zone("street3_camera_change14", always, area_view(area::ticket_hall), {}, no_glide),
};

const rt::Music msc_transition_open3{"msc_transition_open3"};

/// A gate shut from the start, its block one tile wide from the corridor's ceiling at `top` to the floor.
void start_closed(gate& g, double top)
{
    g.wall_x_scale = 1;
    g.wall_y_shift = top - g.y;
    g.wall_y_scale = (g.y + 16 - top) / 16;
    g.start_closed();
}
} // namespace

// ---- the cars that ride until their fight is over: B and C with the fights on the move, D with the mimic
MK_PRESET(subway_train, street3_car_b) { self.auto_stop = false; }
MK_PRESET(subway_train, street3_car_c) { self.auto_stop = false; }
MK_PRESET(subway_train, street3_car_d) { self.auto_stop = false; }

// ---- the gates: the sewer gates stand shut until the lever, the pit's until it is won
MK_PRESET(street3_sewer_gate, street3_sewer_gate1) { start_closed(self, rooms::room_street3::lower_platform.top + 32); }
MK_PRESET(street3_sewer_gate, street3_sewer_gate2) { start_closed(self, rooms::room_street3::lower_platform.top + 32); }
MK_PRESET(street_subway_gate1, street3_subway_gate1) { start_closed(self, rooms::room_street3::viper_pit.top + 48); }
MK_PRESET(street_subway_gate1, street3_subway_gate2) { start_closed(self, self.y + 16 - 48); }
// The concourse's gate keeps shut while anything of its west end is left alive, 900 px back to the door in.
MK_PRESET(gate_nomonster, street3_calm_gate)
{
    self.x_check_range = 900;
    self.wall_x_scale = 1;
    self.wall_y_shift = rooms::room_street3::concourse.top + 32 - self.y;
    self.wall_y_scale = (self.y + 16 - (rooms::room_street3::concourse.top + 32)) / 16;
}
// The pit's camera zone shows the pit as far as its gates until they open.
MK_PRESET(camera_change, street3_camera_change10) { self.right_side = 3344; }

// ---- the street's backdrop: the town's night over the last houses
MK_PRESET(streets_bg_parallax1, street3_bg) { self.y_max = rooms::room_street3::start.bot; }

// ---- the ambushes: who walks in, the one odd one among them, and the side of the view they come in from
#define STREET3_AMBUSH(n, main, odd, from)                                                                             \
    MK_PRESET(street3_ambush, street3_ambush##n) { self.set_kinds(#main, #odd), self.side = from; }
STREET3_AMBUSH(1, rat, cultist2, 1)
STREET3_AMBUSH(2, rat, cultist2, -1)
STREET3_AMBUSH(3, rat, cultist2, -1)
STREET3_AMBUSH(4, imp, fiend, -1)
STREET3_AMBUSH(5, imp, fiend, 1)
STREET3_AMBUSH(6, cultist1, cultist4, -1)
STREET3_AMBUSH(7, cultist2, cultist2, -1)
STREET3_AMBUSH(8, cultist1, mutant, 1)
STREET3_AMBUSH(9, imp, mutant, -1)
#undef STREET3_AMBUSH

// The old ticket hall's music, for a hero who starts the level in it.
MK_ROOM_CODE(room_street3)
{
    const player* hero = rt::first<player>();
    rt::Instance* hall = rt::Class::find("street3_camera_change14").first();
    if (!hero || !hall || !hero->overlaps(*hall)) return;
    level_event::change_music(
        {.track = msc_transition_open3, .fade_out = 0, .delay = 15, .fade_in = 0, .stop_delay = 10});
}

// ---- the lever

void street3_lever1::on_destroy()
{
    lever_active::on_destroy();
    for (auto& g : instances<street3_sewer_gate>())
        if (g) g->open();
}
