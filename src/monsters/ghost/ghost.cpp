/*
 * Makes a ghost that dashes at the hero a few times, then waits out of the world and returns near
 * him. act runs hovering and dashing in turn until haunts_number is used up, then vanish parks the
 * same ghost far off and leaves a ghost_appear holding a reference to it. That point counts down,
 * moves to the hero, plays the first images and puts the parked ghost in its own place. Without
 * such a reference ghost_appear works as an ordinary spawn point.
 */
#include "monsters/ghost/ghost.hpp"

#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(ghost, spirit)
MK_CLASS(ghost_appear, spirit_spawn)

namespace {
const rt::Sprite spr_ghost_spawn{"spr_ghost_spawn"};
const rt::Sprite spr_ghost_haunt{"spr_ghost_haunt"};
constexpr int handover_count = 25; // 3 x 8 + 1: the appearing goes on from image 3
bool between(double d, double lo, double hi) { return d > lo && d < hi; }
} // namespace

ghost::ghost() { sprite = spr_ghost_spawn; }
ghost_appear::ghost_appear() { sprite = spr_ghost_spawn; }

rt::Class ghost::spawn_class() const { return rt::Class::of<ghost_appear>(); }

void ghost::on_create()
{
    monster::on_create();
    small = true;
    float_ = true;
    haunts_number = 0;
    spawn_speed = 8;
    idle_time = 40;
    haunt_speed = 0;
    haunt_speed_multiplier = 1.25;
    haunt_time = 60;
    haunt_direction = 0;
    state = appearing;
    state_counter = handover_count;
    image = 3;
}

void ghost::act()
{
    rt::Instance* h = combat::hero();
    // Touch hurts while hovering and dashing, but not while the ghost fades in or out.
    if (h && state != appearing && state != vanishing && h->meets_rectangle(x - 4, y - 4, x + 3, y + 3))
        combat::hurt_hero(*h);
    switch (state) {
    case appearing:
        visible = true;
        sprite = spr_ghost_spawn;
        image = state_counter / spawn_speed;
        if (state_counter >= spawn_speed * frame_count() - 1) {
            enter(hovering);
            haunts_number = 2 + rt::irandom(3);
            // Must follow enter, or the half-spent count would be lost.
            state_counter = idle_time / 2; // the first hover is short
        }
        break;
    case hovering: hover(); break;
    case dashing: dash(); break;
    case vanishing: vanish(); break;
    default: break;
    }
}

void ghost::hover()
{
    // Steps back through the last three images, 8 counts each; with six images that is 5, 4, 3.
    image = frame_count() - 1 - (state_counter % 24) / 8;
    rt::Instance* h = combat::hero();
    if (h && sprite == spr_ghost_haunt && ((xscale < 0 && h->x > x) || (xscale > 0 && h->x < x)))
        sprite = spr_ghost_spawn; // never shows the hero its back
    if (state_counter < idle_time) return;
    if (haunts_number > 0 && h) {
        enter(dashing);
        // The speed grows with distance but has a floor: 192 pixels away gives 1.25 * 6 = 7.5, and
        // 96 or nearer gives 3.75. As dash slows evenly to 0 over 60 steps, it covers about 29.5
        // times this, some 221 pixels from 192 away, so it carries past where the hero stood.
        haunt_speed = haunt_speed_multiplier * std::max(3.0, rt::point_distance(x, y, h->x, h->y) / 32);
        haunt_direction = rt::point_direction(x, y, h->x, h->y);
    } else {
        enter(vanishing);
    }
}

void ghost::dash()
{
    rt::Instance* h = combat::hero();
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_ghost_haunt);
    // Within 15 degrees of straight up or down the sideways sprite is not used.
    const bool upright = between(haunt_direction, 75, 105) || between(haunt_direction, 255, 285);
    sprite = upright ? spr_ghost_spawn : spr_ghost_haunt;
    if (h) xscale = h->x < x ? -1 : 1;
    // The dash fades out over its length, bending a little toward the hero on the way.
    const double speed = haunt_speed * (haunt_time - state_counter) / haunt_time;
    if (h) {
        const double d = rt::angle_difference(haunt_direction, rt::point_direction(x, y, h->x, h->y));
        // Turns by 1/32 of the error per step, so 32 degrees off bends it by one. Once the hero is
        // 90 degrees or more off the path it stops turning and flies on past him.
        if (std::abs(d) < 90) haunt_direction -= d / 32;
    }
    float_x += rt::lengthdir_x(speed, haunt_direction);
    float_y += rt::lengthdir_y(speed, haunt_direction);
    x = rt::round(float_x), y = rt::round(float_y);
    image = frame_count() - 1 - (state_counter % 12) / 4;
    if (state_counter >= haunt_time) {
        enter(hovering);
        haunts_number -= 1;
    }
}

void ghost::vanish()
{
    image = std::max(0, frame_count() - 1 - state_counter / spawn_speed);
    if (state_counter < spawn_speed * frame_count() - 1) return;
    // Gone for a while: its return point waits where it faded, and brings it back above the hero.
    state = appearing;
    // The state for the return is set now; bring_back relies on it and restores just the position,
    // visibility and sprite.
    state_counter = handover_count;
    image = 3;
    visible = false;
    // Created before the coordinates change, because the point has to stand where the ghost faded.
    if (auto* back = rt::create<ghost_appear>(x, y, layer())) back->ghost_id = this;
    // A negative x also makes spirit::on_timer leave the parked ghost alone instead of turning it
    // into a new spawn point.
    x = float_x = -1000;
    y = float_y = -1000;
    active = false;
}

// ---- ghost_appear

void ghost_appear::on_create()
{
    spirit_spawn::on_create();
    spawn_distance = 90;
    spawn_speed = 8;
    ghost_id = {};
    state_counter = 0;
    haunt_pause = 180 + rt::irandom(180);
}

void ghost_appear::on_step()
{
    if (g::monster_pause) return;
    ghost* g = ghost_id.get();
    if (!g) {
        spirit_spawn::on_step();
        return;
    }
    state_counter += 1;
    if (state_counter < haunt_pause) return;
    if (!spawning) {
        spawning = true;
        visible = true;
        rt::play_sound_at(snd_ghost_appear, x, y, {120, 400, 1}, {.priority = 10});
        // Back above the hero, wherever he is now.
        if (rt::Instance* h = combat::hero()) {
            // Angles from 20 to 160 keep it above him: 60 pixels at 90 degrees is straight
            // overhead. With no hero it reappears where it faded.
            const double r = rt::random_range(48, 80), a = rt::random_range(20, 160);
            x = std::floor(h->x + rt::lengthdir_x(r, a));
            y = std::floor(h->y + rt::lengthdir_y(r, a));
        }
    }
    image = frame / spawn_speed;
    frame += 1;
    // Reached after 3 * 8 = 24 steps, one short of the count of 25 the ghost resumes from.
    if (frame / spawn_speed >= 3) bring_back(*g);
}

void ghost_appear::bring_back(ghost& g)
{
    g.x = g.float_x = x;
    g.y = g.float_y = y;
    g.visible = true;
    g.sprite = sprite;
    destroy();
}
