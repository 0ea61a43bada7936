/*
 * Runs the gallery fight as a chain of timed waves, each scheduling what follows it. The waking
 * host calls start_arena, which drops the shutter and schedules settle; settle locks the view and
 * sends the first parasites and hosts. Each host wave then leads to the next special wave, and
 * wyverns and spitters lead back to hosts. After the third host wave comes the clear check, then
 * the ending set up in the constructor.
 */
#include "content/toxic/levels/toxic3_intake_arena.hpp"

#include "combat/breakable.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "core/music.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/crawler/parasite.hpp"
#include "monsters/cultist/cultist_host.hpp"
#include "world/level_events.hpp"

MK_CLASS(toxic3_intake_arena, level_event)

namespace {
const rt::Music msc_action_general4{"msc_action_general4"};
const rt::Music msc_explore_dungeon2{"msc_explore_dungeon2"};
constexpr double shutter_drop = 64;
} // namespace

toxic3_intake_arena::toxic3_intake_arena()
{
    // The shutter lifts and the right bound comes back; a second later the far door opens on the new track.
    ending = {.view = ViewTo::restore,
              .glide = Glide::none,
              .open_l = BarrierAt::door("toxic3_door6_1"),
              .music = {msc_explore_dungeon2, 1, 60, 2},
              .fade_first = true,
              .halves = {.wave = open_door, .delay = 60, .first_side = right}};
}

void toxic3_intake_arena::on_create()
{
    level_event::on_create();
    x_right = x + 304;
}

void toxic3_intake_arena::start_arena()
{
    // A repeated call would close the shutter again and restart the chain in the middle of the
    // fight.
    if (active) return;
    active = true;
    then(settle, 10);
    barrier_r = find(BarrierAt::shutter(x_right - x, -96, shutter_drop));
    barrier_r.close();
    core::music_stop(0, 3);
}

int toxic3_intake_arena::breakables_in_bounds() const
{
    // Counts anything breakable inside the view bounds, not monsters alone, so the waits on this
    // number hang on where settle locked the view.
    return objects_in_area<breakable>(g::view_l, g::view_top, g::view_r, g::view_bot);
}

void toxic3_intake_arena::burst_parasites()
{
    // Four patches at once, their rising 60 steps apart in a rotated order.
    int d = static_cast<int>(rnd(3));
    // The first two patches lie on the floor at 152 either side, the other two on the line
    // above(2) at 72. If d starts at 2, they wait 125, 185, 5 and 65 steps.
    for (int i = 0; i < 4; ++i) {
        const double line = i < 2 ? floor() : above(2);
        if (auto* m = static_cast<parasite_appear0*>(summon(rt::Class::of<parasite_appear0>(), x + parasite_x[i],
                                                            standing_on(rt::Class::of<parasite_appear0>(), line),
                                                            5 + 60 * d)))
            m->auto_rise = false;
        d = (d + 1) % 4;
    }
}

void toxic3_intake_arena::host_wave_spawn()
{
    struct Spot {
        double x, line;
    };
    // Two spots on the floor, two on the line above(2) and one on above(4), paired left and right
    // of the event's x.
    const Spot spots[5] = {{x + 16 + rnd(224), floor()},
                           {x - 16 - rnd(224), floor()},
                           {x + 64 + rnd(96), above(2)},
                           {x - 64 - rnd(96), above(2)},
                           {x - 64 + rnd(128), above(4)}};
    // The highest spot is where the spitters stand: it stays empty while one lives.
    const int left_out = rt::exists<acid_spitter>() ? 4 : static_cast<int>(rnd(4));
    int d = static_cast<int>(rnd(4));
    // One spot is skipped without advancing d, so the four hosts get four different delays.
    // Starting at d = 3 they are 365, 485, 5 and 125.
    for (int i = 0; i < 5; ++i) {
        if (i == left_out) continue;
        summon<cultist_host_appear0>(spots[i].x, spots[i].line, 5 + 120 * d);
        d = (d + 1) % 5;
    }
}

void toxic3_intake_arena::on_wave(int n)
{
    const player* h = the_hero();
    const int s = h && h->x < x ? -1 : 1; // the hero's side of the event
    switch (Wave(n)) {
    case settle:
        // The host is still waking.
        if (!wait_until(!rt::exists<player_pause_marker>())) return;
        // The right bound lies 16 past the arena's edge, at x + 320; the left one is kept as it
        // is.
        lock_view(world::keep, x_right + 16, Glide::none);
        core::music_play(15, 0.25, msc_action_general4);
        then(parasites, 15);
        then(hosts, 180);
        break;
    case parasites: burst_parasites(); break;
    case hosts:
        host_wave_spawn();
        then(parasites, 240);
        // host_wave starts at 1, so the three passes schedule 3 (wyverns), 4 (spitters) and 5
        // (cleared). This ties the counter to the order of the Wave values: reordering them breaks
        // the chain.
        then(host_wave + 2, 400); // wyverns, spitters, then the clear check
        ++host_wave;
        break;
    case wyverns:
        if (!wait_until(breakables_in_bounds() <= 2)) return;
        for (int i = 0; i < 3; ++i) {
            // The first wyvern comes on the hero's side, the second opposite, the third over the
            // middle, each shifted by up to 32 either way.
            const double off = i == 0 ? s * 160 : i == 1 ? -s * 160 : 0;
            const double wx = x + off - 32 + rnd(64);
            summon(rt::Class::of<wyvern_appear0>(), wx, above(5) - rnd(24), 5 + 200 * i + static_cast<int>(rnd(60)));
        }
        then(hosts, 300);
        break;
    case spitters:
        if (!wait_until(breakables_in_bounds() <= 2)) return;
        // From the hero's side across to the other: offsets 64, 0 and -64 times s, after 120, 320
        // and 520 steps.
        for (int i = 0; i < 3; ++i) summon<acid_spitter_appear0>(x + s * 64 * (1 - i), above(4), 120 + 200 * i);
        then(parasites, 10);
        then(hosts, 360);
        break;
    case cleared:
        if (!wait_until(breakables_in_bounds() == 0)) return;
        then(reopen, 90);
        break;
    case reopen: end(); break;
    case open_door: break; // the ending's second half
    }
}
