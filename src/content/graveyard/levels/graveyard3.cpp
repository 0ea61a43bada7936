// The sepulcher: its ten door pairs, its camera zones, its plain levers and timed lever pairs, the first start
// point, and the room's presets (its spider nests and the lifts of its bone shafts).
#include "content/graveyard/levels/graveyard3.hpp"

#include "combat/player.hpp"
#include "content/graveyard/levels/grave3_spider_nest.hpp"
#include "core/globals.hpp"
#include "rooms/room_graveyard3.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_camera.hpp"
#include "world/shuttles.hpp"

#include <vector>

MK_CLASS(grave_mid_starter1, mid_starter)
MK_CLASS(grave3_saving_zone, camera_change)
MK_CLASS(grave3_camera_change1, grave3_saving_zone)
MK_CLASS(grave3_camera_change6, grave3_saving_zone)
MK_CLASS(grave3_camera_change7, grave3_saving_zone)
MK_CLASS(grave3_lever1, lever_active)
MK_CLASS(grave3_lever2, lever_active)
MK_CLASS(grave3_lever8, lever_active)
MK_CLASS(grave3_timed_lever, lever_active)
MK_CLASS(grave3_spent_lever, lever_inactive)
MK_CLASS(grave3_lever3_1, grave3_timed_lever)
MK_CLASS(grave3_lever3_2, grave3_spent_lever)
MK_CLASS(grave3_lever4_1, grave3_timed_lever)
MK_CLASS(grave3_lever4_2, grave3_spent_lever)
MK_CLASS(grave3_lever5_1, grave3_timed_lever)
MK_CLASS(grave3_lever5_2, grave3_spent_lever)
MK_CLASS(grave3_lever6_1, grave3_timed_lever)
MK_CLASS(grave3_lever6_2, grave3_spent_lever)
MK_CLASS(grave3_lever7_1, grave3_timed_lever)
MK_CLASS(grave3_lever7_2, grave3_spent_lever)

