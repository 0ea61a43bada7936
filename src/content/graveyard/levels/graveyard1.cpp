// The cemetery: its doors, one row each, its levers, the rotten floor, the wall that slides back, the covers,
// and the room's presets.
#include "content/graveyard/levels/graveyard1.hpp"

#include "combat/player.hpp"
#include "content/graveyard/levels/grave1_viper_pen.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "rooms/room_graveyard1.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/gold_pickups.hpp"
#include "world/moving_pieces.hpp"
#include "world/trigger_box.hpp"

#include <algorithm>

MK_CLASS(grave1_lever1, lever_active)
MK_CLASS(grave1_lever2, lever_active)
MK_CLASS(grave1_lever3, lever_active)
MK_CLASS(grave1_lever4, lever_active)
MK_CLASS(grave1_fake_floor, wall)
MK_CLASS(grave1_event_wall_reset1, rt::Instance)
MK_CLASS(cover_black_wall, rt::Instance)
MK_CLASS(cover_dk_gray_wall, cover_black_wall)

namespace {
using namespace world;
namespace area = rooms::room_graveyard1; // the areas the room source names

const char* const msc_explore = "msc_explore_open3";
const char* const msc_transition = "msc_transition_open3";

// Each door's bounds show the area its partner stands in.
const DoorTable doors{
    door_pair("grave1_door1", {.open = true, .bounds = area::catacombs, .music = msc_explore},
              {.open = true, .bounds = area::cemetery, .music = msc_transition}),
    // The chest room's door stands open on its last picture: the trap shuts it behind the hero.
    door_pair("grave1_door2", {.open = true, .bounds = area::catacombs}, {.open = true, .bounds = area::chest_room}),
    door_pair("grave1_door3", {.open = true, .bounds = area::catacombs}, {.open = true, .bounds = area::crypt}),
    door_pair("grave1_door4", {.bounds = area::tower_side, .music = msc_explore},
              {.open = true, .bounds = area::catacombs, .music = msc_explore, .quick_save = true}),
    door_pair("grave1_door5", {.bounds = area::catacombs}, {.bounds = area::chest_room}),
    door_pair("grave1_door6", {.open = true, .bounds = area::totem_side, .music = msc_explore},
              {.open = true, .bounds = area::cemetery, .music = msc_transition}),
    door_pair("grave1_door7", {.bounds = area::hilltop}, {.bounds = area::catacombs}),
    door_pair("grave1_door8", {.open = true, .bounds = area::hilltop}, {.open = true, .bounds = area::catacombs}),
    room_exit("grave1_door_exit", {.open = true}, "room_graveyard2"),
};

const rt::Sound snd_crumble_2{"snd_crumble_2"};
} // namespace

// The ritual's totem reaches only the arena floor around it.
MK_PRESET(buff_totem_inactive, grave1_totem) { self.buff_distance = 160; }
// The stair's gate is down until its lever is shot.
MK_PRESET(gate, grave1_stair_gate) { self.start_closed(); }
// The chest room's door is drawn open although it works as any open door.
MK_PRESET(exit_door, grave1_door2_1) { self.image = self.last_frame(); }

exit_door* grave1::door(const char* name) { return static_cast<exit_door*>(rt::Class::find(name).first()); }

void grave1::open_door(const char* name, bool open)
{
    if (exit_door* d = door(name)) open ? d->open() : d->close();
}

// ---- Levers

void grave1::open_pen_view()
{
    g::view_l = cemetery_left;
    level_event::glide();
}

void grave1_lever1::on_destroy()
{
    lever_active::on_destroy();
    if (auto* w = place<wall_moving>(x + 64 * xscale, y)) wall_moving_set(w, w->x, w->y - 48, 0, 0.5);
    if (!rt::exists<grave1_viper_pen>()) grave1::open_pen_view();
}

void grave1_lever2::on_destroy()
{
    lever_active::on_destroy();
    if (auto* w = rt::collision_point<wall_moving>(x + 96, y + 48)) wall_moving_set(w, w->x + 64, w->y, 1, 0);
    grave1::open_door("grave1_door4_1");
}

void grave1_lever3::on_destroy()
{
    lever_active::on_destroy();
    if (auto* w = rt::collision_point<wall_moving>(x - 576, y)) wall_moving_set(w, w->x, w->y - 64, 0, 0.5);
}

void grave1_lever4::on_destroy()
{
    lever_active::on_destroy();
    if (auto* g = place<gate>(x - 32, y)) g->open();
    // The steps stacked under the lever, one every 16 px; a step found twice is sent to the same spot twice.
    for (int i = 0; i < 9; ++i)
        if (auto* p = place<platform_moving>(x, y + 24 + 16 * i)) wall_moving_set(p, p->x - 32, p->y, 1, 0, 0.1, 0);
}

// ---- The rotten floor

void grave1_fake_floor::on_destroy()
{
    rt::play_sound(snd_crumble_2, {.priority = 10});
    const rt::Box b = box();
    rt::PartEmitter e = rt::particle_emitter_create(g::bg_system1);
    fx::burst(e, fx::line(b.left + 4, b.top, b.right - 4, b.bottom), pt::floor_break, 30);
    rt::particle_emitter_destroy(e);
}

// Old boards laid over the hole, grey with rot, a dark gap between each.
void grave1_fake_floor::on_draw()
{
    const rt::Box b = box();
    for (double bx = b.left; bx < b.right; bx += 12) {
        const double r = std::min<double>(bx + 10, b.right - 1);
        rt::draw_rectangle(bx, b.top, r, b.top + 5, rt::palette_colours[rt::ega::brown]);
        rt::draw_rectangle(bx, b.top + 6, r, b.bottom - 1, rt::palette_colours[rt::ega::dark_grey]);
        rt::draw_rectangle(bx + 2, b.top + 1, bx + 3, b.top + 2, rt::palette_colours[rt::ega::black]);
    }
}

// ---- The wall that slides back

void grave1_event_wall_reset1::setup(rt::ClassSetup& c) { c.collides<&grave1_event_wall_reset1::touch_hero>(); }

// Only the wall's place goes back; its move carries on from there.
void grave1_event_wall_reset1::touch_hero(player&)
{
    if (auto* w = rt::collision_point<wall_moving>(x + 288, y)) w->x = w->xstart;
}

// ---- Covers

int cover_black_wall::shade() const { return rt::ega::black; }
int cover_dk_gray_wall::shade() const { return rt::ega::dark_grey; }

void cover_black_wall::on_draw()
{
    const rt::Box b = box();
    rt::draw_rectangle(b.left, b.top, b.right - 1, b.bottom - 1, rt::palette_colours[shade()]);
}
