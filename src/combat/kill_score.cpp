#include "combat/kill_score.hpp"

#include "combat/artifacts.hpp"
#include "combat/breakable.hpp"
#include "combat/elite_kinds.hpp"
#include "core/globals.hpp"

namespace combat {

void enemy_score_up(breakable& killed, int elite_kind)
{
    if (killed.summoned) return;
    double multiplier = killed.small ? 1 : 2;
    if (elite_kind > 0) multiplier = 5;
    // What the elite weakener took from its own kind at creation, once, whatever its number of weakeners.
    if (const elite::rule* own = elite::rule_of(killed.elite_type);
        own && elite_kind > 0 && artifact(elite_weakener) > 0)
        killed.hp_max += own->weakened;
    score_ui(killed.hp_max * multiplier);
    g::monster_kill_count += 1;
    g::current_kills += 1;
}

void enemy_score_up(breakable& killed) { enemy_score_up(killed, killed.elite_type); }

} // namespace combat
