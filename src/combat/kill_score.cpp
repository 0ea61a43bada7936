#include "combat/kill_score.hpp"

#include "combat/artifacts.hpp"
#include "combat/monster.hpp"
#include "core/globals.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/world.hpp"

#include <array>
#include <string>

MK_CLASS(kill_score_popup, rt::Instance)

namespace {
inline const rt::Font fnt_score{"fnt_score"};

/// Hit points that the elite weakener took from each kind at creation, given back before scoring.
constexpr std::array<double, 14> weakened_by{0, 5, 4, 5, 5, 5, 3, 5, 7, 8, 5, 6, 8, 8};
} // namespace

namespace combat {

void score_up(double points, double x, double y)
{
    g::current_score += points;
    g::total_score += points;
    kill_score_popup* p = rt::create<kill_score_popup>(x, y, rt::layer_or_create("Monster_Effects", 78));
    p->points = points;
}

} // namespace combat

void monster::enemy_score_up(int kind)
{
    if (summoned) return;
    double multiplier = small ? 1 : 2;
    if (kind > 0) multiplier = 5;
    if (kind > 0 && combat::artifact(combat::elite_weakener) > 0 && elite_type >= 1 && elite_type <= 13)
        hp_max += weakened_by[static_cast<std::size_t>(elite_type)];
    combat::score_up(hp_max * multiplier, x, box().top - 4);
    g::monster_kill_count += 1;
    g::current_kills += 1;
}

void kill_score_popup::on_step()
{
    age += 1;
    if (age % 2 == 0) y -= 1;
    if (age >= 60) destroy();
}

void kill_score_popup::on_draw()
{
    const std::string text = "+" + std::to_string(static_cast<long long>(points));
    const rt::Paint ink = age / 4 % 2 ? rt::Paint(rt::ega::yellow) : rt::Paint(rt::ega::white);
    rt::draw_text(fnt_score, x + 1, y + 1, text, rt::Paint(rt::ega::black), {.halign = rt::HAlign::centre});
    rt::draw_text(fnt_score, x, y, text, ink, {.halign = rt::HAlign::centre});
}
