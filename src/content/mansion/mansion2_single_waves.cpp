/*
 * Runs one two-wave script for three rooms. The base class calls the virtual ambush() on the
 * trigger, waits until no monster is on screen, then opens the doors and finishes; the derived
 * events only place their monsters and set starting cooldowns.
 */
#include "content/mansion/mansion2_single_waves.hpp"

#include "combat/player.hpp"
#include "content/mansion/specimen.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/mutant/mutant.hpp"
#include "world/exit_door.hpp"

MK_CLASS(mansion2_single_wave, level_event)
MK_CLASS(mansion2_event3, mansion2_single_wave)
MK_CLASS(mansion2_event4, mansion2_single_wave)
MK_CLASS(mansion2_event5, mansion2_single_wave)

int mansion2_single_wave::hero_side() const
{
    const player* h = the_hero();
    return h && h->x < x ? -1 : 1;
}

void mansion2_single_wave::on_trigger(player&)
{
    ambush();
    next(cleared, 120);
}

void mansion2_single_wave::on_wave(int n)
{
    switch (Wave(n)) {
    case cleared:
        if (!wait_until(none_on_screen<monster>())) return;
        next(open_up, 120);
        break;
    case open_up:
        // Doors are looked up by point: with x at 400, at 240 and 544. A side without a door is
        // skipped.
        for (double dx : {-160.0, 144.0})
            if (auto* door = rt::collision_point<exit_door>(x + dx, y)) door->open();
        finish();
        break;
    }
}

void mansion2_event3::ambush()
{
    // How far short of its maximum each mage's cooldown starts, in the order of the positions in
    // at.
    const double shorts[] = {105, 140, 70};
    const double at[] = {-144, 144, -32};
    for (int i = 0; i < 3; ++i)
        if (auto* m =
                static_cast<cultist_mage*>(place(rt::Class::of<cultist_mage>(), x + 16 + at[i], y - 98, hero_side())))
            m->attack_cd = m->attack_cd_max - shorts[i];
}

void mansion2_event4::ambush()
{
    for (double dx : {-64.0, 64.0}) place(rt::Class::of<mutant>(), x + 16 + dx, y - 66, hero_side());
}

void mansion2_event5::ambush()
{
    if (auto* s = static_cast<specimen*>(place(rt::Class::of<specimen>(), x + 16, y - 94, 1))) s->transform_cd = 0;
    // With a maximum of 200 these two start at 100 and 150, the first specimen at 0.
    const double share[] = {0.5, 0.75};
    const double at[] = {-144, 144};
    for (int i = 0; i < 2; ++i)
        if (auto* s = static_cast<specimen*>(place(rt::Class::of<specimen>(), x + 16 + at[i], y - 94, hero_side())))
            s->transform_cd = s->transform_cd_max * share[i];
}
