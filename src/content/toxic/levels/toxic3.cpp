// The sorting floors: thirteen door pairs between the halls, the camera zones between the parts of the big ones,
// the presets of the belts, chutes, pools and loot, the start on the roof and the three levers.
#include "content/toxic/levels/toxic3.hpp"

#include "content/toxic/levels/toxic3_backdrop.hpp"
#include "content/toxic/levels/toxic3_lights_out.hpp"
#include "content/toxic/levels/works_pieces.hpp"

#include "combat/player.hpp"
#include "content/toxic/factory_machines.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "content/toxic/waste_props.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "rooms/room_toxic3.hpp"
#include "runtime/audio/audio.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_camera.hpp"
#include "world/moving_pieces.hpp"

#include <cmath>
#include <vector>

MK_CLASS(toxic_mid_starter, mid_starter)
MK_CLASS(toxic3_lever1, lever_active)
MK_CLASS(toxic3_lever2, lever_active)
MK_CLASS(toxic3_lever3, lever_active)
MK_CLASS(toxic3_green_light, rt::Instance)
MK_CLASS(toxic3_camera_change7, camera_change)
MK_CLASS(toxic3_camera_change10, camera_change)
MK_CLASS(toxic3_camera_change15, camera_change)

namespace {
using namespace world;
namespace area = rooms::room_toxic3;

constexpr Arrival beside_24{Arrival::right, 24};

// Every door is drawn shut but the annex's, which the lights-out ambush shuts. Doors into one hall all give its
// view. The sorting floors' doors give the north side's whole view; their zones
// narrow it to the part the hero stands in.
const DoorTable doors{
    door_pair("toxic3_door1", {.open = true, .drawn_shut = true, .bounds = area::intake}, {.bounds = area::roof}),
    door_pair("toxic3_door2", {.open = true, .drawn_shut = true, .bounds = area::intake},
              {.open = true, .drawn_shut = true, .bounds = area::loft, .arrival = beside_24}),
    door_pair("toxic3_door3", {.open = true, .drawn_shut = true, .bounds = area::yard, .music = "msc_explore_open2"},
              {.open = true, .drawn_shut = true, .bounds = area::intake, .music = "msc_transition_open2"}),
    door_pair("toxic3_door4",
              {.open = true, .drawn_shut = true, .bounds = area::host_hall, .music = "msc_explore_dungeon2"},
              {.open = true, .drawn_shut = true, .bounds = area::yard, .music = "msc_explore_open2"}),
    door_pair("toxic3_door5",
              {.open = true, .drawn_shut = true, .bounds = area::store, .music = "msc_explore_dungeon2"},
              {.open = true, .drawn_shut = true, .bounds = area::yard, .music = "msc_explore_open2"}),
    door_pair("toxic3_door6", {.bounds = area::sorting_east, .music = "msc_explore_open2"},
              {.open = true,
               .drawn_shut = true,
               .bounds = area::host_hall,
               .music = "msc_explore_dungeon2",
               .quick_save = true}),
    door_pair("toxic3_door7",
              {.open = true, .drawn_shut = true, .bounds = area::upper_line, .music = "msc_explore_dungeon2"},
              {.open = true, .drawn_shut = true, .bounds = area::sorting_climb, .music = "msc_explore_open2"}),
    door_pair("toxic3_door8", {.open = true, .drawn_shut = true, .bounds = area::sorting, .music = "msc_explore_open2"},
              {.open = true, .drawn_shut = true, .bounds = area::upper_line, .music = "msc_explore_dungeon2"}),
    door_pair("toxic3_door9",
              {.open = true, .drawn_shut = true, .bounds = {832, 1760, 880, 3488}, .music = "msc_explore_open2"},
              {.open = true,
               .drawn_shut = true,
               .bounds = area::upper_line,
               .music = "msc_explore_dungeon2",
               .arrival = beside_24}),
    door_pair(
        "toxic3_door10", {.bounds = area::basement, .music = "msc_explore_dungeon2"},
        {.open = true, .drawn_shut = true, .bounds = area::ram_hall, .music = "msc_explore_open3", .quick_save = true}),
    door_pair("toxic3_door11", {.bounds = area::sorting, .music = "msc_explore_open2"},
              {.bounds = area::tanks, .music = "msc_explore_dungeon2"}),
    door_pair("toxic3_door12",
              {.open = true, .drawn_shut = true, .bounds = area::annex, .music = "msc_transition_open2"},
              {.open = true, .bounds = area::sorting, .music = "msc_explore_open2"}),
    door_pair("toxic3_door13",
              {.open = true, .drawn_shut = true, .bounds = area::gallery, .music = "msc_explore_dungeon2"},
              {.open = true, .drawn_shut = true, .bounds = area::sorting, .music = "msc_explore_open2"}),
    room_exit("toxic3_door_exit", {.open = true}, "room_toxic4"),
};

// A zone test reads "when the hero is ..., these bounds; otherwise those". Zones 7, 10 and 15 are classes of
// their own, below.
const ZoneTable zones{
    camera_zone("toxic3_camera_change1", hero_x > zone_x, {.l = 2576}, {.l = 1856}),
    camera_zone("toxic3_camera_change3", hero_y < zone_y, {.bot = 320, .l = 1856}, {.bot = 704, .l = 2576}),
    camera_zone("toxic3_camera_change5", hero_y > zone_y, {.top = 1328, .r = 3488}, {.top = 832, .r = 3856}, no_glide),
    camera_zone("toxic3_camera_change6", hero_x > zone_x16, {.bot = 1760, .l = 2544}, {.bot = 1760, .l = 880}),
    camera_zone("toxic3_camera_change8", hero_y < zone_y, {.top = 48, .l = 5584}, {.top = 624, .l = 5154}, no_glide),
    camera_zone("toxic3_camera_change9", hero_y > zone_y, {.r = 3488}, {}, no_glide),
    camera_zone("toxic3_camera_change11", hero_y > zone_y, {.l = 3472}, {}, no_glide),
    camera_zone("toxic3_camera_change12", hero_y > zone_y, {.top = 1504, .r = 6464}, {.top = 896, .r = 6096}, no_glide),
    camera_zone("toxic3_camera_change13", hero_y > zone_y, {.bot = 1760, .l = 5520}, {.bot = 1408, .l = 4784},
                no_glide),
    // The pipe arena's side: its left bound is the zone's own, which the arena widens once it is over.
    camera_zone("toxic3_camera_change14", hero_y > zone_y, {.top = 1184, .l = own, .r = 5168}, {}),
    // The ladder up from the settling tanks into the control room's floor: that floor's view above it, the
    // tanks' below.
    camera_zone("toxic3_camera_change16", hero_y < zone_y, {.top = 624, .bot = 848, .l = 5154, .r = 5968},
                area_view(area::tanks)),
};

level_camera* camera() { return rt::first<level_camera>(); }
void glide_half()
{
    if (level_camera* c = camera()) c->camera_speed_x = c->camera_speed_x_max / 2;
}

/// Removes every instance of a class named by the works' kit.
void remove_all(const char* cls)
{
    std::vector<rt::Ref<>> found;
    rt::world().each(rt::Class::find(cls), [&](rt::Instance& i) { found.emplace_back(&i); });
    for (auto& r : found)
        if (rt::Instance* i = r.get()) i->destroy();
}

player* hero_at(double x, double y)
{
    player* h = the_hero();
    if (!h) return nullptr;
    h->x = h->real_x = x;
    h->y = h->real_y = y;
    return h;
}
} // namespace

