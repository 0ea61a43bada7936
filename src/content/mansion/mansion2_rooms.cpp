/*
 * Scripts three rooms as level events, plus the wall one of them raises. The eyemouth event polls
 * for the hero each step and finishes once it springs; the other two run as chains of waves, where
 * next() arms the coming wave and a failed wait_until() leaves the current one unfinished. The
 * ghost wall takes its solid block with it when it is destroyed.
 */
#include "content/mansion/mansion2_rooms.hpp"

#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/specimen.hpp"
#include "core/globals.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/mutant/mutant.hpp"
#include "world/exit_door.hpp"
#include "world/player_exit.hpp"
#include "world/terrain_blocks.hpp"

MK_CLASS(mansion2_event_eyemouth, level_event)
MK_CLASS(mansion2_event1, level_event)
MK_CLASS(mansion2_event2, level_event)
MK_CLASS(mansion_ghost_wall1, rt::Instance)

namespace {
const rt::Sprite spr_mansion_ghost_wall{"spr_mansion_ghost_wall"};
constexpr double ghost_wall_depth = 150;

double side_of_hero(double x)
{
    const player* h = the_hero();
    return h && h->x < x ? -1 : 1;
}
} // namespace

void mansion::open_door(const char* name)
{
    // An unknown class name, a class with no instance, or a first instance that is not an
    // exit_door leaves everything as it was.
    if (rt::Class c = rt::Class::find(name))
        if (auto* door = dynamic_cast<exit_door*>(c.first())) door->open();
}

// ---- The hidden eyemouth

void mansion2_event_eyemouth::on_create()
{
    level_event::on_create();
    image_speed = 0;
}

void mansion2_event_eyemouth::on_step()
{
    level_event::on_step();
    // The test runs 24 right and 32 down from the origin, while the eyemouth is created at the
    // origin itself.
    if (!place_meeting<player>(x + 24, y + 32)) return;
    // The hero has come within its reach: it lunges out of the wall at once.
    if (auto* e = static_cast<eyemouth*>(rt::Class::of<eyemouth>().create(x, y, monster_layer))) {
        e->state = eyemouth::lunging;
        e->state_counter = 0;
    }
    finish();
}

// ---- The specimen room

void mansion2_event1::on_step()
{
    level_event::on_step();
    rt::each<specimen>([&](specimen& s) {
        if (!s.overlaps(*this)) return;
        if (!active)
            s.transform_cd = 0; // the hero is not here yet: they wait
        else if (s.transform_cd < s.transform_cd_max - 60)
            s.transform_cd = s.transform_cd_max - 30;
    });
}

void mansion2_event1::on_trigger(player&) { next(first_specimen, 240); }

void mansion2_event1::on_wave(int n)
{
    const player* h = the_hero();
    // Without a hero hx equals x, so both position tests below fail and the waves hold.
    const double hx = h ? h->x : x;
    switch (Wave(n)) {
    case first_specimen:
        if (!wait_until(hx < x - 64 && none_alive<mutant>())) return;
        summon(rt::Class::of<specimen_appear0>(), x, y + 34, 5, int(side_of_hero(x)));
        next(second_specimen, 120);
        break;
    case second_specimen:
        // Each living mutant adds 90 to the number: 5 with none, 95 with one, 185 with two.
        summon(rt::Class::of<specimen_appear0>(), x, y + 66, 5 + 90 * rt::Class::of<mutant>().count(),
               int(side_of_hero(x)));
        next(way_out, 180);
        break;
    case way_out:
        if (!wait_until(none_alive<mutant>() && hx < x)) return;
        mansion::open_door("mansion2_door4_1");
        finish();
        break;
    }
}

// ---- The ghost wall

mansion_ghost_wall1::mansion_ghost_wall1() { sprite = spr_mansion_ghost_wall; }

void mansion_ghost_wall1::on_create()
{
    const rt::Box b = box();
    block = world::lay<wall_unstable>(b.left, b.top, b.width() / 16, b.height() / 16, layer());
}

void mansion_ghost_wall1::on_destroy()
{
    if (rt::Instance* b = block.get()) b->destroy();
}

void mansion2_event2::on_touch(player&)
{
    // Once the wall stands, walking through the trigger again raises no second wall.
    if (!ghost_wall.get()) timers[seal] = 2;
}

void mansion2_event2::on_wave(int n)
{
    const player* h = the_hero();
    switch (Wave(n)) {
    case seal:
        // The view must already be past x - 32, so the limit given to view_l below is behind the
        // picture's left edge when it is set.
        if (!wait_until(h && h->x > x && rt::view().x > x - 32, 5)) return;
        if (ghost_wall.get()) return;
        if (auto* w = rt::create<mansion_ghost_wall1>(x - 48, y - 16, layer())) {
            w->set_depth(ghost_wall_depth);
            ghost_wall = w;
        }
        g::view_l = x - 32;
        glide();
        next(cleared, 240);
        break;
    case cleared:
        // Markers count as well as monsters, or the door could open before the last ones had
        // appeared.
        if (!wait_until(none_on_screen<monster>() && none_on_screen<monster_appear>())) return;
        next(unseal, 120);
        break;
    case unseal:
        mansion::open_door("mansion2_door5");
        next(gone, 5);
        break;
    case gone:
        // The wall stands until the hero has gone through a door.
        if (!wait_until(rt::exists<player_exit>(), 2)) return;
        if (mansion_ghost_wall1* w = ghost_wall.get()) w->destroy();
        finish();
        break;
    }
}
