/*
 * Runs a hovering summoner as a state machine: count() refreshes timers, sprite and facing, and
 * act() runs the step for the current state. hover() moves it while hovering and casting;
 * summon_check() picks a spot and starts a cast, and cast() makes the summon there. A hit that
 * leaves hp at or under hp_threshold sends it into falling, then lying, until it has hit points
 * enough to rise and hover again. Movement builds up in float_x and float_y and is rounded into x
 * and y, so code that moves y directly must bring float_y into line.
 */
#include "monsters/necromancer/necromancer.hpp"

#include "combat/elite_effects.hpp"
#include "combat/gore.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "monsters/necromancer/necro_summon.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(necromancer, monster)
MK_CLASS(necromancer_appear0, monster_appear)

namespace {
const rt::Sprite spr_necromancer_hover{"spr_necromancer_hover"}, spr_necromancer_hover34{"spr_necromancer_hover34"};
const rt::Sprite spr_necromancer_cast{"spr_necromancer_cast"}, spr_necromancer_cast34{"spr_necromancer_cast34"};
const rt::Sprite spr_necromancer_fall{"spr_necromancer_fall"};
const rt::Sprite spr_necromancer_lie{"spr_necromancer_lie"};
constexpr int settle_limit = 400; // a bound on the step-by-step settling onto a floor
} // namespace

necromancer::necromancer() { sprite = spr_necromancer_hover; }

void necromancer::on_create()
{
    monster::on_create();
    float_ = true;
    corpse = rt::Class::of<human_corpse>();
    corpse_palette = 6;
    hp_max = hp = 6;
    hp_threshold = 2;
    attack_cd_max = 300;
    // attack_cd counts up and a summon needs it full at 300, so an unhurt necromancer waits up to
    // 150 steps before its first.
    attack_cd = 150 + rt::irandom(150);
    attack_summon = walker;
    attack_x = attack_y = 0;
    attack_speed = 4;
    heal_timer = 160;
    accel_cd_max = accel_cd = 80;
    state = hovering;
    x_speed = 0.2;
    rt::Instance* h = combat::hero();
    x_dir = h && x < h->x ? -1 : 1; // it sets off away from the hero
    y_speed = 0, y_speed_max = 2;
    y_float_cd = 0;
    summon1 = rt::Class::of<necro_summon>();
    summon2 = rt::Class::of<necro_summon2>();
    looks = {};
    looks[hovering] = looks[rising] = {spr_necromancer_hover, spr_necromancer_hover34};
    looks[casting] = {spr_necromancer_cast, spr_necromancer_cast34};
    looks[falling] = {spr_necromancer_fall, spr_necromancer_fall};
    looks[lying] = {spr_necromancer_lie, spr_necromancer_lie};
    elite_create();
    if (elite_type == elite::spike || elite_type == elite::spike2)
        if (auto* ring = static_cast<elite_spike_control*>(spike_control.get())) {
            ring->spike_sprite_n = 1;
            ring->on_user(elite_spike_control::apply_sprite_set_op);
        }
    // cast() creates whatever these two hold, so the blood elite needs no case of its own there.
    if (elite_type == elite::blood) {
        summon1 = rt::Class::of<elite_blood_summon>();
        summon2 = rt::Class::of<elite_blood_summon2>();
    }
}

void necromancer::count()
{
    // Taken on each step the hit flag is up: between 80 / 6 and 80 / 3, about 13 to 27. The lower
    // accel_cd falls, the faster the dash in hover().
    if (hit) accel_cd = std::max(0.0, accel_cd - 80.0 / rt::irandom_range(3, 6));
    if (rt::Instance* h = combat::hero()) {
        const double d = rt::point_direction(x, y, h->x, h->y);
        // Within 30 degrees of straight above or below him it shows the front view. A state
        // without a sprite in looks keeps the last one.
        const bool front_on = (d > 60 && d < 120) || (d > 240 && d < 300);
        if (state >= 0 && state < static_cast<int>(looks.size()))
            if (rt::Sprite s = looks[static_cast<std::size_t>(state)][front_on ? front : three_quarter]) sprite = s;
        xscale = x > h->x ? -1 : 1; // it always faces him
    }
    attack_cd = std::min(attack_cd + 1 + 60 * hit, attack_cd_max);
    accel_cd = std::min(accel_cd + 1, accel_cd_max);
}

void necromancer::act()
{
    switch (state) {
    case hovering:
        if (hover()) {
            enemy_image_index_cycle(40);
            summon_check();
        }
        break;
    case casting:
        cast();
        // The drift runs after the cast, so a hit that brings it down has the last word on the
        // state.
        hover();
        break;
    case falling: fall(); break;
    case lying: lie(); break;
    case rising: rise(); break;
    default: break;
    }
}

