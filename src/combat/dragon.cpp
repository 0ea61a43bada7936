/*
 * Runs the hero's pet dragon and the fireball it spits. Each step the dragon acts by its state:
 * following eases it to a point behind the hero and looks for a target, an attack plays its
 * pictures and lets the fireball go partway, and a turn leads into either. `frame` counts the
 * steps within a state, so each change of state resets it. The fireball then flies on alone; its
 * touch handlers deal the hit and set `explode`, and its own step bursts and destroys it.
 */
#include "combat/dragon.hpp"

#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(dragon, rt::Instance)
MK_CLASS(dragon_fireball, rt::Instance)

namespace {
constexpr rt::Falloff pet_falloff{120, 400, 1};

/// The point of a target's box nearest the dragon, by the octant of the direction to it.
std::pair<double, double> near_side(const rt::Instance& t, double direction)
{
    const rt::Box b = t.box();
    const double l = b.left, r = b.right - 1, top = b.top, bot = b.bottom - 1;
    // Adding 22 centres each 45 degree slice on its direction. A target at 50 degrees, up and to
    // the right, gives 72 / 45 = 1 and so its lower left corner; 350 gives 8, which falls to the
    // default together with 0.
    switch (static_cast<int>(rt::div(direction + 22, 45))) {
    case 1: return {l, bot};
    case 2: return {t.x, bot};
    case 3: return {r, bot};
    case 4: return {r, t.y};
    case 5: return {r, top};
    case 6: return {t.x, top};
    case 7: return {l, top};
    default: return {l, t.y};
    }
}
} // namespace

// ---- The dragon

dragon::dragon()
{
    sprite = spr_dragon_side;
    image_speed = 0;
}

void dragon::on_create()
{
    rt::Instance* hero = the_hero();
    my_parent = hero;
    x_buffer = hero ? hero->x : x;
    y_buffer = hero ? hero->y : y;
    float_x = x, float_y = y;
    attack_cd_max = g::character && g::character.name() == "reptile" ? 100 : 120;
    // The count runs upward and starts full, so the dragon may shoot as soon as it has a target.
    attack_cd = attack_cd_max;
    fireball_layer = rt::layer_or_create("Player_Effects", 40);
}

breakable* dragon::find_target() const
{
    const rt::View& v = rt::view();
    // A dragon floating inside a wall skips the sight test, since each line from it would begin in
    // that wall.
    const bool in_wall = place_meeting<wall>(x, y);
    breakable* best = nullptr;
    double best_distance = 0;
    rt::each<breakable>([&](breakable& b) {
        if (!(b.x > v.x - 12 && b.x < v.right() + 12 && b.y > v.y - 8 && b.y < v.bottom() + 8)) return;
        if (b.armor > 1 || (b.summoned && !b.summoned_target)) return;
        const double d = rt::point_distance(x, y, b.x, b.y);
        if (d > attack_range) return;
        if (!in_wall) {
            auto [px, py] = near_side(b, rt::point_direction(x, y, b.x, b.y));
            if (combat::wall_on_line(x, y, px, py)) return;
        }
        if (!best || d < best_distance) best = &b, best_distance = d;
    });
    return best;
}

void dragon::on_step()
{
    rt::Instance* hero = my_parent.get();
    if (g::monster_pause || !hero) return;
    frame += 1;
    switch (state) {
    case follow: follow_step(*hero); break;
    case turn_around: turn_step(); break;
    case attack: attack_step(*hero); break;
    default: break;
    }
}

