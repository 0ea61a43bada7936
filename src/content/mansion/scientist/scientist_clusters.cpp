// The rising cluster and what it becomes: four bombs that slide over their columns, flash, fall and burst into
// tall columns of harm, left cluster first and right cluster 40 steps later.
#include "combat/hazards.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>

// A cluster rises to a fixed height in the view and splits into bombs; a bomb slides to its column
// and drops on its own timers, and where it meets a wall it leaves an explosion. Each stage
// creates the next and then destroys itself. split() must give a bomb its column and first timer
// right after creating it, since on_create sets neither. The explosion's harm is done by a
// separate hitbox with its own lifetime.
MK_CLASS(scientist_cluster, rt::Instance)
MK_CLASS(scientist_cluster_bomb, rt::Instance)
MK_CLASS(scientist_cluster_explosion, rt::Instance)

namespace {
constexpr int grow_every = 15;
constexpr double split_height = 40;
constexpr rt::Falloff blast_falloff{120, 400, 1};
} // namespace

// ---- Cluster

scientist_cluster::scientist_cluster()
{
    sprite = spr_scientist_cluster;
    image_speed = 0;
}

void scientist_cluster::on_create()
{
    v_speed = -1.5;
    frame_speed = 4;
    step_count = 0;
    first_delay = 20, delay_step = 10;
    xscale = yscale = 0.6;
    float_y = y;
    timers[grow] = grow_every;
}

void scientist_cluster::on_step()
{
    if (g::monster_pause) return;
    step_count += 1;
    image = step_count / frame_speed;
    // The height is kept unrounded in float_y: y is rounded every step, so adding -1.5 to y itself
    // would lose the half pixels.
    float_y += v_speed;
    y = rt::round(float_y);
    const double top = rt::view().y + split_height;
    if (y <= top) {
        // The last rise can overshoot; clamping lets all four bombs start exactly 40 px below the
        // top of the view.
        y = float_y = top;
        split();
    }
}

void scientist_cluster::on_timer(int n)
{
    if (n == grow) mansion::swell(*this, grow, grow_every);
}

void scientist_cluster::split()
{
    // cluster_n may run past the 12 rows: 13 wraps to row 1, columns 10, 9, 8, 7. The row count is
    // even, so wrapping keeps the left/right parity used below.
    const int row = rt::wrap(cluster_n, static_cast<int>(mansion::cluster_pos.size()));
    // The right cluster of a pattern waits 40 steps more, so that its bombs follow the left one's.
    int delay = first_delay + (cluster_n % 2 == 0 ? 0 : 40);
    if (rt::is_playing(snd_scientist_combine)) rt::stop(snd_scientist_combine);
    rt::play_sound(snd_scientist_orb_divide, {.priority = 30});
    for (int i = 0; i < 4; ++i) {
        if (auto* b = rt::create<scientist_cluster_bomb>(x, y, layer())) {
            b->x_pos = mansion::cluster_pos[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
            b->timers[scientist_cluster_bomb::flash] = delay;
        }
        // Advances even if a bomb could not be created, so the others keep their turns: flashes at
        // 20, 30, 40, 50 for a left cluster, 60 to 90 for a right one.
        delay += delay_step;
    }
    destroy();
}

// ---- Bomb

scientist_cluster_bomb::scientist_cluster_bomb()
{
    sprite = spr_scientist_cluster_bomb;
    image_speed = 0;
}

void scientist_cluster_bomb::setup(rt::ClassSetup& c) { c.collides<&scientist_cluster_bomb::touch_wall>(); }

void scientist_cluster_bomb::on_create()
{
    falling = false;
    fall = 0;
    image = 0;
}

void scientist_cluster_bomb::on_step()
{
    if (g::monster_pause) return;
    const double target = mansion::cluster_column_x(x_pos);
    if (x != target) {
        // Covers 15% of the remaining distance, but at least 1 px and never past the target: 100
        // px away it moves 15, 3 px away it moves 1. The last clamp lands it exactly on a
        // fractional target, which the x != target test relies on.
        double d = rt::round(0.15 * (target - x));
        if (std::abs(d) < 1) d = rt::sign(target - x);
        if (std::abs(d) > std::abs(target - x)) d = target - x;
        x += d;
    }
    if (falling) {
        fall = std::min(fall + 0.2, 4.0);
        y += fall;
    }
}

void scientist_cluster_bomb::on_timer(int n)
{
    if (g::monster_pause) {
        // A timer that runs out during a pause is set again for the next step; otherwise its phase
        // would be lost and the bomb would hang there.
        timers[n] = 1;
        return;
    }
    switch (n) {
    case flash:
        image = 1;
        // Each phase arms the next, so a bomb falls 34 steps after its flash: the first left one
        // at step 54.
        timers[unflash] = 10;
        break;
    case unflash:
        image = 0;
        timers[drop] = 24;
        break;
    case drop:
        falling = true;
        // Removes a bomb that has met no wall 300 steps after it began to fall.
        timers[expire] = 300;
        break;
    case expire: destroy(); break;
    default: break;
    }
}

void scientist_cluster_bomb::touch_wall(wall& w)
{
    // The bomb may touch several walls in one step; only the first contact may leave an explosion.
    if (!exists()) return;
    rt::create<scientist_cluster_explosion>(x, w.y, layer());
    destroy();
}

// ---- Explosion

scientist_cluster_explosion::scientist_cluster_explosion()
{
    sprite = spr_scientist_cluster_explosion;
    image_speed = 0;
}

void scientist_cluster_explosion::on_create()
{
    step_count = 0;
    frame_speed = 3;
    rt::play_sound_at(snd_master_explosion, x, y, blast_falloff, {.priority = 30});
    mansion::burst_once(fx::rectangle(x - 8, y - 1, x + 8, y), pt::cluster_grey_burst, 50);
}

void scientist_cluster_explosion::on_step()
{
    if (g::monster_pause) return;
    step_count += 1;
    image = step_count / frame_speed;
    constexpr int blast_at = 4, blast_steps = 9; // the blast's column hurts from its fourth step, for nine
    // Tested for equality so that the hitbox is made just once.
    if (step_count == blast_at)
        if (auto* h = rt::create<monster_hitbox>(x - 12, y - 96, layer())) {
            h->xscale = 1.5;
            h->yscale = 6;
            h->timers[0] = blast_steps;
        }
    if (image >= frame_count()) destroy();
}
