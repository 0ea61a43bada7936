/*
 * Stands three specimens with transform_cd at zero, half and three quarters of its maximum, so
 * that they turn at different times; the middle one has a fixed side, the outer two the hero's.
 */
#include "content/mansion/levels/mansion2_specimens_room.hpp"

#include "content/mansion/monsters/specimen.hpp"

MK_CLASS(mansion2_specimens_room, mansion2_single_wave)

void mansion2_specimens_room::ambush()
{
    if (auto* s = static_cast<specimen*>(stand(rt::Class::of<specimen>(), x + 16, above(7), 1))) s->transform_cd = 0;
    const double share[] = {0.5, 0.75};
    const double at[] = {-144, 144};
    for (int i = 0; i < 2; ++i)
        if (auto* s = static_cast<specimen*>(stand(rt::Class::of<specimen>(), x + 16 + at[i], above(7), hero_side())))
            s->transform_cd = s->transform_cd_max * share[i];
}
