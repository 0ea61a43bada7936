// The sepulcher's two great fights: the two-floor hall of the cult, and the hilltop arena among the coffins and
// the stone wyverns that opens the way on.
#include "combat/breakable.hpp"
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "content/graveyard/levels/grave3_hilltop_arena.hpp"
#include "content/graveyard/levels/grave3_two_floor_hall.hpp"
#include "content/graveyard/levels/graveyard3.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "content/graveyard/monsters/putrid_coffin.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist3.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/ghost/ghost.hpp"
#include "monsters/lich/lich.hpp"
#include "monsters/mutant/mutant.hpp"
#include "runtime/random.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

#include <cmath>
#include <numbers>
#include <vector>

// Runs two arena fights as chains of timed waves: on_wave acts on one wave number and books the
// next with then(). Some cases are gates, which return before doing anything until the field is
// clear enough. Counters kept on the event say when a stream of spawns has run out, and stage
// tells the hilltop's shared gate where to go next. Each fight ends in its open_up wave, which
// changes doors, walls or camera zones itself and then calls end() for the ending declared in the
// constructor.
MK_CLASS(grave3_two_floor_hall, level_event)
MK_CLASS(grave3_hilltop_arena, level_event)

namespace {
const rt::Music msc_action_general7{"msc_action_general7"};
const rt::Music msc_explore_open3{"msc_explore_open3"};

exit_door* door(const char* name) { return static_cast<exit_door*>(rt::Class::find(name).first()); }

void door_op(const char* name, int op)
{
    rt::world().each(rt::Class::find(name), [op](rt::Instance& d) { d.on_user(op); });
}

// Moves the wall found at an offset from the event, by a distance from where it now stands. Only
// an axis that moves gets the speed: a move of (-64, 0) at 0.5 gives 0.5 across and 0 down. With
// no wall there nothing happens.
void slide(level_event& ev, double dx, double dy, double move_x, double move_y, double speed)
{
    if (rt::Instance* w = ev.found<wall_moving>(dx, dy))
        wall_moving_set(w, w->x + move_x, w->y + move_y, move_x != 0 ? speed : 0, move_y != 0 ? speed : 0);
}

int in_bounds(rt::Class c) { return objects_in_area(c, g::view_l, g::view_top, g::view_r, g::view_bot); }
} // namespace

// ---- The two-floor hall

// At the end the wall below slides aside, the gallery's zones go and the view's bottom drops to the lower floor
// for good, with no glide.
grave3_two_floor_hall::grave3_two_floor_hall()
{
    // open_up reads bounds.bot again for the drop zone's height_limit, so the two stay equal.
    ending = {
        .view = ViewTo::bounds, .bounds = {.bot = 1152}, .glide = Glide::none, .music = {msc_explore_open3, 1, 120, 2}};
}

void grave3_two_floor_hall::on_create()
{
    level_event::on_create();
    x_center = x;
    // y grows downward: y_spawn1 is the lower floor, 48 below y_spawn2.
    y_spawn1 = y + 192;
    y_spawn2 = y + 144;
}

// The hall starts five steps after the hero's last touch above its line. Once it has, a touch arms nothing
// more: a second opening would bring a third fiend and the count of those left would never come to its end.
void grave3_two_floor_hall::on_touch(player& hero)
{
    if (!opened && hero.y < y) then(opening, 5);
}

