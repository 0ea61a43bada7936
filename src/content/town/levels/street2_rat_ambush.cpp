/*
 * Counts eight rats down through timed waves, with eyemouths scheduled alongside. next_rat
 * requeues itself until rats reaches 0; the quiet, chests and open_exit waves then follow one
 * another. The counters rats and eyes also pick the side each spawn comes from.
 */
#include "content/town/levels/street2_rat_ambush.hpp"

#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "content/town/monsters/rat.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "world/chests.hpp"
#include "world/stands.hpp"

#include <algorithm>

MK_CLASS(street2_rat_ambush, level_event)

street2_rat_ambush::street2_rat_ambush()
{
    opening = {.first_wave = rat, .first_delay = 120};
    ending = {.open_door = true};
}

void street2_rat_ambush::on_create()
{
    level_event::on_create();
    rat_x1 = x - 96, rat_x2 = x + 224;
    eye_x1 = x - 56, eye_x2 = x + 184;
}

void street2_rat_ambush::next_rat()
{
    const int on_screen = objects_on_screen<monster>();
    // From 8 rats down to 4 the limit is 4 monsters on screen; then it falls with rats, so the
    // last one waits for an empty screen.
    if (!wait_until(on_screen < std::min(rats, crowd))) return;
    auto* marker = static_cast<rat_appear1*>(summon<rat_appear1>(rats % 2 == 0 ? rat_x2 : rat_x1, floor(), 30));
    if (rats <= 2)
        marker->rat_type = 2;
    else if (rats <= 4)
        marker->rat_type = 1;
    if (rats == 6 || rats == 4) then(eyemouth, 120);
    if (rats == 1) {
        rt::create<trigger_elite_fire>(marker->x, marker->y, monster_layer);
        eyes = 2;
        then(eyemouth, 240);
    }
    --rats;
    // The 450 steps outlast the final eyemouths, due at 240 and 330, so quiet cannot pass before
    // they come.
    if (rats > 0)
        then(rat, 75 + 30 * on_screen);
    else
        then(quiet, 450);
}

void street2_rat_ambush::on_wave(int n)
{
    switch (Wave(n)) {
    case rat: next_rat(); break;
    case eyemouth: {
        const double ex = eyes % 2 == 0 ? eye_x2 : eye_x1;
        rt::create<eyemouth_spawn>(ex, y, monster_layer, [](eyemouth_spawn& e) { e.forced_spawn = true; });
        --eyes;
        // At 6 rats eyes goes from 3 to 2 and one comes; at 4 rats it reaches 1, which brings a
        // second 90 steps later. The last rat's reset to 2 brings another pair.
        if (eyes == 1) then(eyemouth, 90);
        break;
    }
    case quiet:
        if (!clear<monster>()) return;
        then(chests, 120);
        break;
    case chests:
        for (auto& chest : instances<bonus_chest_inactive>())
            if (chest) chest->activate();
        then(open_exit, 60);
        break;
    case open_exit:
        if (quicksave_extra* q = rt::nearest<quicksave_extra>(x, y)) q->timers[1] = 5;
        end();
        break;
    }
}
