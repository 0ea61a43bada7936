// The flooded crypt, the fifth graveyard: its doors and camera zones, one row each, its levers and openers, the
// second start point, and the room's presets (its treasure, and the hell area hidden in its south-west).
#include "content/graveyard/levels/graveyard5.hpp"

#include "combat/player.hpp"
#include "content/graveyard/ghost_torch.hpp"
#include "content/hell/hell_portal.hpp"
#include "core/globals.hpp"
#include "rooms/room_graveyard5.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/gates.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_camera.hpp"
#include "world/moving_pieces.hpp"

#include <cmath>
#include <vector>

MK_CLASS(grave_mid_starter2, mid_starter)
MK_CLASS(grave4_lever, lever_active)
MK_CLASS(grave4_lever1, grave4_lever)
MK_CLASS(grave4_lever2, grave4_lever)
MK_CLASS(grave4_lever3, grave4_lever)
MK_CLASS(grave4_lever4, grave4_lever)
MK_CLASS(grave4_lever5, grave4_lever)
MK_CLASS(grave4_lever6, grave4_lever)
MK_CLASS(grave4_opener, rt::Instance)
MK_CLASS(grave4_event3, grave4_opener)
MK_CLASS(grave4_event4, grave4_opener)
MK_CLASS(grave1_dkgray_cover1, rt::Instance)
MK_CLASS(grave4_camera_change10, camera_change)

namespace {
using namespace world;

namespace area = rooms::room_graveyard5; // the areas the room source names, as the doors into them show them
constexpr const char *explore = "msc_explore_open3", *transition = "msc_transition_open3";

const DoorTable doors{
    door_pair("grave4_door1", {.open = true, .bounds = area::first_hall}, {.open = true, .bounds = area::landing}),
    door_pair("grave4_door2", {.open = true, .bounds = area::east_nave, .music = explore},
              {.open = true, .bounds = area::landing, .music = transition}),
    door_pair("grave4_door3", {.open = true, .bounds = area::east_nave}, {.open = true, .bounds = area::well}),
    door_pair("grave4_door4", {.open = true, .bounds = area::necro_crypt}, {.open = true, .bounds = area::shaft}),
    door_pair("grave4_door5", {.open = true, .bounds = area::east_nave}, {.open = true, .bounds = area::west_vault}),
    door_pair("grave4_door7", {.open = true, .bounds = area::ossuary, .music = transition},
              {.open = true, .bounds = area::cultist_hall, .music = explore}),
    door_pair("grave4_door8", {.bounds = area::lever_cell, .music = explore},
              {.open = true, .bounds = area::ossuary, .music = transition, .quick_save = true}),
    door_pair("grave4_door9", {.open = true, .bounds = area::torch_gallery}, {.open = true, .bounds = area::east_nave}),
    door_pair("grave4_door10", {.open = true, .bounds = area::torch_gallery}, {.bounds = area::coffin_nave}),
    door_pair("grave4_door11", {.open = true, .bounds = area::bell_loft}, {.open = true, .bounds = area::coffin_floor}),
    door_pair("grave4_door12", {.open = true, .bounds = area::chapel}, {.open = true, .bounds = area::coffin_floor}),
    door_pair("grave4_door13", {.open = true, .bounds = area::cistern, .music = transition},
              {.open = true, .bounds = area::deep_east, .music = explore}),
    door_pair("grave4_door14", {.bounds = area::east_nave, .music = explore},
              {.bounds = area::cistern, .music = transition, .quick_save = true}),
    door_pair("grave4_door15", {.open = true, .bounds = area::danger_cell, .music = "msc_bg_danger1"},
              {.open = true, .bounds = area::lever_stair, .music = explore}),
    room_exit("grave4_door_exit", {.open = true}),
};

const ZoneTable zones{
    // Into the necromancer's crypt: as far right as the zone's own bound, which the arena's end widens.
    camera_zone("grave4_camera_change1", hero_x > zone_x, {.top = 1840, .l = 1888, .r = own},
                {.top = 1696, .l = 1616, .r = 2432}),
    camera_zone("grave4_camera_change2", hero_x > zone_x, {.r = 4544}, {}),
    camera_zone("grave4_camera_change3", hero_x > zone_x, {.r = whole}, {}),
    // The well-mouth's grating: the shaft's view going down it, the landing's coming back up.
    camera_zone("grave4_camera_change5", hero_y > zone_y,
                {.top = area::shaft.top, .bot = area::shaft.bot, .l = 1472, .r = 2544},
                {.top = area::landing.top, .bot = area::landing.bot}),
    camera_zone("grave4_camera_change6", hero_x > zone_x, {.top = 832}, {.top = 1024}, no_glide),
    camera_zone("grave4_camera_change7", hero_y < zone_y, {.top = 928}, {.top = 1120}, no_glide),
    camera_zone("grave4_camera_change9", hero_x > zone_x + 8, {.top = 1504, .bot = 1824, .l = 3824},
                {.top = 1472, .bot = 1696, .l = 2496}, no_glide),
    camera_zone("grave4_camera_change12", hero_x < zone_x, {.l = 1472}, {.l = area::necro_crypt.l}, glide_full),
    camera_zone("grave4_camera_change13", hero_x > zone_x, {.r = 4896}, {.r = 4336}),
    camera_zone("grave4_camera_change15", hero_x > zone_x, {.r = 2688}, {.r = area::necro_crypt.r}, glide_full),
    camera_zone("grave4_camera_change16", hero_y < zone_y, {.top = 704}, {.top = 832}, no_glide),
    // The alcove the second lever opens, where the shaft's east wall gives on to the lever stair.
    camera_zone("grave4_camera_alcove", hero_x > zone_x, area_view(area::lever_stair),
                {.top = area::shaft.top, .bot = area::shaft.bot, .l = 1472, .r = 2544}),
};

void remove_every(rt::Class c)
{
    std::vector<rt::Ref<>> found;
    rt::world().each(c, [&](rt::Instance& i) { found.emplace_back(&i); });
    for (auto& r : found)
        if (rt::Instance* i = r.get()) i->destroy();
}

void open_door(const char* name)
{
    rt::world().each(rt::Class::find(name), [](rt::Instance& d) { d.on_user(exit_door::open_op); });
}
} // namespace

