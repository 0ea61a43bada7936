/*
 * Steers a floating head at the hero in straight stretches: drift() sets a new heading once
 * state_counter reaches chase_cd_max, and act() carries that speed on in between, after bounce()
 * has checked the walls. The first wound stuns it, and it comes out of the stun enraged, faster
 * and with a looping sound. count() handles the picture and the touch damage apart from the
 * states.
 */
#include "monsters/undead/gorgon.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(gorgon, monster)
MK_CLASS(gorgon_appear0, monster_appear)
MK_CLASS(gorgon_body, human_corpse)

namespace {
const rt::Sprite spr_gorgon_front{"spr_gorgon_front"}, spr_gorgon_side{"spr_gorgon_side"};
const rt::Sprite spr_gorgon_stun_front{"spr_gorgon_stun_front"}, spr_gorgon_stun_side{"spr_gorgon_stun_side"};
const rt::Sprite spr_gorgon_rage_front{"spr_gorgon_rage_front"}, spr_gorgon_rage_side{"spr_gorgon_rage_side"};
const rt::Sprite spr_gorgon_appear{"spr_gorgon_appear"};
const rt::Sprite spr_gorgon_corpse01{"spr_gorgon_corpse01"};
} // namespace

gorgon::gorgon() { sprite = spr_gorgon_side; }
gorgon_appear0::gorgon_appear0() { sprite = spr_gorgon_appear; }
gorgon_body::gorgon_body() { sprite = spr_gorgon_corpse01; }

void gorgon::on_create()
{
    monster::on_create();
    float_ = true;
    armor = 1;
    corpse = rt::Class::of<gorgon_body>();
    hp_max = hp = 3;
    state = drifting;
    chase_cd_max = 80;
    // Already at chase_cd_max, so the first drift can pick a heading without waiting.
    state_counter = 80;
    hit_pause = 80;
    turning_rate = 12;
    angry = calm;
    speed_max = 0.25;
    sound_haunt = {};
    looks = {{{spr_gorgon_front, spr_gorgon_side},
              {spr_gorgon_stun_front, spr_gorgon_stun_side},
              {spr_gorgon_rage_front, spr_gorgon_rage_side}}};
}

void gorgon::on_destroy()
{
    // The sound loops, so it has to be stopped by hand; on_clean_up() does the same, and the
    // playing test lets both run.
    if (rt::is_playing(sound_haunt)) rt::stop(sound_haunt);
    monster::on_destroy();
}

void gorgon::on_clean_up()
{
    if (rt::is_playing(sound_haunt)) rt::stop(sound_haunt);
    monster::on_clean_up();
}

void gorgon::count()
{
    const std::size_t row = angry == calm ? 0 : angry < enraged ? 1 : 2;
    sprite = looks[row][state == turning_round ? front : side];
    // An angrier head changes frames sooner. Counting at least one frame keeps an empty sprite
    // from causing a division by zero below.
    const int frame_speed = 10 - 2 * angry, span = std::max(1, frame_count()) * frame_speed;
    image = (state_counter % span) / frame_speed;
    // It hurts by touch, in every state.
    if (rt::Instance* h = combat::hero()) {
        const rt::Box b = box();
        if (h->meets_rectangle(b.left + 4, b.top + 4, b.right - 5, b.bottom - 5)) combat::hurt_hero(*h);
    }
}

void gorgon::act()
{
    switch (state) {
    case drifting:
        if (angry == calm && hp_min < hp_max) {
            // The first wound: the armour is gone and the head reels.
            enter(stunned);
            armor = 0;
            x_speed = y_speed = 0;
            angry = dazed;
            return;
        }
        drift();
        break;
    case turning_round:
        if (state_counter >= turning_rate) {
            state = drifting;
            // A full counter lets drift() aim at once instead of waiting out another 80 steps.
            state_counter = static_cast<int>(chase_cd_max);
            xscale = -xscale;
        }
        break;
    case stunned:
        // A hit that leaves hp under 2 cuts the 80-step stun short.
        if (state_counter >= hit_pause || (hit && hp < 2)) {
            angry = enraged;
            turning_rate = 8;
            sound_haunt = rt::play_sound_on(monster_emitter, snd_gorgon_charge, {.loop = true});
            state = drifting;
            state_counter = static_cast<int>(chase_cd_max);
        }
        break;
    default: break;
    }
    bounce();
    float_x += x_speed;
    float_y += y_speed;
    x = rt::round(float_x);
    y = rt::round(float_y);
}

void gorgon::drift()
{
    if (state_counter < chase_cd_max) return;
    if (!facing_player_check()) {
        enter(turning_round);
        return;
    }
    rt::Instance* h = combat::hero();
    if (!h) return;
    // Behind another head on the way to the hero, it holds back.
    double speed = speed_max;
    const double toward = rt::sign(h->x - x);
    bool blocked = false;
    // Only a head on the hero's side counts, so the front one keeps its pace while one behind it
    // drops to a fifth: 0.25 becomes 0.05.
    rt::each<gorgon>([&](gorgon& o) {
        if (&o != this && o.meets_rectangle(x - 24, y - 8, x + 24, y + 8) && rt::sign(o.x - x) == toward && toward != 0)
            blocked = true;
    });
    if (blocked) speed *= 0.2;
    state_counter = 0;
    const double dir = rt::point_direction(x, y, h->x, h->y);
    x_speed = rt::lengthdir_x(speed * (angry + 1), dir);
    y_speed = rt::lengthdir_y(speed * (angry + 1), dir);
}

void gorgon::bounce()
{
    const double nudge = 0.25 * (angry + 1);
    // Tested before the move, so it turns back ahead of the wall at a fifth of its speed: 0.5
    // becomes -0.1. If it was hardly moving on the other axis, that speed is raised to nudge with
    // its sign kept, and it slides along the wall.
    if (x_speed != 0 && combat::wall_meets(*this, float_x + x_speed, float_y)) {
        x_speed *= -0.2;
        if (std::abs(y_speed) < 0.1) y_speed = nudge * rt::sign(y_speed);
    }
    // The top of the room counts as a ceiling too.
    if ((y_speed > 0 && combat::wall_meets(*this, float_x, float_y + y_speed)) ||
        (y_speed < 0 && (combat::wall_meets(*this, float_x, float_y + y_speed) || float_y + y_speed < 0))) {
        y_speed *= -0.2;
        if (std::abs(x_speed) < 0.1) x_speed = nudge * rt::sign(x_speed);
    }
}
