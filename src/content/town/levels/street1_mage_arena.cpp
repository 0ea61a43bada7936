/*
 * Runs the mage yard's fight as timed waves that wait for the screen to thin out or empty before
 * going on. The mages wave repeats until its count is spent, then band, band_clear, heretics and
 * cleared follow in turn, while cheshire runs beside them and sets no next wave. At the end
 * cleared removes the rubble laid by on_trigger, widens the views and runs the ending.
 */
#include "content/town/levels/street1_mage_arena.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/heretic/heretic.hpp"
#include "rooms/room_street1.hpp"
#include "runtime/random.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"
#include "world/terrain_blocks.hpp"

MK_CLASS(street1_mage_arena, level_event)

namespace {
const rt::Music msc_action_general1{"msc_action_general1"};
const rt::Music msc_explore_open4{"msc_explore_open4"};
constexpr double near_gate = -128, far_gate = 240, rubble_dx = -176, view_l_dx = -112;

/// A whole random number from a to b.
double between(double a, double b) { return a + level_event::rnd(b - a); }
} // namespace

street1_mage_arena::street1_mage_arena()
{
    // The music stops as he steps in and the fight's track starts a second and a half later.
    opening = {.shut_l = BarrierAt::gate(near_gate),
               .music = {msc_action_general1, 1, 95, 0},
               .first_wave = mages,
               .first_delay = 155};
    // The far side first, with the explore music fading; the near side and the view behind two seconds later.
    ending = {.view = ViewTo::restore,
              .open_r = BarrierAt::gate(far_gate),
              .music = {msc_explore_open4, 1, 30, 1},
              .fade_first = true,
              .halves = {.wave = open_behind, .delay = 120, .first_side = right}};
}

void street1_mage_arena::on_create()
{
    // x_mid is inherited, and the base's on_create runs before it is read. The view's left edge is
    // kept as an offset from x_mid, though view_l_dx counts from x.
    level_event::on_create();
    x_left = x_mid - 150;
    x_right = x_mid + 150;
    opening.view_l = x + view_l_dx - x_mid;
}

void street1_mage_arena::on_trigger(player&)
{
    wall = world::lay<wall_unstable>(x + rubble_dx, y, 5, 5, rt::find_layer("Walls"));
}

// With x_mid 1000 the yard is 850 to 1150: a hero at 900 is short of 930, so the mage lands
// between 964 and 1150. From 930 to 1070 a coin decides, and the 80 px range, wider than the 64 px
// gap, leaves room on either side.
double street1_mage_arena::mage_x(double hero_x) const
{
    const bool left_end = hero_x<x_left + player_x_range, right_end = hero_x> x_right - player_x_range;
    const bool go_right = left_end || (!right_end && rnd(1) == 0);
    return go_right ? between(hero_x + 64, x_right) : between(x_left, hero_x - 64);
}

void street1_mage_arena::on_wave(int n)
{
    namespace area = rooms::room_street1;
    const player* hero = the_hero();
    const double hx = hero ? hero->x : x_mid;
    switch (Wave(n)) {
    case mages: {
        const int on_screen = objects_on_screen<monster>();
        if (!wait_until(on_screen < 4)) return;
        summon<cultist_mage_appear0>(mage_x(hx), floor(), 5);
        --mages_left;
        // on_screen was counted before this summon and is at most 3, so the next mage comes 80 to
        // 125 steps on.
        if (mages_left > 0)
            again(80 + 15 * on_screen);
        else
            then(band, 300);
        // Tested on the mages left, so a cheshire follows the 3rd, 8th and 13th, at 10, 5 and 0.
        // Its wave is pending together with the one set just above.
        if (mages_left % 5 == 0) then(cheshire, 120);
        break;
    }
    case cheshire: summon(rt::Class::of<cheshire_appear0>(), hx < x_mid ? x_mid + 80 : x_mid - 80, y, 5); break;
    case band: {
        if (!wait_until(objects_on_screen<monster>() < 2)) return;
        // The band takes the half away from the hero: cultists about 32 and 64 px from the middle,
        // mages about 96 and 128.
        const double side = hx > x_mid ? -1 : 1;
        for (int i = 1; i <= 4; ++i) {
            const double bx = x_mid + side * (32 * i + between(-10, 10));
            const int delay = 5 + 15 * i + static_cast<int>(rnd(30 + 15 * i));
            if (i <= 2)
                summon<cultist2_appear0>(bx, floor(), delay);
            else
                summon<cultist_mage_appear0>(bx, floor(), delay);
        }
        then(band_clear, 120);
        break;
    }
    case band_clear:
        if (!wait_until(objects_on_screen<monster>() == 0)) return;
        then(heretics, 90);
        break;
    case heretics:
        if (!wait_until(objects_on_screen<monster>() == 0)) return;
        // The delay is 5 steps for the first heretic and 65 for the second, as the count goes from
        // 2 to 1.
        summon(rt::Class::of<heretic_appear0>(), x_mid, y, 125 - 60 * heretics_left);
        if (--heretics_left > 0) {
            again(150);
            break;
        }
        for (int i = 0; i <= 5; ++i)
            summon<cultist1_appear0>(x_left + 60 * i + between(-8, 8), floor(),
                                     5 + 15 * i + static_cast<int>(rnd(30 + 15 * i)));
        then(cleared, 600);
        break;
    case cleared:
        if (!wait_until(objects_on_screen<monster>() == 0, 60)) return;
        wall.destroy();
        // The far gate gives onto the rest of the yard: the view, the cellar door's and the loft zone's go with it.
        view_r_temp = area::mage_yard_open.r;
        if (exit_door* d = door_named("street1_door8_1")) d->camera_view_r = area::mage_yard_open.r;
        if (camera_change* zone = static_cast<camera_change*>(rt::Class::find("street1_camera_change5").first()))
            zone->right_side = area::mage_yard_open.r;
        end();
        break;
    // open_behind lands here: the ending's halves name it, and it has no step of its own.
    default: break;
    }
}
