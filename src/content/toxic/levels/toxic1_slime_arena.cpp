/*
 * Runs a closed arena fight as a chain of timed waves. The stream sends batches of small slimes
 * until slimes_s runs out, next_wave then picks the next break from a table, and the break refills
 * slimes_s and hands back to the stream. With the starting values that makes ten batches, 6 + 2 +
 * 1 + 1, before the table leads to the last check and the gates. Progress hangs on in_bounds(),
 * which counts only monsters inside the camera bounds.
 */
#include "content/toxic/levels/toxic1_slime_arena.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "core/globals.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "runtime/random.hpp"
#include "world/gates.hpp"
#include "world/level_camera.hpp"

MK_CLASS(toxic1_slime_arena, level_event)

namespace {
const rt::Music msc_action_general1{"msc_action_general1"};
const rt::Music msc_explore_open2{"msc_explore_open2"};
} // namespace

toxic1_slime_arena::toxic1_slime_arena()
{
    // The back gate lifts and the view opens on its side; the front one and the other side follow.
    ending = {.view = ViewTo::door_view,
              .view_door = "toxic1_door1_2",
              .glide = Glide::full,
              .open_l = BarrierAt::gate(back_gate_dx),
              .open_r = BarrierAt::gate(front_gate_dx),
              .music = {msc_explore_open2, 0.25, 60, 2},
              .halves = {.wave = front_gate, .delay = 45}};
}

void toxic1_slime_arena::on_create()
{
    level_event::on_create();
    // Halfway between the two bounds: (-64 + 416) / 2 = 176.
    x_mid = x + 176;
    // The bounds are room coordinates and need x, so the opening is filled here; the ending holds
    // only offsets and is set in the constructor.
    opening = {.shut_l = BarrierAt::gate(back_gate_dx),
               .bound_l = x + bounds_l,
               .bound_r = x + bounds_r,
               .glide = Glide::full,
               .music = {msc_action_general1, 2, 150, 0.25},
               .first_wave = stream,
               .first_delay = 75};
}

// It starts only once the hero, coming from the left, is past its right edge.
bool toxic1_slime_arena::ready() const
{
    const player* hero = the_hero();
    return hero && hero->x > box().right;
}

int toxic1_slime_arena::in_bounds() { return objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot); }

double toxic1_slime_arena::jitter() const { return rt::irandom_range(-random_x, random_x); }

rt::Instance* toxic1_slime_arena::slime(rt::Class marker, double at, int row, int delay, bool merging,
                                        bool merging_parts)
{
    // The cast is unchecked: marker has to be a kind of slime_appear.
    auto* m = static_cast<slime_appear*>(summon_on(marker, at, row_line(row), delay));
    if (m) {
        m->auto_rise = false;
        m->merging = merging;
        m->merging_parts = merging_parts;
    }
    return m;
}

void toxic1_slime_arena::batch()
{
    const int m = in_bounds();
    const int top = spawn_small ? 5 : 3;
    spawn_small = !spawn_small;
    int p = rt::irandom(top);
    const player* hero = the_hero();
    const double hx = hero ? hero->x : x_mid;
    // Slimes rise on the hero's half once he is more than 96 px from the middle; nearer than that,
    // or without a hero, the side is drawn at random.
    const int side = hx < x_mid - 96 ? -1 : hx > x_mid + 96 ? 1 : rt::choose({-1, 1});
    for (int i = 0; i < 4; ++i) {
        double mx = x_mid + side * rt::irandom(rows[p].half_width);
        const double line = row_line(p);
        // Never on the hero: mirrored about the middle, then moved aside.
        const auto on_hero = [&] { return hero && hero->meets_rectangle(mx - 10, line, mx + 10, line); };
        if (on_hero()) mx = 2 * x_mid - mx;
        if (on_hero()) mx += rt::choose({-32, 32});
        // More monsters in view stretch the batch: with m = 2 the delays are 5, 65, 125 and 185.
        // Merging is allowed from the third stretch of the stream on.
        slime(rt::Class::of<slime_s_appear>(), mx, p, 5 + (30 + 15 * m) * i, waves >= 2);
        p += rt::choose({1, 2});
        // Wraps within rows 0 to top: with top = 3, row 3 plus 2 gives 5, then 1. A step of 1 or 2
        // never lands on the same row twice running.
        if (p > top) p -= top + 1;
    }
}

void toxic1_slime_arena::on_wave(int n)
{
    const rt::Class medium = rt::Class::of<slime_m_appear>(), spitter = rt::Class::of<acid_spitter_appear0>();
    switch (Wave(n)) {
    case stream:
        if (!wait_until(in_bounds() <= 4)) return;
        batch();
        if (--slimes_s > 0) return again(180);
        then(next_wave, 30);
        break;
    case next_wave: {
        struct Next {
            Wave wave;
            int delay;
        };
        // Indexed by waves before it is raised, so the rows must stay in the order of play; the
        // fourth entry ends the fight.
        static constexpr Next order[] = {{mediums, 120}, {spitter_trio, 120}, {mediums_five, 300}, {cleared, 120}};
        if (waves < 4) then(order[waves].wave, order[waves].delay);
        ++waves;
        break;
    }
    case mediums: {
        if (!wait_until(in_bounds() == 0)) return;
        const double dx[] = {88, -88, 48, -48};
        for (int i = 0; i < 4; ++i) slime(medium, x_mid + dx[i] + jitter(), i < 2 ? 1 : 2, 5 + 20 * i, false, false);
        then(spitter_pair, 300);
        break;
    }
    case spitter_pair:
        if (!wait_until(in_bounds() == 0)) return;
        summon_on(spitter, x_mid + 80 + jitter(), row_line(0), 5);
        summon_on(spitter, x_mid - 80 + jitter(), row_line(0), 50);
        slimes_s = 2;
        then(stream, 150);
        break;
    case spitter_trio: {
        if (!wait_until(in_bounds() == 0)) return;
        const double dx[] = {64, -64, 0};
        for (int i = 0; i < 3; ++i) summon_on(spitter, x_mid + dx[i] + jitter(), row_line(3), 5 + 45 * i);
        slimes_s = 1;
        then(stream, 360);
        break;
    }
    case mediums_five: {
        if (!wait_until(in_bounds() == 0)) return;
        struct Spot {
            double dx;
            int row;
        };
        const Spot spots[] = {{160, 0}, {-160, 0}, {48, 1}, {-48, 2}, {0, 3}};
        // The last slime has a delay of 605 steps, yet the stream is due again after 90, so the
        // break and the next batch can overlap.
        for (int i = 0; i < 5; ++i) slime(medium, x_mid + spots[i].dx + jitter(), spots[i].row, 5 + 150 * i, false);
        slimes_s = 1;
        then(stream, 90);
        break;
    }
    case cleared:
        if (!wait_until(in_bounds() == 0)) return;
        then(back_gate, 90);
        break;
    case back_gate: end(); break;
    case front_gate: break; // the ending's second half
    }
}