// ---- presets of the placed pieces

// Belts: which way each runs and how many steps it waits between moves. The fast one runs the yard's loading
// dock, throwing what rides it off the dock's end.
MK_PRESET(conveyor, toxic3_belt1) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic3_belt2) { self.c_speed = 3; }
MK_PRESET(conveyor, toxic3_belt3) { toxic::set_belt(self, 0, 2); }
MK_PRESET(conveyor, toxic3_belt4) { toxic::set_belt(self, 1, 4); }
MK_PRESET(conveyor, toxic3_belt5) { toxic::set_belt(self, 0, 3); }
MK_PRESET(conveyor, toxic3_belt6) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic3_belt7) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic3_belt8) { toxic::set_belt(self, 0, 2); }
MK_PRESET(conveyor, toxic3_belt9) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic3_belt10) { toxic::set_belt(self, 0, 4); }
MK_PRESET(conveyor, toxic3_belt11) { toxic::set_belt(self, 0, 2); }
MK_PRESET(conveyor, toxic3_belt12) { toxic::set_belt(self, 0, 2); }
MK_PRESET(conveyor, toxic3_belt13) { toxic::set_belt(self, 0, 2); }
MK_PRESET(conveyor, toxic3_belt14) { toxic::set_belt(self, 0, 6); }
MK_PRESET(conveyor, toxic3_belt15) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic3_belt16) { toxic::set_belt(self, 0, 2); }
MK_PRESET(conveyor, toxic3_belt17) { toxic::set_belt(self, 0, 2); }
MK_PRESET(conveyor, toxic3_belt18) { toxic::set_belt(self, 0, 2); }
MK_PRESET(conveyor, toxic3_belt19) { toxic::set_belt(self, 0, 4); }
MK_PRESET(conveyor, toxic3_belt20) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic3_belt21) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic3_belt22) { toxic::set_belt(self, 0, 2); }