bool necromancer::hover()
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    // At full health the factor is 1; at 4 of 6 hit points it is 2, or 0.4 pixels a step. The
    // inner min keeps hp above hp_max from slowing it.
    double m = 1 + (hp_max - std::min(hp, hp_max)) / 2;
    if (state == casting) m /= 2;
    // This replaces the factor above, even while casting. With accel_cd at 40 of 80 it gives 6, or
    // 1.2 pixels a step, and fades as accel_cd refills.
    if (accel_cd < accel_cd_max) m = 12 * (accel_cd_max - accel_cd) / accel_cd_max; // the dash after a hit
    float_x += x_dir * x_speed * m;
    const double dx = std::abs(x - h->x);
    if (rt::collision_rectangle<wall>(x, y, x + 20 * x_dir, y + 1)) {
        x_dir = -x_dir;
        accel_cd = accel_cd_max;
    } else if (dx > 300 && rt::sign(x - h->x) == x_dir && rt::irandom(60) == 60) {
        x_dir = -x_dir;
    } else if (dx < 100 && rt::irandom(120) == 120) {
        x_dir = -x_dir;
    }
    const double climb = y_speed_max / 10;
    // Keeps a band above the hero: with him at y 200 it climbs from 188 or lower, and sinks from
    // above 158 if he is over 120 pixels aside. Otherwise it waits out y_float_cd and drifts back
    // to ystart.
    if (h->y - 12 <= y && !combat::wall_meets(*this, x, y - 1)) {
        y_float_cd = 30;
        float_y -= climb;
    } else if (dx > 120 && y < h->y - 42 && !combat::wall_meets(*this, x, y + 1)) {
        y_float_cd = 30;
        float_y += climb;
    } else if (y != ystart && !combat::wall_meets(*this, x, y + rt::sign(ystart - y))) {
        if (y_float_cd == 0)
            float_y += climb * rt::sign(ystart - float_y);
        else
            y_float_cd -= 1;
    }
    x = rt::round(float_x);
    y = rt::round(float_y);
    if (hit && hp <= hp_threshold) {
        enter(falling);
        return false;
    }
    return state == hovering;
}

void necromancer::summon_check()
{
    rt::Instance* h = combat::hero();
    if (attack_cd < attack_cd_max || !h) return;
    const rt::Box hb = h->box();
    const double side = rt::choose({-1.0, 1.0});
    // A grounded hero gets a walker two times in three; in the air he gets a flyer. If the spot
    // fails, attack_cd stays full and the next step rolls again.
    if (rt::irandom(2) > 0 && combat::facts(*h).grounded > 0) {
        const double sx = h->x + side * rt::irandom_range(60, 120);
        if ((combat::wall_at(sx, hb.bottom) || combat::platform_at(sx, hb.bottom)) &&
            !rt::collision_rectangle<wall>(sx - 8, hb.top, sx + 8, hb.bottom - 1)) {
            attack_x = sx, attack_y = h->y;
            attack_summon = walker;
            enter(casting);
        }
        return;
    }
    const double sx = h->x + side * rt::irandom_range(54, 90), sy = h->y - rt::irandom_range(42, 60);
    if (!combat::wall_on_line(sx, sy, h->x, h->y) && !rt::collision_rectangle<wall>(sx - 6, sy - 6, sx + 5, sy + 5)) {
        attack_x = sx, attack_y = sy;
        attack_summon = flyer;
        enter(casting);
    }
}

void necromancer::cast()
{
    // The cast sprite needs at least eight frames: at 4 steps each, fewer would make length less
    // than 28 and end the cast before anything is made.
    constexpr int call = 28;
    const int length = (frame_count() - 1) * attack_speed;
    enemy_image_index(0, length, 0, frame_count() - 1);
    if (state_counter == call) {
        const bool walking = attack_summon == walker;
        rt::play_sound_on(monster_emitter, walking ? snd_monster_voice_1 : snd_monster_voice_2);
        if (rt::Class c = walking ? summon1 : summon2) c.create(attack_x, attack_y, monster_effects_layer);
    }
    if (state_counter >= length) {
        enter(hovering);
        attack_cd = rt::irandom(attack_cd_max / 2);
    }
}

bool necromancer::on_floor() const
{
    return combat::wall_meets(*this, x, y + 1) || combat::platform_at(x, box().bottom) ||
           box().bottom >= rt::world().room_height();
}

void necromancer::fall()
{
    if (y_speed < y_speed_max) y_speed += 0.2;
    // The push fades out over 20 steps; at step 10 it is 5 * 0.2, one pixel.
    if (state_counter < 20 && !combat::wall_meets(*this, x - 2 * facing(), y))
        float_x -= facing() * rt::div(20 - state_counter, 2) * 0.2; // knocked away from the hero
    const rt::Box b = box();
    // Over a pit it comes to rest at the bottom of the room rather than fall for ever.
    const bool floor = combat::wall_meets(*this, x, rt::round(float_y + y_speed)) ||
                       rt::collision_line<platform>(x, b.bottom, x, b.bottom + 3) ||
                       b.bottom + y_speed >= rt::world().room_height();
    if (!floor) {
        float_y += y_speed;
    } else {
        if (b.bottom > rt::world().room_height()) y -= b.bottom - rt::world().room_height();
        float_y = y;
        y_speed = 0;
        float_ = false;
        enter(lying);
        return;
    }
    x = rt::round(float_x);
    y = rt::round(float_y);
    if (hp > hp_threshold) enter(rising);
}

void necromancer::lie()
{
    enemy_image_index_cycle(60);
    // The fall can stop a few pixels above a floor, so the body is let down one pixel at a time.
    for (int i = 0; i < settle_limit && !on_floor(); ++i) y += 1;
    float_y = y;
    if (state_counter == heal_timer) {
        if (auto* m = rt::create<monster_heal>(x, y, monster_effects_layer)) {
            m->target = this;
            m->heal_amount = 5;
        }
        state_counter = 0;
    }
    if (hp > hp_threshold) {
        float_ = true;
        enter(rising);
    }
}

void necromancer::rise()
{
    // It first works its way up out of any wall, since the test below would otherwise end the rise
    // at once. A rise begun in mid-air still has downward speed and brakes by 0.2 a step before it
    // climbs.
    for (int i = 0; i < settle_limit && combat::wall_meets(*this, x, y); ++i) y -= 1;
    if (y_speed > -1) y_speed -= 0.2;
    if (!combat::wall_meets(*this, x, rt::round(y + y_speed)) && y + y_speed > ystart && state_counter < 60) {
        float_y += y_speed;
        y = rt::round(float_y);
    } else {
        y_speed = 0;
        float_y = y;
        enter(hovering);
    }
}