void grave3_two_floor_hall::on_wave(int n)
{
    const rt::Class c1 = rt::Class::of<cultist1_appear0>(), c2 = rt::Class::of<cultist2_appear0>(),
                    mutant = rt::Class::of<mutant_appear0>();
    switch (Wave(n)) {
    case opening:
        opened = true;
        summon(c2, x_center + 48, y_spawn2 - 1, 5, left);
        summon(c2, x_center - 48, y_spawn2 - 1, 45, right);
        summon(c1, x_center - 40, y_spawn1 - 1, 150, left);
        summon(c1, x_center + 40, y_spawn2 - 1, 200, right);
        // Two streams run side by side from here. Without a totem the twelfth cultist comes at 300
        // + 11 * 120 = 1620 and the second fiend at 1200, but neither order is assumed: whichever
        // stream runs out last books breakables_gone.
        then(cultist_stream, 300);
        then(fiend_stream, 600);
        break;
    case cultist_stream: {
        const bool lower = rt::irandom(1) == 0;
        const double px = lower ? x_center + rt::irandom_range(-160, 160) : x_center + rt::irandom_range(-88, 88);
        const double py = (lower ? y_spawn1 : y_spawn2) - 1;
        // The count runs from 12 down to 1 and the order of the tests matters: 12 and 6 give
        // cultist3, then 10, 8, 4 and 2 give cultist1, 5 gives cultist4 (10 was already taken as
        // even), and 11, 9, 7, 3 and 1 give cultist2.
        if (cultists % 6 == 0)
            summon(rt::Class::of<cultist3_appear0>(), px, py - 3, 5);
        else if (cultists % 2 == 0)
            summon(c1, px, py, 5);
        else if (cultists % 5 == 0)
            summon(rt::Class::of<cultist4_appear0>(), px, py, 5);
        else
            summon(c2, px, py, 5);
        cultists -= 1;
        if (cultists > 0) {
            // A totem anywhere in the room, asleep or awake, slows the stream.
            const bool totem = rt::exists<buff_totem_inactive>() || rt::exists<buff_totem>();
            then(cultist_stream, 120 + (totem ? 90 : 0));
        } else if (fiends == 0) {
            then(breakables_gone, 60);
        }
        break;
    }
    case fiend_stream:
        summon(rt::Class::of<fiend_appear0>(), x_center + rt::irandom_range(-88, 88), y_spawn2 + 2, 5);
        // Lowered before the tests, as in the cultist stream, so that just one of the two streams
        // finds both counts at zero.
        fiends -= 1;
        if (fiends == 1)
            then(fiend_stream, 600);
        else if (fiends == 0 && cultists == 0)
            then(breakables_gone, 60);
        break;
    case breakables_gone:
        // A fiend_tp anywhere in the room holds this gate too, even with no breakable on screen.
        if (!wait_until(none_on_screen<breakable>() && !rt::exists<fiend_tp>())) return;
        then(mutants, 60);
        break;
    case mutants:
        summon(mutant, x_center, y_spawn2 - 2, 5);
        summon(mutant, x_center + 60, y_spawn1 - 2, 180, left);
        summon(mutant, x_center - 60, y_spawn1 - 2, 240, right);
        then(more_mutants, 400);
        break;
    case more_mutants:
        if (!wait_until(fewer_on_screen<breakable>(2))) return;
        summon(mutant, x_center - 80, y_spawn2 - 2, 10, right);
        summon(mutant, x_center + 80, y_spawn2 - 2, 90, left);
        summon(rt::Class::of<cultist_mage_appear0>(), x_center + 160, y_spawn1 - 2, 200, left);
        summon(rt::Class::of<cultist_mage_appear0>(), x_center - 160, y_spawn1 - 2, 240, left);
        then(open_up, 360);
        break;
    case open_up: {
        if (!wait_until(none_on_screen<monster>())) return;
        slide(*this, -192, 208, -64, 0, 0.5);
        // The zones are gathered first and destroyed afterwards, so the walk over them never meets
        // a list that is changing.
        std::vector<rt::Ref<>> gallery;
        rt::each<grave3_camera_change6>([&](grave3_camera_change6& z) { gallery.emplace_back(&z); });
        for (auto& z : gallery) z.destroy();
        if (auto* drop = rt::first<grave3_camera_change1>()) drop->height_limit = ending.bounds.bot;
        end();
        break;
    }
    }
}

// ---- The hilltop arena

// At the end the hill's walls either side rise and the view opens over the whole room, with no glide.
grave3_hilltop_arena::grave3_hilltop_arena()
{
    ending = {.view = ViewTo::whole_room,
              .glide = Glide::none,
              .open_l = BarrierAt::shutter(-336, 0, 48, 0.5, 0.25),
              .open_r = BarrierAt::shutter(320, 0, 48, 0.5, 0.25),
              .music = {msc_explore_open3, 1, 120, 2}};
}