// Chutes: how often each drops a cube, and how far into its wait the first ones already are.
MK_PRESET(waste_generator, toxic3_chute1) { toxic::set_chute(self, 180, 0); }
MK_PRESET(waste_generator, toxic3_chute2) { toxic::set_chute(self, 120, 20); }
MK_PRESET(waste_generator, toxic3_chute3) { toxic::set_chute(self, 165, 15); }
MK_PRESET(waste_generator, toxic3_chute4) { toxic::set_chute(self, 180, 30); }
MK_PRESET(waste_generator, toxic3_chute5) { toxic::set_chute(self, 90, 0); }
MK_PRESET(waste_generator, toxic3_chute6) { toxic::set_chute(self, 180, 75); }
MK_PRESET(waste_generator, toxic3_chute7) { toxic::set_chute(self, 120, 45); }
MK_PRESET(waste_generator, toxic3_chute8) { toxic::set_chute(self, 420, 0); }
MK_PRESET(waste_generator, toxic3_chute9) { toxic::set_chute(self, 180, 0); }
MK_PRESET(waste_generator, toxic3_chute10) { toxic::set_chute(self, 165, 0); }
MK_PRESET(waste_generator, toxic3_chute11) { toxic::set_chute(self, 270, 0); }
MK_PRESET(waste_generator, toxic3_chute12) { toxic::set_chute(self, 120, 0); }
MK_PRESET(waste_generator, toxic3_chute13) { toxic::set_chute(self, 180, 0); }
MK_PRESET(waste_generator, toxic3_chute14) { toxic::set_chute(self, 90, 0); }
MK_PRESET(waste_generator, toxic3_chute15) { toxic::set_chute(self, 420, 0); }

// The pools go down out of sight; they finish what sinks in them, and the pipe tunnel's also returns the hero
// to its edge.
MK_PRESET(toxic_acid, toxic3_pool1) { self.destroyer = true; }
MK_PRESET(toxic_acid, toxic3_pool2) { self.destroyer = true; }
MK_PRESET(toxic_acid, toxic3_pool3) { self.destroyer = true; }
MK_PRESET(toxic_acid, toxic3_pool4)
{
    self.destroyer = true;
    self.create_plane = true;
}

// The roof's sky shows only while the view is over the roof.
MK_PRESET(toxic3_sky_bg_1, toxic3_roof_sky) { self.x_max = rooms::room_toxic3::roof.r; }

MK_PRESET(ceiling_drop, toxic3_drip1) { self.particle_drop = pt::drop_dk_green; }
MK_PRESET(ceiling_drop, toxic3_drip2) { self.particle_drop = pt::drop_dk_green; }
MK_PRESET(ceiling_drop, toxic3_drip3) { self.particle_drop = pt::drop_dk_green; }
MK_PRESET(ceiling_drop, toxic3_drip4)
{
    self.particle_drop = pt::toxic_bg_part;
    self.frame_drop *= 5;
    self.frame_drop_current = self.frame_drop;
}

MK_PRESET(camera_change, toxic3_camera_change14) { self.left_side = rooms::room_toxic3::tanks.l; }

// ---- the start on the roof

void toxic_mid_starter::on_create()
{
    mid_starter::on_create();
    if (!exists()) return; // a run that starts at the intake
    // A hand who walks the roof within half a view of its west end, where the hero comes out, stands back by the
    // pump instead: he would be on the hero before he has his bearings.
    constexpr double near = 192, by_the_pump = 400;
    const Bounds roof = rooms::room_toxic3::roof;
    rt::each<cultist1>([&](cultist1& m) {
        if (m.y < roof.bot && std::abs(m.x - x) < near) m.x = m.xstart = m.xprevious = m.float_x = by_the_pump;
    });
}

void toxic_mid_starter::on_timer(int n)
{
    if (n != place_hero) return;
    auto* door = static_cast<exit_door*>(rt::Class::find("toxic3_door1_2").first());
    const Bounds roof = rooms::room_toxic3::roof;
    g::view_top = door ? door->camera_view_top : roof.top;
    g::view_bot = door ? door->camera_view_bot : roof.bot;
    g::view_l = door ? door->camera_view_l : roof.l;
    g::view_r = door ? door->camera_view_r : roof.r;
    hero_at(x, y);
    remove_all("toxic_wall_crack");
    // The drum under the crack stands with its foot on the plinth at (352, 480).
    if (auto* barrel = rt::collision_rectangle<exploding_barrel>(352, 464, 367, 479)) barrel->destroy();
    if (door) door->active = true;
}

