// What the hub sets for itself as it loads (its view, music and name: the level data has no row for it), and the
// values the placed doors, dispensers, targets and chest of the training rooms and the range need.
#include "combat/player.hpp"
#include "core/global_stats.hpp"
#include "hub/hub_stats.hpp"
#include "hub/shooting_range.hpp"
#include "hub/training_targets.hpp"
#include "hub/tutorial_props.hpp"
#include "text/text_tables.hpp"
#include "world/chests.hpp"
#include "world/wrath_pickups.hpp"

#include <array>

namespace {

enum MessageRow : int { home_sweet_home = 12 };
constexpr double hub_view_right = 1808;
const rt::Music msc_hub{"msc_hub"};

void level_values(double right, const std::string& name, rt::Music music)
{
    g::view_top = 0;
    g::view_bot = 216;
    g::view_l = 0;
    g::view_r = right;
    g::lvl_map_name = name;
    g::lvl_map_type = 0;
    g::lvl_map_music = music;
}

/// The prize flag of a hero's group: gunners 12, beasts 13, mages 14.
int prize_flag(int hero)
{
    switch (hero) {
    case hub::hunter:
    case hub::cowgirl: return core::hub_prize_chest;
    case hub::reptile:
    case hub::werewolf: return core::hub_prize_chest + 1;
    default: return core::hub_prize_chest + 2;
    }
}

/// The Wrath that the hero's full bar and a single chunk hold; a hero's usual bar while none is made yet.
double full_bar()
{
    const player* h = rt::first<player>();
    return h ? h->ult_charge_max : 360;
}
double one_chunk()
{
    const player* h = rt::first<player>();
    return h ? h->ult_charge_chunk : 120;
}

/// The last door of a course: the prize room while the group's prize is untaken, else home.
void course_exit(exit_door& door)
{
    const bool taken = g::global_stats[prize_flag(hub::current_hero())] > 0;
    const rt::Room to = rt::Room::find(taken ? "room_hub" : "room_tutorial_prize");
    door.dest_x = -1;
    door.dest_y = to ? to.index() : world::no_room;
    door.next_area = false;
}

// The section doors of the hunter's and the cowgirl's courses: how far each leads and the view it opens.
struct SectionDoor {
    double dest_dx, view_l, view_r;
};
constexpr std::array<SectionDoor, 5> gunner_doors{{
    {352, 384, 768},
    {96, 768, 1152},
    {96, 1152, 1536},
    {96, 1536, 1920},
    {96, 1920, 2304},
}};

void section_door(exit_door& door, int i)
{
    const SectionDoor& row = gunner_doors[static_cast<std::size_t>(i)];
    door.dest_x = door.x + row.dest_dx;
    door.camera_view_l = row.view_l;
    door.camera_view_r = row.view_r;
}

/// Every other course lays its sections 384 px apart; a door brings the hero in 32 px past the wall.
void plain_section_door(exit_door& door, int section)
{
    door.dest_x = 384.0 * section + 32;
    door.camera_view_l = 384.0 * section;
    door.camera_view_r = 384.0 * (section + 1);
}

} // namespace

MK_ROOM_CODE(room_hub)
{
    level_values(hub_view_right, txt::text(g::message_text, home_sweet_home), msc_hub);
    g::view_bot = rt::world().room_height();
}

// The training rooms and the range take their view, music and name from the missions' level data.

// ---- The hunter's and the cowgirl's courses

#define MK_SECTION_DOORS(room)                                                                                         \
    MK_PRESET(tutorial_door1, room##_door1) { section_door(self, 0); }                                                 \
    MK_PRESET(tutorial_door1, room##_door2) { section_door(self, 1); }                                                 \
    MK_PRESET(tutorial_door1, room##_door3) { section_door(self, 2); }                                                 \
    MK_PRESET(tutorial_door1, room##_door4) { section_door(self, 3); }                                                 \
    MK_PRESET(tutorial_door1, room##_door5) { section_door(self, 4); }                                                 \
    MK_PRESET(exit_door, room##_exit) { course_exit(self); }                                                           \
    MK_PRESET(special_appear_infinite, room##_wrath_full) { self.special_bar_activate = full_bar(); }                  \
    MK_PRESET(special_appear_infinite, room##_wrath_chunk) { self.special_bar_activate = one_chunk(); }

MK_SECTION_DOORS(hunter_course)
MK_SECTION_DOORS(cowgirl_course)

MK_PRESET(tutorial_target, hunter_course_target4) { self.hp = self.hp_max = 3; }

// ---- The other four courses

#define MK_PLAIN_COURSE(room)                                                                                          \
    MK_PRESET(tutorial_door1, room##_door1) { plain_section_door(self, 1); }                                           \
    MK_PRESET(tutorial_door1, room##_door2) { plain_section_door(self, 2); }                                           \
    MK_PRESET(tutorial_door1, room##_door3) { plain_section_door(self, 3); }                                           \
    MK_PRESET(tutorial_door1, room##_door4) { plain_section_door(self, 4); }                                           \
    MK_PRESET(tutorial_door1, room##_door5) { plain_section_door(self, 5); }                                           \
    MK_PRESET(exit_door, room##_exit) { course_exit(self); }                                                           \
    MK_PRESET(special_appear_infinite, room##_wrath_full) { self.special_bar_activate = full_bar(); }                  \
    MK_PRESET(special_appear_infinite, room##_wrath_chunk) { self.special_bar_activate = one_chunk(); }

MK_PLAIN_COURSE(reptile_course)
MK_PLAIN_COURSE(werewolf_course)
MK_PLAIN_COURSE(sorceress_course)
MK_PLAIN_COURSE(warlock_course)

// ---- The prize room: the chest of the hero's group, always offered closed.

MK_PRESET(bonus_chest_item_closed, prize_chest)
{
    const int hero = hub::current_hero();
    self.spot_number = prize_flag(hero) - core::hub_prize_chest;
    self.timers[bonus_chest_closed::taken_test].cancel();
}

MK_PRESET(exit_door, prize_exit)
{
    const rt::Room hub_room = rt::Room::find("room_hub");
    self.dest_x = -1;
    self.dest_y = hub_room ? hub_room.index() : world::no_room;
    self.next_area = false;
}

// ---- The shooting range

MK_PRESET(tutorial_dummy, range_dummy1) { self.down_speed = 4; }
MK_PRESET(tutorial_dummy, range_dummy2) { self.down_speed = 4; }
MK_PRESET(tutorial_dummy, range_dummy3) { self.down_speed = 4; }

MK_PRESET(exit_door, range_exit)
{
    const rt::Room hub_room = rt::Room::find("room_hub");
    self.dest_x = -1;
    self.dest_y = hub_room ? hub_room.index() : world::no_room;
    self.next_area = false;
    self.finish_opening();
}

MK_PRESET(special_appear_infinite, range_wrath) { self.special_bar_activate = full_bar(); }
