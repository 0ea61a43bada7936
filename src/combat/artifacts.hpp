// Artifacts as the combat rules read them: 1 when equipped, else 0, used as a multiplier.
#pragma once
#include "core/artifact_ids.hpp"
#include "core/progress_tables.hpp"

namespace combat {

// What some artifacts do for every hero, named for the rule that reads them.
enum artifact_id : int {
    elite_weakener = art::vorpal_blade,
    quick_confirm = art::quicksilver,
    weak_heals = art::exorcism_scroll,
    shatter_boost = art::censer,
    heavy_confirm = art::tiger_claw,
};

/// 1 when the hero in play has artifact n equipped, else 0.
inline int artifact(int n)
{
    return n >= 0 && static_cast<std::size_t>(n) < g::item_active.size() &&
                   g::item_active[static_cast<std::size_t>(n)] != 0
               ? 1
               : 0;
}

} // namespace combat