// ---- the levers

void toxic3_lever1::on_destroy()
{
    lever_active::on_destroy();
    const rt::Class bulkhead = rt::Class::find("toxic_wall_movable1");
    if (rt::Instance* w = place(bulkhead, x - 16, y)) wall_moving_set(w, w->x, w->y - 48, 0, 0.5);
    if (rt::Instance* w = place(bulkhead, x - 32, y)) w->destroy();
    if (auto* zone = rt::first<toxic3_camera_change10>()) zone->active = true;
}

void toxic3_lever2::on_destroy()
{
    lever_active::on_destroy();
    if (rt::Instance* w = rt::world().nearest(rt::Class::find("toxic_wall_movable2"), x, y))
        wall_moving_set(w, w->x - 64, w->y, 0.5, 0);
}

void toxic3_lever3::on_destroy()
{
    lever_active::on_destroy();
    if (conveyor* belt = rt::nearest<conveyor>(x, y)) belt->timers[conveyor::run_down_timer] = 10;
    // The ambush holds the run from the shot until the dark monsters wake.
    if (auto* ambush = rt::first<toxic3_lights_out>()) ambush->power_cut();
    rt::each<toxic3_green_light>(
        [](toxic3_green_light& lamp) { lamp.timers[toxic3_green_light::go_dark] = 75 + rt::irandom(30); });
    rt::play_sound(rt::Sound{"snd_power_off_1"}, {.priority = 10});
}

// ---- the annex's lamps

namespace {
const rt::Sprite spr_toxic3_green_light{"spr_toxic3_green_light"};
}

toxic3_green_light::toxic3_green_light() { sprite = spr_toxic3_green_light; }

void toxic3_green_light::on_create()
{
    image_speed = 0;
    image = 1;
}

void toxic3_green_light::on_timer(int n)
{
    if (n == go_dark) {
        image = 0;
        if (rt::irandom(1) == 0) timers[relight] = 16 + rt::irandom(10);
    } else if (n == relight) {
        image = 1;
        timers[go_dark] = 12;
    }
}

// ---- the zones of their own

namespace {
void write_bounds(double top, double bot, double l, double r)
{
    if (top != keep) g::view_top = top;
    if (bot != keep) g::view_bot = bot;
    if (l != keep) g::view_l = l;
    if (r != keep) g::view_r = r;
}
} // namespace

void toxic3_camera_change10::setup(rt::ClassSetup& c) { c.collides<&toxic3_camera_change10::touch>(); }
void toxic3_camera_change10::on_create()
{
    camera_change::on_create();
    active = false;
}
void toxic3_camera_change10::touch(player&)
{
    if (!active) return;
    write_bounds(48, 848, 3456, 5968);
    glide_half();
    timers[narrow] = 1;
}
void toxic3_camera_change10::on_timer(int n)
{
    player* h = the_hero();
    if (n != narrow || !h) return;
    if (h->x > x)
        g::view_l = 5568;
    else
        g::view_r = 5568, g::view_bot = 608;
}

void toxic3_camera_change7::setup(rt::ClassSetup& c) { c.collides<&toxic3_camera_change7::touch>(); }
void toxic3_camera_change7::on_create() { camera_change::on_create(); }
void toxic3_camera_change7::touch(player& hero)
{
    if (hero.y <= y) return;
    write_bounds(keep, 848, 5154, 5968);
    timers[narrow] = 1;
}
void toxic3_camera_change7::on_timer(int n)
{
    if (n == narrow) g::view_top = 624;
}

void toxic3_camera_change15::setup(rt::ClassSetup& c) { c.collides<&toxic3_camera_change15::touch>(); }
void toxic3_camera_change15::on_create() { camera_change::on_create(); }
void toxic3_camera_change15::touch(player&)
{
    write_bounds(keep, keep, 3920, 5168);
    if (level_camera* c = camera()) c->camera_speed_x = c->camera_speed_x_max;
    timers[narrow] = 1;
}
void toxic3_camera_change15::on_timer(int n)
{
    player* h = the_hero();
    if (n != narrow || !h) return;
    if (h->x > x)
        g::view_l = toxic3::pipe_arena_opened_l, g::view_top = 1200;
    else
        g::view_top = 880, g::view_r = 4304;
    glide_half();
}
