/*
 * Flies a floating monster on one step counter. An active, unpaused step tests touch first, then
 * either aims at the hero or finishes a turn, then corrects the speed against walls and moves
 * last. The speed set by chase() stays in force until the next aim, and rebound() is what bends it
 * in between. Position builds up in float_x and float_y, and x and y are their rounded copies, so
 * half a pixel a step is not lost.
 */
#include "monsters/crawler/leech.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(leech, monster)

namespace {
const rt::Sprite spr_leech_move{"spr_leech_move"}, spr_leech_turn{"spr_leech_turn"};
} // namespace

leech::leech() { sprite = spr_leech_move; }

void leech::on_create()
{
    monster::on_create();
    float_ = true;
    small = true;
    state = chasing;
    chase_cd_max = chase_cd = 120;
    state_counter = 120; // the first re-aim comes at the first step whose image is 0
    turning_rate = 12;
    ult_charge = 2;
    speed_max = 0.5;
    sprite_move = spr_leech_move;
    sprite_turn = spr_leech_turn;
}

void leech::on_step()
{
    if (active && !g::monster_pause) fly();
}

void leech::fly()
{
    image = (state_counter % (std::max(1, frame_count()) * 4)) / 4;
    if (rt::Instance* h = combat::hero()) {
        const rt::Box b = box();
        if (h->meets_rectangle(b.left + 4, b.top + 4, b.right - 5, b.bottom - 5)) combat::hurt_hero(*h);
    }
    monster_emitter_set();
    if (state == chasing) {
        chase();
    } else if (state == turning) {
        sprite = sprite_turn;
        if (state_counter >= turning_rate) {
            // The count jumps straight to chase_cd, so the interrupted aim happens at the next
            // step whose image is 0 instead of after another full wait.
            state_counter = static_cast<int>(chase_cd);
            state = chasing;
            xscale = -xscale;
        }
    }
    rebound();
    float_x += x_speed;
    float_y += y_speed;
    x = rt::round(float_x);
    y = rt::round(float_y);
    state_counter += 1;
}

void leech::chase()
{
    if (state_counter < chase_cd || static_cast<int>(image) != 0) return;
    sprite = sprite_move;
    if (!facing_player_check()) {
        enter(turning);
        return;
    }
    rt::Instance* h = combat::hero();
    // With chase_cd_max at 120 the next aim comes 60 to 120 steps later.
    chase_cd = chase_cd_max / 2 + rt::irandom(chase_cd_max / 2);
    state_counter = 0;
    if (!h) return;
    const double d = rt::point_direction(x, y, h->x, h->y);
    x_speed = speed_max * rt::dcos(d);
    y_speed = -speed_max * rt::dsin(d);
}

void leech::rebound()
{
    auto nudge = [](double& v) {
        // A slow slide along the wall is raised to 0.5 in its own direction, 0.04 to 0.5, while an
        // exact 0 stays 0.
        if (v != 0 && std::abs(v) < 0.1) v = 0.5 * rt::sign(v);
    };
    if ((x_speed > 0 && place_meeting<wall>(x + 2, y)) || (x_speed < 0 && place_meeting<wall>(x - 2, y))) {
        x_speed *= -0.2;
        nudge(y_speed);
    }
    // The room's top edge is a ceiling too.
    if ((y_speed > 0 && place_meeting<wall>(x, y + 2)) || (y_speed < 0 && (place_meeting<wall>(x, y - 2) || y < 2))) {
        y_speed *= -0.2;
        nudge(x_speed);
    }
}
