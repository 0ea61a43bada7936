#include "content/town/levels/street2_tentacle_pit.hpp"

#include "combat/player.hpp"
#include "content/town/monsters/tentacle.hpp"
#include "core/globals.hpp"
#include "world/gates.hpp"

MK_CLASS(street2_tentacle_pit, level_event)

namespace {
/// Where the tentacles wait: below the pit's floor, under where they rise.
constexpr double below_floor = 86;
/// How far under the room the wave's count still looks for what waits there.
constexpr double under_room = 100;
} // namespace

street2_tentacle_pit::street2_tentacle_pit()
{
    // The gates open west first; the view opens as far as the door up's view reaches (the nook included once
    // the hero has seen it).
    ending = {.view = ViewTo::door_view,
              .view_door = "street2_door1_1",
              .glide = Glide::full,
              .halves = {.wave = open_ahead, .delay = 30}};
}

void street2_tentacle_pit::on_create()
{
    level_event::on_create();
    x_min = x - pit_width;
}

void street2_tentacle_pit::start_event()
{
    armed = true;
    barrier_l = find(BarrierAt::gate(-pit_width));
    barrier_r = find(BarrierAt::gate(0));
    barrier_l.close();
    g::view_l = x_min;
}

void street2_tentacle_pit::on_touch(player&)
{
    if (armed) then(shut_in, 5);
}

void street2_tentacle_pit::on_wave(int n)
{
    switch (Wave(n)) {
    case shut_in: {
        const player* h = the_hero();
        if (!armed || !h || h->x >= x) return; // not in the pit yet: a later touch asks again
        armed = false;
        barrier_r.close();
        g::view_r = x_min + 384;
        then(tentacles_up, 120);
        break;
    }
    case tentacles_up:
        for (int i = 0; i < tentacles; ++i) rt::create<tentacle>(x, floor() + below_floor, monster_layer);
        tentacles += 2;
        then(wave_over, 240);
        break;
    case wave_over:
        // What waits under the floor counts too: the pit stays shut until every tentacle is dead.
        if (!wait_until(objects_in_area<monster>(g::view_l, g::view_top, g::view_r,
                                                 rt::world().room_height() + under_room) == 0))
            return;
        if (tentacles > 5)
            then(open_behind, 120);
        else
            then(tentacles_up, 60);
        break;
    case open_behind: end(); break;
    case open_ahead: break; // the ending's second half runs in its place
    }
}
