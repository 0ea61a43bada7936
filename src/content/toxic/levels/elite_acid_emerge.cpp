/*
 * Stages a spawn as a chain of timers: splashes repeat on their own while bubbles go up one by
 * one, and the last bubble stops the splashes and arms the wake-up, which in turn arms the
 * removal. The control gives a bubble its resting place right after making it, and the bubble
 * steers there on its own timers. The control keeps references to its bubbles because it both
 * draws them and destroys them at the end.
 */
#include "content/toxic/levels/elite_acid_emerge.hpp"

#include "combat/spawning.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <numbers>

MK_CLASS(elite_acid_emerge_particle, rt::Instance)
MK_CLASS(elite_acid_emerge_control, rt::Instance)

namespace {
constexpr double rise_speed = 1.5, gather_speed = 1, rest_distance = 1.5;
} // namespace

// ---- A bubble

elite_acid_emerge_particle::elite_acid_emerge_particle() { sprite = spr_elite_acid_emerge_bubble; }

void elite_acid_emerge_particle::on_create()
{
    // A default only: the control overwrites it long before `head_in` fires, 18 steps on at the
    // earliest.
    x_dest = x, y_dest = y;
    motion_set(90, rise_speed);
    timers[head_in] = 18 + rt::irandom(12);
}

void elite_acid_emerge_particle::on_timer(int n)
{
    if (n == head_in) {
        motion_set(rt::point_direction(x, y, x_dest, y_dest), gather_speed);
        timers[settle] = 10;
    } else if (n == settle) {
        // At 1 px a step the bubble cannot jump over a circle of radius 1.5, so checking each step
        // is enough to catch it and snap it into place.
        if (rt::point_distance(x, y, x_dest, y_dest) < rest_distance) {
            motion_set(0, 0);
            x = x_dest, y = y_dest;
        } else {
            timers[settle] = 1;
        }
    }
}

// ---- The control

elite_acid_emerge_control::elite_acid_emerge_control() { sprite = spr_elite_acid_emerge_bubble; }

void elite_acid_emerge_control::on_create()
{
    acid_y = y + 112;
    timers[splash] = 1;
    timers[bubble] = first_bubble;
}

void elite_acid_emerge_control::delay(int n)
{
    // Call this after `on_create` has armed both timers. The wake-up and removal need no shift, as
    // they are counted from the last bubble.
    timers[splash] += n;
    timers[bubble] += n;
}

void elite_acid_emerge_control::on_timer(int n)
{
    switch (n) {
    case splash: throw_splash(); break;
    case bubble: send_bubble(); break;
    case wake: {
        const rt::Box b = box();
        if (auto* marker = rt::collision_rectangle<monster_appear>(b.left, b.top, b.right - 1, b.bottom - 1))
            marker->timers[monster_appear::wake] = 1;
        timers[done] = gone_after;
        break;
    }
    case done:
        for (auto& b : bubble_list) b.destroy();
        destroy();
        break;
    }
}

void elite_acid_emerge_control::throw_splash()
{
    const double at = rt::irandom_range(x - acid_range, x + acid_range);
    // A splash is still playing at this point, so try another one five steps later.
    if (rt::world().collision_point(rt::Class::of<toxic_acid_splash2>(), at, acid_y)) {
        timers[splash] = 5;
        return;
    }
    rt::play_sound_at(snd_water_steer1, at, acid_y, {120, 450, 1},
                      {.priority = 30, .pitch = rt::random_range(0.8, 1.2)});
    rt::Class::of<toxic_acid_splash2>().create_at_depth(at, acid_y, splash_depth);
    timers[splash] = 15 + rt::irandom(15);
}

void elite_acid_emerge_control::send_bubble()
{
    const double at = rt::irandom_range(x - acid_range, x + acid_range);
    auto* b = static_cast<elite_acid_emerge_particle*>(
        rt::Class::of<elite_acid_emerge_particle>().create_at_depth(at, acid_y, bubble_depth));
    if (b) {
        // The rings touch without overlapping: the first spans radius 1 to 3, the second 3 to 5,
        // the seventh 13 to 15.
        const double r = rt::random_range(bubble_range - 2, bubble_range);
        const double a = rt::irandom(359) * std::numbers::pi / 180;
        b->x_dest = x + r * std::cos(a);
        b->y_dest = y - r * std::sin(a);
        bubble_list.emplace_back(b);
    }
    // Counted even when no bubble could be made, so the sequence always reaches the wake-up. The
    // rings hold 6, 8, 10 and so on up to 18 bubbles, 84 in all.
    if (++bubbles == bubbles_max) {
        if (++step == steps) {
            timers[wake] = wake_after;
            timers[splash].cancel();
            return;
        }
        bubbles = 0;
        bubble_range += bubble_range_step;
        bubbles_max += 2;
        if (bubble_delay > 1) --bubble_delay;
    }
    timers[bubble] = bubble_delay + rt::irandom(bubble_delay);
}

// Every rim under every core, so that touching bubbles flow into one blob.
void elite_acid_emerge_control::on_draw()
{
    for (int image : {1, 0})
        for (auto& r : bubble_list)
            if (const auto* b = r.get()) rt::draw_sprite(spr_elite_acid_emerge_bubble, image, b->x, b->y);
}
