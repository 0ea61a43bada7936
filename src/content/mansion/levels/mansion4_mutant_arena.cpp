/*
 * Runs two rounds of mutants inside a fence, the first from placed markers and the second
 * summoned, then shuts the fields and ends. The reptile's watch runs beside the fight on its own
 * two waves and never holds it up.
 */
#include "content/mansion/levels/mansion4_mutant_arena.hpp"

#include "heroes/unlock/unlock_scenes.hpp"
#include "monsters/mutant/mutant.hpp"
#include "runtime/random.hpp"

MK_CLASS(mansion4_mutant_arena, fenced_arena)

void mansion4_mutant_arena::on_user(int n)
{
    // The flag is read once, in on_trigger, so it has to be set before the arena starts.
    if (n == show_reptile_op) show_reptile = true;
}

void mansion4_mutant_arena::on_trigger(player&)
{
    fence(-192, 240);
    if (monster_appear* m = found<monster_appear>(-80)) m->timers[monster_appear::wake] = 10;
    if (monster_appear* m = found<monster_appear>(80)) m->timers[monster_appear::wake] = 150;
    if (show_reptile) then(reptile_watch, 120);
}

void mansion4_mutant_arena::on_wave(int n)
{
    switch (Wave(n)) {
    case mutants: {
        if (!clear<mutant>(5)) return;
        // The sign picks which side rises first: 1 gives x + 192 and then x - 160, -1 gives x -
        // 128 and then x + 160.
        const double t = rt::irandom(1) == 0 ? -1 : 1;
        summon<mutant_appear0>(x + 32 + 160 * t, floor(), 5);
        summon<mutant_appear0>(x - 160 * t, floor(), 95);
        then(fields_down, 300);
        break;
    }
    case fields_down:
        if (!clear<mutant>(5)) return;
        shut_fields();
        then(open_up, 75);
        // The watcher leaves soon after the floor is won.
        if (timers[reptile_leaves] > 1) timers[reptile_leaves] = 30;
        break;
    case open_up: end(); break;
    case reptile_watch:
        reptile = rt::create_at_depth<reptile_unlock2>(x, y, 600);
        then(reptile_leaves, 750);
        break;
    case reptile_leaves:
        if (reptile_unlock2* r = reptile.get()) r->jump_up = true;
        break;
    }
}
