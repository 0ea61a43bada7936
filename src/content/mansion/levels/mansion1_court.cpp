/*
 * Runs the court's fight as a chain of waves. Each case of on_wave summons its monsters and books
 * the next with then(), so the order lies in those calls and not in the enum's numbers. A case
 * guarded by wait_until goes no further until its count is met, and again() repeats a case whose
 * counters or pedestals show what is left to do. The counts come from in_court, which the standing
 * pedestals bound.
 */
#include "content/mansion/levels/mansion1_court.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/bone/gargoyle_inactive.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/gargoyle/gargoyle.hpp"
#include "monsters/imp/imp.hpp"
#include "runtime/world.hpp"

#include <algorithm>

MK_CLASS(mansion1_court, level_event)

namespace {
const rt::Music msc_action_general7{"msc_action_general7"};
const rt::Music msc_explore_open1{"msc_explore_open1"};
} // namespace

mansion1_court::mansion1_court()
{
    // The view closes on the far side; the pedestals shut the near one.
    opening = {.view_r = 208, .music = {msc_action_general7, 2, 150, 0.25}, .hold = true, .first_wave = pedestals};
    ending = {.open_door = true, .music = {msc_explore_open1, 0.25, 60, 2}};
}

void mansion1_court::on_create()
{
    level_event::on_create();
    garg_x = 176;
    gargoyle_layer = rt::layer_or_create("Gargoyles", 90);
}

void mansion1_court::on_wave(int n)
{
    // Only the cats are placed from hx and hy; without a hero they come in around the middle of
    // the court.
    const player* hero = the_hero();
    const double hx = hero ? hero->x : x_mid, hy = hero ? hero->y : floor();
    switch (Wave(n)) {
    case pedestals: {
        // The right one first, then the left.
        const int c = gargoyles == 0 ? 1 : -1;
        if (auto* p = static_cast<gargoyle_pedestal*>(
                rt::Class::of<gargoyle_pedestal>().create(x_mid + garg_x * c, floor() + 4, gargoyle_layer))) {
            p->xscale = -c;
            p->timers[gargoyle_pedestal::delayed_rise] = 10;
        }
        // The first pass leaves the count at 1 and comes back in 60 steps for the left pedestal.
        // The second books two waves at once: the hero is freed after 90 steps and the cultists
        // follow 60 steps later.
        if (++gargoyles == 1) return again(60);
        then(free_hero, 90);
        then(cultists, 150);
        break;
    }
    case free_hero: release_hero(); break;
    case cultists:
        // The offsets are -120, -40, 40 and 120, each less up to 32 px. The random share of the
        // delay grows with i: the first has 5 exactly, the last 95 plus up to 60.
        for (int i = 0; i < 4; ++i)
            summon<cultist1_appear0>(ahead(-120 + 80 * i) - rnd(32), floor(), 5 + 30 * i + int(rnd(20 * i)));
        then(imps_and_robes, 270);
        break;
    case imps_and_robes:
        if (!wait_until(in_court<cultist1>() < 2)) return;
        // The case runs twice: the imps come first, and 270 steps later the cultists are counted
        // again before the robes follow.
        if (imps == 0) {
            summon<imp_appear0>(x_mid, above(2), 75, x_dir);
            summon<imp_appear0>(x_mid, above(1), 1, -x_dir);
            imps = 1;
            return again(270);
        }
        summon<cultist2_appear0>(ahead(80), floor(), 45);
        summon<cultist2_appear0>(ahead(-80), floor(), 210);
        summon<imp_appear0>(ahead(-120 - rnd(40)), floor(), 120);
        then(first_statue, 300);
        break;
    case first_statue:
        if (!wait_until(in_court<monster>() < 2)) return;
        wake_statue(garg_x * x_dir);
        summon<cultist2_appear0>(ahead(-80), floor(), 95);
        then(lull, 180);
        break;
    case lull:
        if (!wait_until(in_court<breakable>() == 0)) return;
        then(fire_and_smoke, 90);
        break;
    case fire_and_smoke:
        summon<imp_appear0>(ahead(-120 - rnd(40)), floor(), 75);
        summon<cultist4_appear0>(x_mid, floor(), 5);
        then(second_statue, 240);
        break;
    case second_statue:
        if (!wait_until(in_court<monster>() < 2)) return;
        // The first statue was sought on the side of x_dir. Here the right side is tried first,
        // and the left only when no dormant statue is found on the right, so either earlier choice
        // is covered.
        if (!wake_statue(garg_x)) wake_statue(-garg_x);
        summon(rt::Class::of<cheshire_appear0>(), hx - 80 * x_dir, hy - 48, 165);
        cheshires = 1;
        then(last_cat, 320);
        break;
    case last_cat:
        if (!wait_until(in_court<breakable>() < 2)) return;
        summon(rt::Class::of<cheshire_appear0>(), hx - 90 * x_dir, hy - 48, 15);
        cheshires = 2;
        then(sink_pedestals, 90);
        break;
    case sink_pedestals:
        if (!wait_until(in_court<breakable>() == 0)) return;
        // Each pass sinks one pedestal and relies on pedestal() leaving out one whose go_down is
        // set. The right one goes first, the left 75 steps later, and end() comes 75 steps after
        // that; a pedestal that is not found is passed over.
        if (gargoyle_pedestal* right = pedestal(1)) {
            right->view_border_temp = view_r_temp;
            right->sink();
            return again(75);
        }
        if (gargoyle_pedestal* left = pedestal(-1)) {
            left->sink();
            return again(75);
        }
        end();
        break;
    }
}

int mansion1_court::in_court(rt::Class c) const
{
    const rt::View& v = rt::view();
    // The search starts as the view widened by 16 px. A standing column narrows its side to the
    // column's outer edge, so what overlaps the column still counts; a side without one keeps the
    // wider limit.
    double left = v.x - 16, right = v.x + v.width + 16;
    for (const int side : {-1, 1}) {
        const gargoyle_pedestal* p = pedestal(side);
        const rt::Instance* column = p ? p->wall_block.get() : nullptr;
        if (!column) continue;
        const rt::Box b = column->box();
        if (side < 0)
            left = std::max(left, double(b.left));
        else
            right = std::min(right, double(b.right - 1));
    }
    return objects_in_area(c, left, v.y - 16, right, v.y + v.height + 16);
}

gargoyle_pedestal* mansion1_court::pedestal(int side) const
{
    const rt::Box b = box();
    const double dx = garg_x * side;
    auto* p = rt::collision_rectangle<gargoyle_pedestal>(b.left + dx, b.top, b.right - 1 + dx, b.bottom + 8);
    return p && !p->go_down ? p : nullptr;
}

bool mansion1_court::wake_statue(double dx)
{
    const rt::Box b = box();
    rt::Instance* s = rt::collision_rectangle<gargoyle_inactive>(b.left + dx, b.top, b.right - 1 + dx, b.bottom - 1);
    if (!s) return false;
    s->on_user(bone_appear::spawn_op);
    return true;
}
