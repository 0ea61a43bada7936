/*
 * Stands three mages in the room at once, each with attack_cd a different amount short of its
 * maximum, 35 apart, so that they don't attack together.
 */
#include "content/mansion/levels/mansion2_mages_room.hpp"

#include "monsters/cultist/cultist_mage.hpp"

MK_CLASS(mansion2_mages_room, mansion2_single_wave)

void mansion2_mages_room::ambush()
{
    const double shorts[] = {105, 140, 70};
    const double at[] = {-144, 144, -32};
    for (int i = 0; i < 3; ++i)
        if (auto* m =
                static_cast<cultist_mage*>(stand(rt::Class::of<cultist_mage>(), x + 16 + at[i], above(6), hero_side())))
            m->attack_cd = m->attack_cd_max - shorts[i];
}
