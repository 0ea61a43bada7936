// Artifacts as the combat rules read them: 1 when equipped, else 0, used as a multiplier.
#pragma once
#include "core/progress_tables.hpp"

namespace combat {

enum artifact_id : int {
    elite_weakener = 19,
    quick_confirm = 27,
    weak_heals = 30,
    shatter_boost = 46,
    heavy_confirm = 50,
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
