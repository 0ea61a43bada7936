/*
 * Makes the room's monsters through ambush when triggered, then waits for them to be gone and, 120
 * steps later, opens whichever exit doors stand at x - 160 and x + 144. Derived rooms override
 * ambush alone.
 */
#include "content/mansion/levels/mansion2_single_wave.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "world/exit_door.hpp"

MK_CLASS(mansion2_single_wave, level_event)

int mansion2_single_wave::hero_side() const
{
    const player* h = the_hero();
    // Without a hero the answer is 1.
    return h && h->x < x ? -1 : 1;
}

void mansion2_single_wave::on_trigger(player&) { ambush(); }

void mansion2_single_wave::on_wave(int n)
{
    switch (Wave(n)) {
    case cleared:
        if (!clear<monster>()) return;
        then(open_up, 120);
        break;
    case open_up:
        for (double dx : {-160.0, 144.0})
            if (auto* door = rt::collision_point<exit_door>(x + dx, y)) door->open();
        finish();
        break;
    }
}