// ---- Start point 2

void grave_mid_starter2::on_timer(int n)
{
    if (n != place_hero) return;
    const auto* door = static_cast<const exit_door*>(rt::Class::find("grave4_door1_1").first());
    g::view_top = door ? door->camera_view_top : area::first_hall.top;
    g::view_bot = door ? door->camera_view_bot : area::first_hall.bot;
    g::view_l = door ? door->camera_view_l : area::first_hall.l;
    g::view_r = door ? door->camera_view_r : area::first_hall.r;
    if (player* hero = the_hero()) {
        hero->x = hero->real_x = x;
        hero->y = hero->real_y = y;
    }
    remove_every(rt::Class::of<grave4_lever5>());
    if (rt::Instance* w = rt::collision_point<wall_moving>(928, 368)) w->destroy();
}

// ---- Levers

void grave4_lever::on_destroy()
{
    lever_active::on_destroy();
    const Slide s = slide();
    if (s.move_x == 0 && s.move_y == 0) return; // a lever of no row slides nothing
    if (rt::Instance* w = place<wall_moving>(x + s.find_dx, y + s.find_dy))
        wall_moving_set(w, w->x + s.move_x, w->y + s.move_y, s.move_x != 0 ? s.speed : 0, s.move_y != 0 ? s.speed : 0);
    more();
}

void grave4_lever1::more() { rt::create<grave4_event3>(x + 192, y, layer()); }

void grave4_lever2::more()
{
    if (rt::Instance* w = place<wall_moving>(2432, 1024)) w->destroy();
}

