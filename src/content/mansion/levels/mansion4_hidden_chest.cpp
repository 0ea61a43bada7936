#include "content/mansion/levels/mansion4_hidden_chest.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "world/chests.hpp"
#include "world/player_elevator.hpp"

MK_CLASS(mansion4_hidden_chest, level_event)

void mansion4_hidden_chest::on_wave(int n)
{
    const rt::Box b = box();
    switch (Wave(n)) {
    case count_area: {
        // Markers not yet woken count as monsters still to come.
        const int left = objects_in_area<monster>(b.left - 300, b.top, b.right, b.bottom) +
                         objects_in_area<monster_appear>(b.left - 300, b.top, b.right, b.bottom);
        const player* hero = the_hero();
        if (left == 0)
            then(reveal, 75);
        else if (hero && hero->x < b.right)
            again(10);
        else
            active = false; // he walked past with monsters left: the next touch starts over
        break;
    }
    case reveal:
        if (auto* chest = found<bonus_chest_inactive>(-48)) chest->activate();
        finish();
        break;
    }
}
