/*
 * Alternates pauses with runs at the hero, both timed by state_counter, which on_step() advances
 * before anything else. During a run, scuttle() first corrects the speed for walls, then moves,
 * and calls aim() at intervals to set the speed and look for the following steps. bump_others()
 * comes last and works on the new positions. The marker at the end is separate: it checks on a
 * repeating timer whether the hero is near and in sight, then sets its wake timer.
 */
#include "monsters/crawler/spider1.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(spider1, monster)
MK_CLASS(spider1_appear0, monster_appear)

namespace {
const rt::Sprite spr_spider1_down{"spr_spider1_down"}, spr_spider1_down_right{"spr_spider1_down_right"};

/// How the two pictures are turned and flipped for each eighth of the compass, from the right going round.
struct octant_look {
    bool diagonal;
    double xscale, yscale, angle;
};
// Nine rows serve eight directions: the first and last are the same, because rightward angles lie
// on both sides of 0.
constexpr octant_look octants[9] = {{false, 1, 1, 90}, {true, 1, -1, 0},   {false, 1, -1, 0},
                                    {true, -1, -1, 0}, {false, 1, -1, 90}, {true, -1, 1, 0},
                                    {false, 1, 1, 0},  {true, 1, 1, 0},    {false, 1, 1, 90}};
} // namespace

spider1::spider1() { sprite = spr_spider1_down; }

void spider1::on_create()
{
    monster::on_create();
    float_ = true;
    small = true;
    in_background = true;
    state = idle;
    idle_cd = 90;
    move_cd = 120;
    speed_mult = 0.8;
    move_dir_random = 20;
    chase_cd_max = 20;
    state_counter = 90; // it moves from its first active step
    ult_charge = 2;
    bumped = false;
}

void spider1::on_timer(int n)
{
    if (n == unbump)
        bumped = false;
    else
        monster::on_timer(n);
}

void spider1::on_step()
{
    if (!active || g::monster_pause) return;
    state_counter += 1;
    if (rt::Instance* h = combat::hero()) {
        const rt::Box b = box();
        if (h->meets_rectangle(b.left + 4, b.top + 4, b.right - 5, b.bottom - 5)) combat::hurt_hero(*h);
    }
    monster_emitter_set();
    if (state == moving)
        scuttle();
    else if (state_counter >= idle_cd)
        enter(moving);
    bump_others();
}

void spider1::scuttle()
{
    image = (state_counter % (std::max(1, frame_count()) * 4)) / 4;
    rt::Instance* h = combat::hero();
    const double hx = h ? h->x : x, hy = h ? h->y : y;
    // Blocked on one axis it slides along the wall toward the hero's side; blocked on both, the move ends.
    if (place_meeting<wall>(float_x + x_speed, float_y)) {
        x_speed = 0;
        if (y_speed != 0)
            y_speed = speed_mult * rt::sign(hy - y);
        else
            state_counter = move_cd;
    }
    // This must follow the x test: in a corner x_speed is already 0 by now, so the run is ended
    // instead of turned into a slide.
    if (place_meeting<wall>(float_x, float_y + y_speed)) {
        if (x_speed != 0)
            x_speed = speed_mult * rt::sign(hx - x);
        else
            state_counter = move_cd;
        y_speed = 0;
    }
    float_x += x_speed;
    float_y += y_speed;
    x = rt::round(float_x);
    y = rt::round(float_y);
    if (state_counter >= move_cd) {
        state = idle;
        // The pause starts up to 45 steps in, so with idle_cd at 90 it lasts 45 to 90 steps.
        state_counter = rt::irandom(45);
        return;
    }
    // True at counts 1, 21, 41 and so on up to 101, six aims in a run of 120. The move is already
    // done, so a new aim takes effect from the next step.
    if (state_counter % static_cast<int>(chase_cd_max) == 1) aim();
}

void spider1::aim()
{
    rt::Instance* h = combat::hero();
    // With no hero it heads straight down.
    double d = h ? rt::point_direction(x, y, h->x, h->y) : 270;
    d = rt::wrap_degrees(d + rt::irandom_range(-move_dir_random, move_dir_random));
    x_speed = speed_mult * rt::dcos(d);
    y_speed = -speed_mult * rt::dsin(d);
    // Adding 22 centres each eighth on its direction: 30 gives 52 / 45, row 1, a diagonal, while
    // 340 gives 362 / 45, row 8, the same look as row 0.
    const int o = std::clamp(static_cast<int>(rt::div(d + 22, 45)), 0, 8);
    const octant_look& l = octants[o];
    sprite = l.diagonal ? spr_spider1_down_right : spr_spider1_down;
    xscale = l.xscale;
    yscale = l.yscale;
    angle = l.angle;
}

void spider1::bump_others()
{
    if (bumped || state != moving) return;
    rt::each<spider1>([&](spider1& other) {
        // Only a spider lying below counts, so of two moving spiders just the upper one acts on
        // the meeting. The bumped test is repeated because the loop goes on after a match, and one
        // bump is enough.
        if (bumped || &other == this || other.state != moving || other.y <= y || !overlaps(other)) return;
        if (rt::point_distance(x, y, other.x, other.y) >= 8) return;
        // The upper one stops and the lower one keeps on: stacked spiders spread apart.
        bumped = true;
        timers[unbump] = 90;
        // Two counts short of the end, so its run is over on the second step from now. The timer
        // keeps it from bumping again for 90 steps.
        state_counter = move_cd - 2;
        other.hurry_on();
    });
}

void spider1_appear0::on_create()
{
    monster_appear::on_create();
    elite_type = -1;
    auto_spawn = true;
    spawn_distance = 128;
    timers[look_around] = 30;
}

void spider1_appear0::on_timer(int n)
{
    if (n != look_around) {
        monster_appear::on_timer(n);
        return;
    }
    // Leaving without setting the timer again ends the self-check, and the marker then waits for
    // something else to wake it.
    if (!auto_spawn) return;
    rt::Instance* h = combat::hero();
    const rt::View& v = rt::view();
    const bool seen = x >= v.x && x < v.right() && y >= v.y && y < v.bottom();
    // The timer has to be set again after a failed look, or the marker would look just once; it
    // tries every 15 steps until the hero is close and in sight.
    if (h && seen && !combat::wall_on_line(x, y, h->x, h->y) && rt::point_distance(x, y, h->x, h->y) < spawn_distance)
        timers[wake] = 5;
    else
        timers[look_around] = 15;
}
