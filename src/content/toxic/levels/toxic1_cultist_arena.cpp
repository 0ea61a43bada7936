/*
 * Runs the loft's fight as a chain of waves, in which on_wave() summons one group and then() books
 * what follows. Several waves first count the breakables in an area and return before summoning
 * while too many are left, so wait_until() paces the fight by kills as well as by time. The
 * wyverns are booked twice beside the main chain and book nothing but their own repeats. The last
 * count of zero leads to end(), which opens the doors set up in the constructor.
 */
#include "content/toxic/levels/toxic1_cultist_arena.hpp"

#include "combat/breakable.hpp"
#include "combat/elite_markers.hpp"
#include "combat/player.hpp"
#include "content/toxic/bg_hanger.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/viper/viper.hpp"
#include "runtime/random.hpp"

MK_CLASS(toxic1_cultist_arena, level_event)

namespace {
const rt::Music msc_action_general6{"msc_action_general6"};
const rt::Music msc_explore_open2{"msc_explore_open2"};
} // namespace

toxic1_cultist_arena::toxic1_cultist_arena()
{
    opening = {.music = {msc_action_general6, 1, 90, 0.25}, .first_wave = cultists, .first_delay = 75};
    // The doors down open a second apart, the music falling quiet with the first and changing with the second.
    ending = {.open_l = BarrierAt::door("toxic1_door4_1"),
              .open_r = BarrierAt::door("toxic1_door5_1"),
              .music = {msc_explore_open2, 1, 60, 2},
              .fade_first = true,
              .halves = {.wave = second_door, .delay = 60}};
}

void toxic1_cultist_arena::on_create()
{
    level_event::on_create();
    x_mid = x + 24;
}

// The loft's hanger holds its bones back until its counter has climbed again.
void toxic1_cultist_arena::on_trigger(player&)
{
    if (auto* hanger = found<bg_hanger>(hanger_dx)) hanger->attack_cd = 60;
}

int toxic1_cultist_arena::in_bounds()
{
    return objects_in_area<breakable>(g::view_l, g::view_top, g::view_r, g::view_bot);
}

double toxic1_cultist_arena::jitter() const { return rt::irandom_range(-random_x, random_x); }

void toxic1_cultist_arena::on_wave(int n)
{
    const rt::Class viper = rt::Class::of<viper_appear0>();
    switch (Wave(n)) {
    case cultists: {
        const rt::Box b = box();
        // This count takes its height from the trigger's own box, where the later waves use the
        // whole view.
        if (!wait_until(objects_in_area<breakable>(g::view_l, b.top, g::view_r, b.bottom) == 0)) return;
        for (int i = 0; i < 8; ++i) {
            const double at = x_mid + rt::irandom_range(-192, 192) + jitter();
            // The bookings are 75 steps apart with up to 45 of chance on top, so i = 7 comes at
            // 530 to 575 and the order of arrival holds.
            summon<cultist1_appear0>(at, floor(), 5 + 75 * i + rt::irandom(45), rt::choose({-1, 1}));
            if (i == 1 || i == 5) summon<cultist2_appear0>(at, floor(), 5 + 120 * i, rt::choose({-1, 1}));
        }
        then(wyverns, 240);
        then(vipers, 720);
        break;
    }
    case wyverns:
        for (int i = 0; i < 2; ++i) {
            const double at = x_mid + (i == 0 ? 120 : -120) + rt::irandom_range(-24, 24);
            summon<wyvern_appear0>(at, above(5) - rt::irandom(24), (i == 0 ? 5 : 50) + rt::irandom(60));
        }
        // Both bookings of this wave draw on the same count, which is not refilled here: with 1
        // left, the first visit repeats once and the later one does not.
        if (waves > 0) {
            --waves;
            again(300);
        }
        break;
    case vipers: {
        // One straggler is allowed, so the next group can overlap the last of the one before.
        if (!wait_until(in_bounds() <= 1)) return;
        const double dx[] = {192, -192, 152, -152};
        for (int i = 0; i < 4; ++i) summon_on(viper, x_mid + dx[i] + jitter(), floor(), 5 + 45 * i, dx[i] > 0 ? -1 : 1);
        then(vipers_and_guards, 240);
        break;
    }
    case vipers_and_guards: {
        if (!wait_until(in_bounds() <= 1)) return;
        summon_on(viper, x_mid + 128 + jitter(), floor(), 5);
        summon<cultist4_appear0>(x_mid - 92 + jitter(), floor(), 35);
        summon<cultist4_appear0>(x_mid + 104 + jitter(), floor() - shelf, 65);
        summon_on(viper, x_mid - 48 + jitter(), floor() - shelf, 95);
        then(wyverns, 360);
        then(lull, 900);
        break;
    }
    case lull:
        if (!wait_until(in_bounds() == 0)) return;
        then(phantoms, 90);
        break;
    case phantoms: {
        // The first on the hero's side; a hero on the middle counts as right of it.
        const player* hero = the_hero();
        // With x_mid at 1000 and the hero at 900, s is -1: the first viper comes at 840 and the
        // second at 1160. No hero counts as right of the middle too.
        const int s = hero && hero->x < x_mid ? -1 : 1;
        for (int i = 0; i < 2; ++i)
            if (rt::Instance* m = summon_on(viper, x_mid + 160 * (i == 0 ? s : -s), floor(), i == 0 ? 5 : 125))
                rt::create<trigger_elite_phantom>(m->x, m->y, m->layer());
        // Longer than the second viper's delay of 125, so the count of zero is not taken before
        // both have been due.
        then(cleared, 300);
        break;
    }
    case cleared:
        if (!wait_until(in_bounds() == 0)) return;
        then(first_door, 90);
        break;
    case first_door: end(); break;
    case second_door: break; // the ending's second half
    }
}
