#include "combat/kill_score.hpp"

#include "combat/artifacts.hpp"
#include "combat/monster.hpp"
#include "core/globals.hpp"

#include <array>

namespace {
/// Hit points that the elite weakener took from each kind at creation, given back before scoring.
constexpr std::array<double, 14> weakened_by{0, 5, 4, 5, 5, 5, 3, 5, 7, 8, 5, 6, 8, 8};
} // namespace

void monster::enemy_score_up(int kind)
{
    if (summoned) return;
    double multiplier = small ? 1 : 2;
    if (kind > 0) multiplier = 5;
    if (kind > 0 && combat::artifact(combat::elite_weakener) > 0 && elite_type >= 1 && elite_type <= 13)
        hp_max += weakened_by[static_cast<std::size_t>(elite_type)];
    score_ui(hp_max * multiplier);
    g::monster_kill_count += 1;
    g::current_kills += 1;
}
