/*
 * Sets the mage marker's timer to 60, then finishes even if none is found.
 */
#include "content/mansion/levels/mansion3_mage_wakes.hpp"

#include "monsters/cultist/cultist_mage.hpp"

MK_CLASS(mansion3_mage_wakes, level_event)

void mansion3_mage_wakes::on_trigger(player&)
{
    if (auto* m = found<cultist_mage_appear0>(0, -176)) m->timers[0] = 60;
    finish();
}
