#include "combat/boss_tether.hpp"

#include "combat/breakable.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

MK_CLASS(boss_tether, rt::Instance)

namespace {

constexpr double segment = 14; // px between the bends of the line
constexpr int reshape_every = 3;

/// A bend's offset across the line, from -3 to 3 px: a hash of the bend and the moment, so that drawing the tie
/// leaves the world's generator alone.
double bend(std::int64_t moment, int k)
{
    std::uint64_t v = static_cast<std::uint64_t>(moment) * 0x9E3779B97F4A7C15ull +
                      static_cast<std::uint64_t>(k) * 0xBF58476D1CE4E5B9ull;
    v ^= v >> 31;
    v *= 0x94D049BB133111EBull;
    v ^= v >> 29;
    return static_cast<double>(v % 7) - 3;
}

} // namespace

boss_tether* tie_to_boss(rt::Instance& source, rt::Class boss_kind, boss_tether::Holds holds, rt::Colour core,
                         rt::Colour glow)
{
    auto* t = rt::create_at_depth<boss_tether>(source.x, source.y, source.depth() - 1);
    if (!t) return nullptr;
    t->source = rt::Ref<rt::Instance>(&source);
    t->boss_kind = boss_kind;
    t->holds = holds;
    t->core = core;
    t->glow = glow;
    return t;
}

void boss_tether::on_step()
{
    rt::Instance* s = source.get();
    if (!s) {
        destroy();
        return;
    }
    x = s->x, y = s->y;
    if (!boss && boss_kind) {
        if (auto* b = dynamic_cast<breakable*>(boss_kind.first())) {
            boss = rt::Ref<breakable>(b);
            boss_hp = b->hp;
            // Behind the boss: the line runs into him and leaves his own figure as it is.
            set_depth(std::max(depth(), b->depth() + 1));
        }
    }
    breakable* b = boss.get();
    if (!b) return;
    if (fed_for > 0) --fed_for;
    if (b->hp > boss_hp) fed_for = fed_shown;
    boss_hp = b->hp;
}

bool boss_tether::shown() const
{
    const breakable* b = boss.get();
    if (!b || !source || b->hp <= 0) return false;
    return holds == Holds::while_armoured ? b->armor > 0 && b->visible : fed_for > 0;
}

void boss_tether::on_draw()
{
    if (!shown()) return;
    const rt::Box from = source.get()->box(), to = boss.get()->box();
    const double x1 = (from.left + from.right) / 2.0, y1 = (from.top + from.bottom) / 2.0;
    const double x2 = (to.left + to.right) / 2.0, y2 = (to.top + to.bottom) / 2.0;
    const double length = std::hypot(x2 - x1, y2 - y1);
    const std::int64_t now = rt::world().step_index();
    if (holds == Holds::while_fed) { // the source glows as it feeds: a halo breathes around it
        const double r = std::max(from.right - from.left, from.bottom - from.top) / 2.0 + 2 + (now % 16) / 4.0;
        rt::draw_circle(x1, y1, r, glow, true);
        rt::draw_circle(x1, y1, r - 2, core, true);
    }
    // A boss away from the source, and on the screen's scale, is tied to it by the line.
    if (length < segment * 2 || length > 384 || !boss.get()->visible) return;
    const int bends = std::max(1, static_cast<int>(length / segment));
    const double nx = -(y2 - y1) / length, ny = (x2 - x1) / length; // across the line
    const std::int64_t moment = now / reshape_every;
    auto point = [&](int k, double& px, double& py) {
        const double t = static_cast<double>(k) / bends;
        const double off = k == 0 || k == bends ? 0 : bend(moment, k);
        px = x1 + (x2 - x1) * t + nx * off;
        py = y1 + (y2 - y1) * t + ny * off;
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < bends; ++k) {
            double ax, ay, bx, by;
            point(k, ax, ay);
            point(k + 1, bx, by);
            if (pass == 0)
                rt::draw_line(ax, ay, bx, by, glow, 3);
            else
                rt::draw_line(ax, ay, bx, by, core, 1);
        }
    // The spark runs from the source into the boss: the way the power flows.
    const double t = static_cast<double>(now % 40) / 40;
    rt::draw_circle(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, 2, core, false);
}
