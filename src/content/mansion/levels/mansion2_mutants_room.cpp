/*
 * Stands two mutants 64 px either side of x + 16, both given the hero's side.
 */
#include "content/mansion/levels/mansion2_mutants_room.hpp"

#include "monsters/mutant/mutant.hpp"

MK_CLASS(mansion2_mutants_room, mansion2_single_wave)

void mansion2_mutants_room::ambush()
{
    for (double dx : {-64.0, 64.0}) stand(rt::Class::of<mutant>(), x + 16 + dx, above(5), hero_side());
}
