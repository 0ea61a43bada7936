/*
 * Adds a leap to the shared walk and handles the door marker the big cultist can arrive through.
 * count() fills attack_cd, decide() tries leap_check() after the shared checks, and a passed check
 * fixes direction, landing height and stride before act_other() runs leap() step by step. The end
 * of the leap sets the wait for the next one. The marker splinters the door when it wakes, and on
 * its destruction activates the door and starts its cultist turning.
 */
#include "monsters/cultist/cultist3.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

#include <cmath>

MK_CLASS(cultist3, cultist)
MK_CLASS(cultist3_appear0, monster_appear)
MK_CLASS(cultist3_appear1, monster_appear)
MK_CLASS(cultist3_corpse, human_corpse_big)

namespace {
const rt::Sprite spr_cultist3_walk{"spr_cultist3_walk"}, spr_cultist3_walk_w{"spr_cultist3_walk_w"};
const rt::Sprite spr_cultist3_attack{"spr_cultist3_attack"}, spr_cultist3_attack_w{"spr_cultist3_attack_w"};
const rt::Sprite spr_cultist3_leap{"spr_cultist3_leap"}, spr_cultist3_leap_w{"spr_cultist3_leap_w"};
const rt::Sprite spr_cultist3_climb_up{"spr_cultist3_climb_up"}, spr_cultist3_climb_up_w{"spr_cultist3_climb_up_w"};
const rt::Sprite spr_cultist3_climb_down{"spr_cultist3_climb_down"};
const rt::Sprite spr_cultist3_climb_down_w{"spr_cultist3_climb_down_w"};
const rt::Sprite spr_cultist3_worship{"spr_cultist3_worship"}, spr_cultist3_worship_w{"spr_cultist3_worship_w"};
const rt::Sprite spr_cultist3_corpse02{"spr_cultist3_corpse02"};
const rt::Sprite spr_cultist3_door{"spr_cultist3_door"};
const rt::Sprite spr_appear_palette_door{"spr_appear_palette"};
} // namespace

cultist3::cultist3() { sprite = spr_cultist3_walk; }
cultist3_corpse::cultist3_corpse() { sprite = spr_cultist3_corpse02; }

void cultist3::on_create()
{
    cultist::on_create();
    hp_max = hp = 4;
    corpse = rt::Class::of<cultist3_corpse>();
    corpse_palette = 0;
    x_speed = 0.25;
    turning_rate = 12;
    attack_cd_max = 480;
    // The count starts between 240 and 480, so a plain one may leap at once or wait up to 240
    // counts; hits shorten that.
    attack_cd = 240 + rt::irandom(240);
    attack_dir = leap_level;
    attack_jump_speed = 20;
    attack_jump_distance = 0;
    jump_start = feet();
    sprite_array = {{spr_cultist3_worship, spr_cultist3_worship_w},
                    {spr_cultist3_walk, spr_cultist3_walk_w},
                    {spr_cultist3_climb_down, spr_cultist3_climb_down_w},
                    {spr_cultist3_climb_up, spr_cultist3_climb_up_w},
                    {spr_cultist3_climb_down, spr_cultist3_climb_down_w},
                    {spr_cultist3_attack, spr_cultist3_attack_w},
                    {spr_cultist3_leap, spr_cultist3_leap_w}};
    elite_create(); // an elite's halved limit lies below the count already set: its leap is ready at once
}

// From 240, eight steps with hit set are enough to reach 480. The last addition may overshoot the
// limit, which the >= in leap_check() allows for.
void cultist3::count()
{
    cultist::count();
    // Being hit brings the leap closer.
    if (attack_cd < attack_cd_max) attack_cd += hit ? 31 : 1;
}

const cultist_traits& cultist3::traits() const
{
    static const cultist_traits t{.walk_period = 80,
                                  .touch_count = 32,
                                  .worship_odds = 26,
                                  .band_above = 16,
                                  .band_below = 32,
                                  .ahead_min = 0,
                                  .ahead_max = 48,
                                  .attack_odds = 31};
    return t;
}

// The leap comes last because each earlier check that returns true has already changed the state,
// and a leap entered on top would replace it.
void cultist3::decide()
{
    if (touch_check() || look_for_totem() || climb_toward_hero() || turn_check(chase_cd >= chase_cd_max) ||
        attack_check())
        return;
    leap_check();
}

// Accepts a grounded hero from 64 to just under 150 px ahead, with feet at most 48 px apart in
// height. Everything the flight needs is stored here, so the hero's later moves do not bend the
// path.
bool cultist3::leap_check()
{
    if (attack_cd < attack_cd_max) return false;
    rt::Instance* h = combat::hero();
    if (!h || combat::facts(*h).grounded <= 0) return false;
    const double j = 16 * facing(), hf = h->box().bottom, ahead = facing() * (h->x - x);
    if (std::abs(feet() - hf) > 48 || ahead < 64 || ahead >= 150) return false;
    // It lands on firm ground just short of the hero, with a clear line and room for its body there.
    const double land_x = h->x - j;
    // The probe sits at the hero's feet line, 16 px before him on the cultist's side: either a
    // stable wall or a stable platform will do as footing.
    if (!rt::collision_point<wall_stable>(land_x, hf) && !rt::collision_point<platform_stable>(land_x, hf))
        return false;
    if (combat::wall_on_line(x, y, h->x, h->y) || combat::wall_meets(*this, h->x, h->y - 5)) return false;
    enter(leaping);
    // Larger y is lower, so own feet below the hero's mean a leap up.
    attack_dir = feet() > hf ? leap_up : feet() < hf ? leap_down : leap_level;
    destination = hf;
    jump_start = feet();
    // The stride is a whole number of pixels: from x 100 to a hero at 200 the gap is 84, 84 / 20
    // rounds to 4, and the flight covers 80 px.
    attack_jump_distance = rt::round((h->x - j - x) / attack_jump_speed);
    return true;
}