namespace {
using namespace world;

/// Where the timed levers' platforms are drawn: in front of the back walls, behind the figures.
constexpr double platform_depth = 600;

namespace area = rooms::room_graveyard3; // the areas the room source names, as the doors into them show them

constexpr const char* explore = "msc_explore_open3";

const DoorTable doors{
    door_pair("grave3_door1", {.bounds = area::west_low}, {.open = true, .bounds = area::nest_hall}),
    door_pair("grave3_door2", {.open = true, .bounds = area::east_low, .music = explore},
              {.open = true, .bounds = area::west_low, .quick_save = true}),
    door_pair("grave3_door3", {.open = true, .bounds = area::elite_cell}, {.bounds = area::west_low}),
    door_pair("grave3_door4", {.bounds = area::east_low, .music = explore},
              {.open = true, .bounds = area::upper_crypt, .quick_save = true}),
    door_pair("grave3_door5", {.open = true, .bounds = area::west_shaft}, {.open = true, .bounds = area::middle_band}),
    door_pair("grave3_door6", {.bounds = area::west_shaft}, {.bounds = area::west_shaft}),
    door_pair("grave3_door7", {.bounds = area::east_low, .music = explore},
              {.open = true, .bounds = area::east_crypt, .quick_save = true}),
    door_pair("grave3_door8", {.open = true, .bounds = area::hilltop}, {.open = true, .bounds = area::east_low}),
    door_pair("grave3_door9", {.bounds = area::hill}, {.open = true, .bounds = area::middle_band}),
    door_pair("grave3_door10", {.open = true, .bounds = area::deep_crypt}, {.open = true, .bounds = area::graves}),
    room_exit("grave3_door_exit", {.open = true}, "room_graveyard4"),
};

// A zone test reads "when the hero is ..., these bounds; otherwise those".
const ZoneTable zones{
    camera_zone("grave3_camera_change2", hero_x < zone_right + -8, {.l = 1040}, {.l = 1232}),
    camera_zone("grave3_camera_change3", hero_x > zone_x + 8, {.bot = 1088, .r = whole}, {.bot = 1152, .r = whole},
                glide_full),
    camera_zone("grave3_camera_change4", hero_x > zone_x + 8, {.r = 4400}, {.r = whole}, no_glide),
    camera_zone("grave3_camera_change5", hero_x > zone_x + 8, {.bot = 320}, {.bot = 352}, no_glide),
    camera_zone("grave3_camera_change8", hero_y > zone_y, {.bot = 1232, .l = 2720, .r = 3104}, {}, no_glide),
    camera_zone("grave3_camera_change9", hero_x > zone_x + 8, {.bot = 1024, .l = 3312}, {.bot = 1072, .l = 880},
                no_glide),
    camera_zone("grave3_camera_change10", hero_x > zone_x + 8, {.r = 3328}, {.r = whole}, no_glide),
    camera_zone("grave3_camera_change11", hero_y > zone_y, {.bot = 688, .l = 3312, .r = 3696}, {}, no_glide),
    camera_zone("grave3_camera_change12", hero_x < zone_x + 8, {.bot = 784, .l = 1712, .r = 2096},
                {.bot = 1120, .l = 880, .r = whole}, no_glide),
    camera_zone("grave3_camera_change13", hero_y > zone_y, {.r = own}, {.r = 976}, no_glide),
    // The sepulcher's own passages between its areas: the slab's drop into the corridor, the corridor's pit down
    // to the lower west catacombs, and the deep crypt's tunnel east.
    camera_zone("grave3_view_corridor", hero_y > zone_y, area_view(area::middle_band), {}),
    camera_zone("grave3_view_pit", hero_y > zone_y, area_view(area::west_low), area_view(area::middle_band)),
    camera_zone("grave3_view_tunnel", hero_x > zone_x, {.top = area::east_low.top, .bot = whole, .l = 2880, .r = whole},
                area_view(area::deep_crypt)),
};

void remove(rt::Ref<>& piece)
{
    if (rt::Instance* p = piece.get()) p->destroy();
    piece = nullptr;
}

template <class Platform> rt::Ref<> new_platform(double x, double y)
{
    return rt::create_at_depth<Platform>(x, y, platform_depth);
}

/// The moving wall that `self`'s own box would overlap standing at (x, y), sent `dx`, `dy` away.
void slide_wall(rt::Instance& self, double x, double y, double dx, double dy, double speed)
{
    if (rt::Instance* w = self.place<wall_moving>(x, y))
        wall_moving_set(w, w->x + dx, w->y + dy, dx != 0 ? speed : 0, dy != 0 ? speed : 0);
}
} // namespace

// ---- The platforms

// ---- Start point 1

void grave_mid_starter1::on_timer(int n)
{
    if (n != place_hero) return;
    const auto* door = static_cast<const exit_door*>(rt::Class::find("grave3_door10_1").first());
    if (door) {
        g::view_top = door->camera_view_top, g::view_bot = door->camera_view_bot;
        g::view_l = door->camera_view_l, g::view_r = door->camera_view_r;
    }
    if (player* hero = the_hero()) {
        hero->x = hero->real_x = x;
        hero->y = hero->real_y = y;
    }
    std::vector<rt::Ref<>> levers;
    rt::each<grave3_lever8>([&](grave3_lever8& l) { levers.emplace_back(&l); });
    for (auto& l : levers) remove(l);
    if (rt::Instance* w = rt::collision_point<wall_moving>(2768, 1648)) w->destroy();
}

// ---- The saving zones

void grave3_saving_zone::setup(rt::ClassSetup& c) { c.collides<&grave3_saving_zone::touch>(); }

void grave3_saving_zone::touch(player& hero)
{
    if (writes_for(hero)) {
        save_and_write();
        saved = true;
    }
    timers[write_back] = 2;
}