void grave3_hilltop_arena::on_create()
{
    level_event::on_create();
    x_left = x - 304;
    x_right = x + 304;
}

bool grave3_hilltop_arena::ready() const
{
    const player* hero = the_hero();
    return hero && hero->x > x;
}

void grave3_hilltop_arena::on_touch(player& hero)
{
    if (!begun && hero.x > x) then(shut, 5);
}

// The sign points from the hero to the far side of the zone. Waves multiply offsets by it, so one
// layout serves both sides: with the hero on the right, x + 304 * s is x - 304. With no hero it is
// 1.
int grave3_hilltop_arena::a() const
{
    const player* hero = the_hero();
    return hero && hero->x > x ? -1 : 1;
}

int grave3_hilltop_arena::standing_breakables()
{
    int n = 0;
    rt::each<breakable>([&](breakable& b) {
        if (!b.summoned && b.x >= g::view_l && b.x <= g::view_r && b.y >= g::view_top && b.y <= g::view_bot) ++n;
    });
    return n;
}

void grave3_hilltop_arena::on_wave(int n)
{
    const player* hero = the_hero();
    const double bottom = floor(), hx = hero ? hero->x : x, hy = hero ? hero->y : y;
    const int s = a();
    const bool arena_clear = in_bounds(rt::Class::of<breakable>()) == 0 && !rt::exists<lich_tp>();
    // Where a hero by either end of the arena has room: ahead of him, toward its middle.
    const int ahead = hx < x_left + 140 ? 1 : hx > x_right - 140 ? -1 : 0;
    switch (Wave(n)) {
    case shut:
        begun = true;
        door_op("grave3_door9_2", exit_door::close_op);
        // Pinned to the middle of the arena for the fight; open_up lets it follow again.
        if (auto* act = rt::first<monster_activator>()) {
            act->follow = false;
            act->x = x;
        }
        change_music(msc_action_general7, 0.25, 30, 1);
        then(coffins, 20);
        break;
    case coffins: {
        door_op("grave3_door8_2", exit_door::close_op);
        // The far coffin comes first, at 90, and the one on the hero's side at 330; each faces
        // against the sign of its offset, toward the middle.
        summon<zombie_coffin2_appear>(x + 304 * s, bottom, 90, -s);
        summon<zombie_coffin2_appear>(x - 304 * s, bottom, 330, s);
        summon<putrid_coffin_appear>(x + 150 * s, bottom, 390, right);
        summon<putrid_coffin_appear>(x - 150 * s, bottom, 450, right);
        then(zombies_come, 550);
        break;
    }
    case zombies_come: {
        // With two spawners already present it tries again 30 steps later and spends no zombie.
        if (rt::count<zombie_coffin_spawner>() >= 2) {
            again(30);
            return;
        }
        if (zombies == 0) {
            then(wave_gate, 150);
            return;
        }
        const int c = ahead != 0 ? ahead : rt::choose({-1, 1});
        rt::Instance* coffin = summon<zombie_coffin1_appear>(hx + 120 * c, bottom, 5, -c);
        zombies -= 1;
        // Each standing breakable adds 60: with two, the next zombie is 180 away.
        const int wait = 60 + 60 * standing_breakables();
        then(zombies_come, wait);
        // The count is already lowered, so this holds at 3 and 0, the seventh and tenth zombies.
        // These get a blood elite marker and double the wait, 180 to 360 with two standing. then()
        // must come first, since the sum adds to the timer it has set.
        if (zombies < 6 && zombies % 3 == 0) {
            if (coffin) rt::create<trigger_elite_blood>(coffin->x, coffin->y, monster_layer);
            timers[zombies_come] += wait;
        }
        break;
    }
    case wave_gate:
        if (!wait_until(arena_clear)) return;
        // The gate is passed three times: after the zombies, after the ghosts and after the outer
        // statues. Of the two waves booked in the first branch only ghost_stream leads back here;
        // spitters books nothing, so the gate is not booked twice.
        if (stage == 1)
            then(spitters, 240), then(ghost_stream, 120);
        else if (stage == 2)
            then(first_statues, 180);
        else
            then(open_up, 150);
        stage += 1;
        break;
    case spitters: {
        // On the arena's tiers: a spitter never falls, so each comes out on the floor under its spot.
        const auto tier = [&](double dx, double dy, int delay) {
            summon<acid_spitter_appear0>(x + dx * s, floor_under(x + dx * s, bottom - dy), delay, s);
        };
        tier(-192, 99, 10);
        tier(192, 99, 120);
        tier(-64, 115, 320);
        tier(64, 115, 600);
        break;
    }
    case ghost_stream: {
        if (ghosts == 0) {
            then(wave_gate, 150);
            return;
        }
        // Near an end of the arena the ghost comes from the side of the middle; elsewhere the side
        // is drawn at random. The sine is positive for both ranges, so it is above him either way:
        // 30 degrees gives 130 right and 75 up.
        const bool low_right = ahead > 0 || (ahead == 0 && rt::choose({false, true}));
        const double degrees = low_right ? rt::random_range(15, 60) : rt::random_range(120, 165);
        const double rad = degrees * std::numbers::pi / 180;
        if (auto* sp =
                dynamic_cast<spirit_spawn*>(summon(rt::Class::of<ghost_appear>(), std::round(hx + 150 * std::cos(rad)),
                                                   std::round(hy - 150 * std::sin(rad)), 0)))
            sp->forced_spawn = true;
        ghosts -= 1;
        then(ghost_stream, 180);
        break;
    }
    case first_statues: {
        // found takes offsets from the event, so y is taken off the floor-based height.
        wyvern_appear1* west = found<wyvern_appear1>(-64, bottom - 144 - y);
        wyvern_appear1* east = found<wyvern_appear1>(64, bottom - 144 - y);
        const bool hero_right = hx > x;
        for (wyvern_appear1* w : {west, east}) {
            if (!w) continue;
            rt::create<trigger_elite_stone>(w->x, w->y, monster_layer);
            // The statue farther from the hero wakes at 10 and the nearer at 450, with the lich
            // between them at 360.
            const bool far = hero_right ? w == west : w == east;
            w->timers[0] = far ? 10 : 450;
        }
        summon<lich_appear1>(x, above(1), 360, right);
        // Later than the last of these delays, 450, so that outer_statues does not find the arena
        // clear before all three have had their turn.
        then(outer_statues, 600);
        break;
    }
    case outer_statues: {
        if (!wait_until(arena_clear)) return;
        const struct {
            double dx;
            int delay;
        } outer[] = {{-192, 60}, {192, 180}};
        for (const auto& o : outer)
            if (wyvern_appear1* w = found<wyvern_appear1>(o.dx, bottom - 128 - y)) {
                rt::create<trigger_elite_stone>(w->x, w->y, monster_layer);
                w->timers[0] = o.delay;
            }
        summon<lich_appear1>(x + 240, above(1), 480, left);
        summon<lich_appear1>(x - 240, above(1), 600, right);
        // 900 is past the second lich's 600, for the same reason.
        then(wave_gate, 900);
        break;
    }
    case open_up: {
        const double width = rt::world().room_width();
        if (auto* act = rt::first<monster_activator>()) act->follow = true;
        for (const char* d : {"grave3_door8_2", "grave3_door9_1", "grave3_door9_2"}) door_op(d, exit_door::open_op);
        // The doors that lead back here widen their views with the room's.
        if (exit_door* d = door("grave3_door8_1")) d->camera_view_l = 0, d->camera_view_r = width;
        for (const char* d : {"grave3_door2_1", "grave3_door4_1", "grave3_door7_1"})
            if (exit_door* e = door(d)) e->music_change = rt::Music{};
        if (exit_door* d = door("grave3_door10_2")) d->camera_view_r = width;
        if (auto* z = static_cast<camera_change*>(rt::Class::find("grave3_camera_change13").first()))
            z->right_side = width;
        end();
        break;
    }
    }
}