void dragon::follow_step(const rt::Instance& hero)
{
    if (attack_cd >= attack_cd_max && !g::player_pause && static_cast<int>(image) == 0) {
        const rt::View& v = rt::view();
        bool any = false;
        rt::each<breakable>([&](breakable& b) {
            any = any || (b.x >= v.x - 16 && b.x <= v.right() + 16 && b.y >= v.y - 16 && b.y <= v.bottom() + 16);
        });
        breakable* target = any ? find_target() : nullptr;
        if (target) {
            attack_dir = rt::point_direction(x, y, target->x, target->y);
            attacking = true;
            state = rt::sign(target->x - x) == facing() ? attack : turn_around;
            frame = 0;
            return;
        }
        // Nothing to shoot at: the search, which visits every breakable, waits at least ten steps
        // before it is tried again.
        attack_cd -= 10;
    } else {
        attack_cd = std::min(attack_cd + 1, attack_cd_max);
    }
    sprite = std::abs(hero.x - x) < 6 ? spr_dragon_front : spr_dragon_side;
    image = frame / idle_speed;
    if (image >= frame_count()) image = frame = 0;
    xscale = x > hero.x ? -1 : 1;

    const double hero_facing = hero.xscale < 0 ? -1 : 1;
    // The buffers hold the hero's place from the step before, so the dragon trails by one step.
    // With the hero at 200 and facing right the goal is 191.
    const double goal_x = x_buffer - hero_facing * x_shift;
    if (std::abs(goal_x - x) >= 140)
        float_x = goal_x;
    else
        float_x += std::min(4.0, 0.12 * (goal_x - x));
    const double goal_y = y_buffer - y_shift;
    if (std::abs(y_buffer - y) >= 100)
        float_y = goal_y;
    else
        float_y += std::min(4.0, 0.2 * (goal_y - y));
    // The fractions live in `float_x` and `float_y`; adding to the rounded place would lose moves
    // under half a pixel, and the dragon would stop short of its goal.
    x = rt::round(float_x);
    y = rt::round(float_y);
    x_buffer = hero.x;
    y_buffer = hero.y;
}

void dragon::turn_step()
{
    sprite = spr_dragon_front;
    image = (frame / idle_speed) % std::max(1, frame_count());
    if (frame >= turn_rate && static_cast<int>(image) == 0) {
        xscale = -facing();
        frame = 0;
        state = attacking ? attack : follow;
    }
}

void dragon::attack_step(const rt::Instance& hero)
{
    sprite = spr_dragon_attack;
    image = frame / attack_speed;
    // Exact equality lets go one fireball per attack, at step 15. If an earlier one is still in
    // flight, this attack plays out without a shot.
    if (frame == 3 * attack_speed && !rt::exists<dragon_fireball>()) {
        rt::play_sound_at(snd_dragon_attack, x, y, pet_falloff);
        if (auto* f = rt::create<dragon_fireball>(x + facing() * 2, y - 3, fireball_layer))
            f->my_direction = attack_dir;
    }
    if (frame >= attack_speed * frame_count() - 1) {
        attacking = false;
        frame = 0;
        attack_cd = 0;
        const double hero_facing = hero.xscale < 0 ? -1 : 1;
        state = facing() != hero_facing ? turn_around : follow;
    }
}

// ---- Its fireball

dragon_fireball::dragon_fireball()
{
    sprite = spr_dragon_fireball;
    image_speed = 1;
}

void dragon_fireball::setup(rt::ClassSetup& c)
{
    c.collides<&dragon_fireball::touch_breakable>();
    c.collides<&dragon_fireball::touch_wall>();
}

void dragon_fireball::on_create()
{
    float_x = x, float_y = y;
    se1 = rt::particle_emitter_create(g::se_system1);
}

void dragon_fireball::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (frame >= explode_timer) explode = true;
    // Walls count only from step 18, about 70 px out at 4 px a step, so a shot spat from inside a
    // wall can get clear.
    if (frame >= ethereal_timer) ethereal = false;
    fx::burst(se1, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::serpent_fireball_particle, 1);
    float_x += my_speed * rt::dcos(my_direction);
    float_y -= my_speed * rt::dsin(my_direction);
    x = rt::round(float_x);
    y = rt::round(float_y);
    angle = my_direction;
    if (explode) {
        rt::play_sound_at(snd_dragon_breath, x, y, pet_falloff, {.pitch = rt::random_range(0.8, 1.2)});
        fx::burst(se1, fx::rectangle(x - 4, y - 4, x + 4, y + 4),
                  {{pt::serpent_explosion_particle, 3}, {pt::imp_se2, 20}});
        destroy();
    }
}

void dragon_fireball::touch_breakable(breakable& b)
{
    // Several targets may be touched before the next step carries out the explosion; testing
    // `explode` keeps the damage to the first one hit.
    if (explode || (b.summoned && !b.summoned_target)) return;
    if (b.hit) return; // a target still flashing lets the shot fly on
    b.deliver(damage, status);
    explode = true;
}

void dragon_fireball::touch_wall(wall&)
{
    if (!ethereal) explode = true;
}

void dragon_fireball::on_clean_up() { rt::particle_emitter_destroy(se1); }