// Six pushes on counts 49 to 54 carry it into the slam at 55. A touch starts at 32, which leaves
// 23 steps before the hitbox.
void cultist3::attack()
{
    constexpr int sound = 1, fast = 48, push_from = 49, slam = 55, done = 73;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, snd_zombie_punch);
    enemy_image_index(0, fast, 0, 11);
    enemy_image_index(fast, 24, 12, 19);
    if (state_counter >= push_from && state_counter < slam) enemy_push_x(facing());
    if (state_counter == slam) {
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 28, monster_effects_layer)) {
            b->xscale = 3 * facing();
            b->yscale = 3;
        }
    }
    if (state_counter == done) enter(walking);
}

void cultist3::act_other()
{
    if (state == leaping) leap();
}

// Flight runs over counts 53 to 72, twenty steps, and has to match attack_jump_speed, which
// divided the distance. The upward and downward paths end 5 px above the target floor, and the
// landing step closes that gap.
void cultist3::leap()
{
    // 30 wind-up, 15 hold, 8 take-off, 20 flight, 27 landing.
    constexpr int take_off = 45, flight = 53, landing = 73, slam = 82, done = 100;
    const int c = state_counter;
    if (c == 1) rt::play_sound_on(monster_emitter, snd_zombie_punch);
    enemy_image_index(0, 30, 0, 4);
    enemy_image_index(take_off, flight - take_off, 5, 6);
    if (c >= flight && c < landing) {
        image = 7 + (c / 5) % 2;
        float_x += attack_jump_distance;
        x = rt::round(float_x);
        double dy = 0;
        switch (attack_dir) {
        // To a floor 40 px higher this gives -45 / 20, or -2.25 a step, for 45 px in all.
        case leap_up: dy = (destination - 5 - jump_start) / attack_jump_speed; break;
        case leap_level: dy = c < flight + 10 ? -1 : 1; break;
        // Five steps rise 5 px, then fifteen fall by the whole drop: for 30 px, 2 a step, a net
        // 25.
        default: dy = c < flight + 5 ? -1 : 4 * (destination - jump_start) / 60; break;
        }
        y += dy;
        float_y = y;
        // The flying body itself hurts.
        if (rt::Instance* h = combat::hero()) {
            const rt::Box hb = h->box();
            if (hb.left <= x + 4 && hb.right > x - 4 && hb.top <= y + 4 && hb.bottom > y - 4) combat::hurt_hero(*h);
        }
    }
    enemy_image_index(landing, done - landing, 9, 17);
    if (c == landing) {
        // Puts the feet exactly on the stored floor line, whatever the flight left over.
        y += destination - feet();
        float_y = y;
    }
    if (c == slam) {
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        if (auto* b = rt::create<monster_hitbox>(x + 4 * facing(), feet() - 48, monster_effects_layer)) {
            b->xscale = 3 * facing();
            b->yscale = 3;
        }
    }
    if (c == done) {
        enter(walking);
        // Restarts between 0 and half the limit: with 480, the next leap needs another 240 to 480
        // counts, fewer if it is hit.
        attack_cd = rt::irandom(static_cast<int>(attack_cd_max / 2));
    }
}

// ---- the door it breaks through

cultist3_appear1::cultist3_appear1() { sprite = spr_cultist3_door; }

void cultist3_appear1::on_create()
{
    monster_appear::on_create();
    visible = true;
    // An elite marker found under it a step later still makes it elite; a plain one keeps the door's own colours.
    if (elite_type == 0) elite_type = -1;
    spawn_speed = 45;
    appear_sound = snd_medium_impact_1;
}

// The burst belongs to the wake timer alone. The emitter is made and destroyed within this call,
// so nothing has to keep it.
void cultist3_appear1::on_timer(int n)
{
    monster_appear::on_timer(n);
    if (n != wake) return;
    const rt::Box b = box();
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    fx::burst(e, fx::rectangle(b), pt::mansion_lab_door_smash, 30);
    rt::particle_emitter_destroy(e);
}

void cultist3_appear1::on_draw()
{
    if (!visible) return;
    // Type -1 picks palette column 0, and an elite type picks the column one past its number.
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .yscale = yscale, .palette = {spr_appear_palette_door, elite_type + 1}});
}

void cultist3_appear1::on_destroy()
{
    // A missing door or cultist is no fault: a marker placed away from a door only makes its cultist.
    if (auto* door = place<exit_door>(x, y)) door->active = true;
    auto* c = place<cultist3>(x, y);
    if (!c) return;
    // A hero to the right makes the cultist start facing left, away from him, so that the turn
    // entered next brings it round. Without a hero it keeps its facing and still turns.
    if (rt::Instance* h = combat::hero(); h && x < h->x) c->xscale = -1;
    c->enter(cultist::turning);
}
