/*
 * Sends in flyers one by one from a countdown, then waits for an empty view before it opens the
 * hall. The spawn wave arms itself until waves reaches 0, cleared polls the view, and open_behind
 * calls end(), whose second half follows 60 steps later as open_ahead. on_create() prepares both
 * the opening and the ending, since their shutters are placed from x_mid.
 */
#include "content/toxic/levels/toxic4_flying_arena.hpp"

#include "combat/spawning.hpp"
#include "content/toxic/levels/works_pieces.hpp"
#include "core/globals.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "runtime/random.hpp"

MK_CLASS(toxic4_flying_arena, level_event)

namespace {
constexpr double half_view = 192, shutter_drop = 64;
}

void toxic4_flying_arena::on_create()
{
    level_event::on_create();
    x_mid = x + box().width() / 2;
    wave_side = rt::irandom(1) == 0 ? -1 : 1;
    // The shutters stand by the hall's middle, which only the placed box gives.
    const double mid = x_mid - x;
    opening = {.shut_l = BarrierAt::shutter(mid - half_view, -32, shutter_drop, 1),
               .view_l = -half_view,
               .view_r = half_view,
               .first_wave = spawn,
               .first_delay = 90};
    ending = {.view = ViewTo::restore,
              .glide = Glide::none,
              .open_r = BarrierAt::shutter(mid + 176, 32, shutter_drop),
              .halves = {.wave = open_ahead, .delay = 60}};
}

void toxic4_flying_arena::on_wave(int n)
{
    switch (Wave(n)) {
    case spawn: {
        // With two about, the try is repeated after 5 steps and waves is not spent, so the delay
        // costs no flyer.
        if (toxic::crowd_in_bounds() >= 2) {
            again(5);
            return;
        }
        // The count runs down from 10, so 10 to 2 are wyverns and 1, the last, is the cacodemon.
        const rt::Class kind = waves == 1 ? rt::Class::of<cacodemon_appear0>() : rt::Class::of<wyvern_appear0>();
        // The distance from the middle runs from 40 to 104 px.
        summon(kind, x_mid + wave_side * (72 - 32 + rnd(64)), above(4) - rnd(32), 15);
        wave_side = -wave_side;
        if (--waves > 0)
            again(wave_delay);
        else
            then(cleared, 240);
        break;
    }
    case cleared:
        if (!wait_until(objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot) == 0)) return;
        then(open_behind, 90);
        break;
    case open_behind: end(); break;
    case open_ahead: break; // the ending's second half
    }
}
