/*
 * Runs a fenced fight in two rounds: the trigger winds one marker's wake timer, on_wave winds two
 * more once no cacodemon is alive, and after those the fields shut and the arena ends.
 */
#include "content/mansion/levels/mansion4_cacodemon_arena.hpp"

#include "monsters/demon/cacodemon.hpp"

MK_CLASS(mansion4_cacodemon_arena, fenced_arena)

void mansion4_cacodemon_arena::on_trigger(player&)
{
    fence(-240, 288);
    if (monster_appear* m = found<monster_appear>()) m->timers[monster_appear::wake] = 120;
}

void mansion4_cacodemon_arena::on_wave(int n)
{
    switch (Wave(n)) {
    case pair:
        if (!wait_until(none_alive<cacodemon>(), 5)) return;
        if (monster_appear* m = found<monster_appear>(-160)) m->timers[monster_appear::wake] = 120;
        if (monster_appear* m = found<monster_appear>(160)) m->timers[monster_appear::wake] = 300;
        // The later marker wakes at 300, so the first look at 450 cannot take the empty room
        // before it for a win.
        then(fields_down, 450);
        break;
    case fields_down:
        if (!wait_until(none_alive<cacodemon>(), 5)) return;
        shut_fields();
        then(open_up, 75);
        break;
    case open_up: end(); break;
    }
}
