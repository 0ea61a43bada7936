#include "content/mansion/levels/mansion4_specimen.hpp"

#include "combat/player.hpp"
#include "world/player_elevator.hpp"

MK_CLASS(mansion4_specimen, level_event)

void mansion4_specimen::on_trigger(player&)
{
    // The specimen is the laboratory's own creature; a build without it has nothing to crawl out.
    if (rt::Class specimen = rt::Class::find("specimen")) stand(specimen, box().left - 72, floor());
    finish();
}
