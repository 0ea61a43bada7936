#include "content/toxic/levels/toxic4_flying_arena.hpp"

#include "combat/spawning.hpp"
#include "content/toxic/levels/works_pieces.hpp"
#include "core/globals.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "runtime/random.hpp"
#include "world/moving_pieces.hpp"

MK_CLASS(toxic4_flying_arena, level_event)

namespace {
constexpr double half_view = 192, shutter_drop = 64;
}

toxic4_flying_arena::toxic4_flying_arena() = default;

void toxic4_flying_arena::on_create()
{
    level_event::on_create();
    x_mid = x + box().width() / 2;
    wave_side = rt::irandom(1) == 0 ? -1 : 1;
}

void toxic4_flying_arena::on_trigger(player&)
{
    then(spawn, 90);
    if (rt::Instance* w = found<wall_moving>(x_mid - half_view - x, -32)) {
        door1 = w;
        wall_moving_set(w, w->x, w->y + shutter_drop, 0, 1);
    }
    door2 = found<wall_moving>(x_mid + 176 - x, 32);
    lock_view(x_mid - half_view, x_mid + half_view);
}

void toxic4_flying_arena::on_wave(int n)
{
    switch (Wave(n)) {
    case spawn: {
        if (toxic::crowd_in_bounds() >= 2) {
            again(5);
            return;
        }
        const rt::Class kind = waves == 1 ? rt::Class::of<cacodemon_appear0>() : rt::Class::of<wyvern_appear0>();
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
    case open_behind:
        toxic::shift_shutter(door1, -shutter_drop, 0.5);
        g::view_l = view_l_temp;
        then(open_ahead, 60);
        break;
    case open_ahead:
        toxic::shift_shutter(door2, -shutter_drop, 0.5);
        g::view_r = view_r_temp;
        finish();
        break;
    }
}