void grave3_saving_zone::on_timer(int n)
{
    if (n != write_back) return;
    const player* hero = the_hero();
    // Only what was saved comes back: a zone touched only from above has nothing of its own to undo.
    if (saved && hero && hero->y < y) restore();
}

bool grave3_camera_change1::writes_for(const player& hero) const { return hero.y > y; }

void grave3_camera_change1::save_and_write()
{
    view_l_temp = g::view_l, view_r_temp = g::view_r, view_bot_temp = g::view_bot;
    g::view_l = 1232, g::view_r = 1648, g::view_bot = height_limit;
    level_event::glide();
}

void grave3_camera_change1::restore()
{
    g::view_l = view_l_temp, g::view_r = view_r_temp, g::view_bot = view_bot_temp;
    level_event::glide();
}

bool grave3_camera_change6::writes_for(const player& hero) const { return hero.y < y; }

void grave3_camera_change6::save_and_write()
{
    view_bot_temp = g::view_bot;
    g::view_bot = 816;
}

void grave3_camera_change6::restore() { g::view_bot = view_bot_temp; }

bool grave3_camera_change7::writes_for(const player& hero) const { return hero.y > y; }

void grave3_camera_change7::save_and_write()
{
    view_top_temp = g::view_top, view_l_temp = g::view_l, view_r_temp = g::view_r;
    g::view_top = 304, g::view_l = 880, g::view_r = 1680;
    level_event::glide_full();
}

void grave3_camera_change7::restore() { g::view_top = view_top_temp, g::view_l = view_l_temp, g::view_r = view_r_temp; }

// ---- Plain levers

void grave3_lever1::on_destroy()
{
    lever_active::on_destroy();
    slide_wall(*this, x - 784, y + 80, 64, 0, 1);
}

void grave3_lever2::on_destroy()
{
    lever_active::on_destroy();
    slide_wall(*this, x - 48, y, 0, 48, 1);
}

void grave3_lever8::on_destroy()
{
    lever_active::on_destroy();
    slide_wall(*this, x - 16, y + 16, 0, -48, 1);
}

// ---- Timed lever pairs

void grave3_timed_lever::on_destroy()
{
    send();
    auto* spent = static_cast<grave3_spent_lever*>(spent_class().create(x, y, layer()));
    if (!spent) return;
    spent->reverse = cls();
    spent->xscale = xscale, spent->yscale = yscale, spent->angle = angle;
    if (rt::Sprite s = spent_lever_sprite(sprite)) spent->sprite = s;
    hand_over(*spent);
}

rt::Class grave3_timed_lever::spent_class() const { return rt::Class::of<grave3_spent_lever>(); }

void grave3_slab_lever::on_create()
{
    grave3_timed_lever::on_create();
    wall_new = new_platform<grave_platform_movable2>(x + slab_dx, y + 48);
}
void grave3_slab_lever::send()
{
    remove(wall_old);
    if (rt::Instance* p = wall_new.get()) wall_moving_set(p, p->x + ride, p->y, speed, 0, 0.1);
}
void grave3_slab_lever::hand_over(grave3_spent_lever& spent)
{
    spent.wall_old = wall_new;
    spent.timers[0] = 300;
}

void grave3_spent_lever::on_timer(int n)
{
    if (n == 0) rearm();
}

void grave3_spent_lever::rearm()
{
    const rt::Ref<> old = wall_old, old1 = wall1_old, old2 = wall2_old;
    lever_inactive::rearm();
    if (auto* back = dynamic_cast<grave3_timed_lever*>(lever.get())) {
        back->wall_old = old;
        back->wall1_old = old1;
        back->wall2_old = old2;
    }
}

// Pair 3: a slab rides 448 px east and stays there until the next hit.
grave3_lever3_1::grave3_lever3_1() : grave3_lever_pair(-96, 448, 0.6) {}