void grave4_lever3::more() { rt::create<grave4_event4>(x - 208, y + 32, layer()); }

void grave4_lever6::more()
{
    remove_every(rt::Class::find("grave4_camera_change2"));
    remove_every(rt::Class::find("grave4_camera_change3"));
}

// ---- Openers

grave4_opener::grave4_opener() { sprite = spr_wall_moving; }

void grave4_opener::setup(rt::ClassSetup& c) { c.collides<&grave4_opener::touch_wall>(); }

void grave4_opener::touch_wall(wall_moving&) { timers[wall_gone] = 5; }

void grave4_opener::on_timer(int n)
{
    if (n != wall_gone) return;
    act();
    destroy();
}

void grave4_event3::act() { open_door("grave4_door8_1"); }

void grave4_event4::act()
{
    open_door("grave4_door14_1");
    open_door("grave4_door14_2");
}

// ---- The hidden passage

void grave4_camera_change10::setup(rt::ClassSetup& c) { c.collides<&grave4_camera_change10::touch>(); }

void grave4_camera_change10::touch(player&)
{
    g::view_bot = 1968;
    g::view_l = 3824;
    remove_every(rt::Class::of<grave1_dkgray_cover1>());
}

// ---- Presets

// The mission's silver is counted to the piece (its spots hold what the shops are priced on, less what the
// challenges pay), so the crypt's silver chests hold a coin's worth each, not a chest's usual hundred.
namespace {
void coin_worth(bonus_chest_silver_closed& chest) { chest.silver_to_add = 20; }
const rt::Preset<bonus_chest_silver_closed, &coin_worth> silver16{"grave4_silver16"}, silver17{"grave4_silver17"},
    silver18{"grave4_silver18"}, silver19{"grave4_silver19"}, silver20{"grave4_silver20"};
} // namespace
MK_PRESET(hell_portal_head, grave4_hell_head) { self.my_item = 2; }

// Into the necromancer's crypt the view reaches only to the arena's east wall until the arena's end widens it.
MK_PRESET(camera_change, grave4_camera_change1) { self.right_side = 2800; }

// The cultists' hall's gate holds the way east shut until its fight is won.
MK_PRESET(gate, grave4_gate) { self.start_closed(); }

// The torch gallery's torch burns until its arena puts it out; the danger cell's burns a little shorter than most.
MK_PRESET(ghost_torch, grave4_arena_torch) { self.on_timer_ = false; }
MK_PRESET(ghost_torch, grave4_torch) { self.on_time = 2000; }

// Each lever of the hell area lights the bowl nearest it; the bowls stand on the area's four pillars.
MK_PRESET(hell_portal_lever, grave4_hell_lever1)
{
    self.portal_fire = hell_portal_fire::at(grave5::hell_bowls[0].x, grave5::hell_bowls[0].y);
}
MK_PRESET(hell_portal_lever, grave4_hell_lever2)
{
    self.portal_fire = hell_portal_fire::at(grave5::hell_bowls[1].x, grave5::hell_bowls[1].y);
}
MK_PRESET(hell_portal_lever, grave4_hell_lever3)
{
    self.portal_fire = hell_portal_fire::at(grave5::hell_bowls[2].x, grave5::hell_bowls[2].y);
}
MK_PRESET(hell_portal_lever, grave4_hell_lever4)
{
    self.portal_fire = hell_portal_fire::at(grave5::hell_bowls[3].x, grave5::hell_bowls[3].y);
}

// The arrival shows the hell area alone: the rest of the room lies beyond its walls.
MK_PRESET(hell_portal_beacon, grave4_hell_beacon)
{
    self.camera_view_top = grave5::hell_area.top;
    self.camera_view_bot = grave5::hell_area.bot;
    self.camera_view_l = grave5::hell_area.l;
    self.camera_view_r = grave5::hell_area.r;
}