// Pair 4: a placed wall rises 48 px, sinks back after 600 steps, and the lever is back after 900.
void grave3_lever4_1::send()
{
    if (rt::Instance* w = place<wall_moving>(x + 16, y + 160)) {
        wall = w;
        wall_moving_set(w, w->x, w->y - 48, 0, 0.1);
    }
}
void grave3_lever4_1::hand_over(grave3_spent_lever& spent)
{
    spent.wall = wall;
    if (const rt::Instance* w = wall.get()) spent.wall_start_y = w->y;
    spent.timers[0] = 600;
    spent.timers[1] = 900;
}
void grave3_lever4_2::on_timer(int n)
{
    if (n == 0) {
        if (rt::Instance* w = wall.get()) wall_moving_set(w, w->x, wall_start_y, 0, 1);
    } else if (n == 1) {
        rearm();
    }
}

// Pair 5: a short slab rides 512 px west and falls away 600 steps after the hit, wherever it is.
void grave3_lever5_1::on_create()
{
    grave3_timed_lever::on_create();
    wall_new = new_platform<grave_platform_movable1>(x + 416, y - 16);
}
void grave3_lever5_1::send()
{
    if (rt::Instance* p = wall_new.get()) wall_moving_set(p, p->x - 512, p->y, 1, 0);
}
void grave3_lever5_1::hand_over(grave3_spent_lever& spent)
{
    spent.wall_old = wall_new;
    spent.timers[0] = 600;
}
void grave3_lever5_2::on_timer(int n)
{
    if (n != 0) return;
    remove(wall_old);
    rearm();
}

// Pair 6: two slabs rise up the shaft, one a little slower than the other.
void grave3_lever6_1::on_create()
{
    grave3_timed_lever::on_create();
    wall1_new = new_platform<grave_platform_movable2>(x - 144, y + 16);
    wall2_new = new_platform<grave_platform_movable2>(x + 128, y + 16);
}
void grave3_lever6_1::send()
{
    remove(wall1_old);
    remove(wall2_old);
    if (rt::Instance* p = wall1_new.get()) wall_moving_set(p, p->x, p->y - 608, 0, 0.5, 0, 0.1);
    if (rt::Instance* p = wall2_new.get()) wall_moving_set(p, p->x, p->y - 592, 0, 0.3, 0, 0.1);
}
void grave3_lever6_1::hand_over(grave3_spent_lever& spent)
{
    spent.wall1_old = wall1_new;
    spent.wall2_old = wall2_new;
    spent.timers[0] = 450;
}

// Pair 7: a slab rides 160 px east, as pair 3's does.
grave3_lever7_1::grave3_lever7_1() : grave3_lever_pair(64, 160, 0.5) {}

// ---- Presets

// The hilltop zone's right bound, which the great arena's end widens to the whole room.
MK_PRESET(camera_change, grave3_camera_change13) { self.right_side = 2224; }

// The two nests that the room presets: one spins its web to the west and opens the east crypt's door, one to
// the east and opens the upper crypt's. The third keeps its own and opens the nest hall's.
MK_PRESET(grave3_spider_nest, grave3_nest_west)
{
    self.spawn_left = self.x - 256;
    self.door_open = rt::Class::find("grave3_door7_1");
}
MK_PRESET(grave3_spider_nest, grave3_nest_east)
{
    self.spawn_left = self.x + 48;
    self.door_open = rt::Class::find("grave3_door4_1");
}

// The bone shafts' lifts: four, each 80 px on a 200-step leg, paired so that one is up while its twin is down.
template <int first> void lift_timing(platform_move_v& self)
{
    self.y_shift = 80;
    self.time = 200;
    self.timers[platform_move_v::next_leg] = first;
}
const rt::Preset<platform_move_v, &lift_timing<50>> lift1{"grave3_lift1"}, lift3{"grave3_lift3"};
const rt::Preset<platform_move_v, &lift_timing<350>> lift2{"grave3_lift2"}, lift4{"grave3_lift4"};
