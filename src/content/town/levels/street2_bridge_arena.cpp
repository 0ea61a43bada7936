/*
 * Runs the span fight as a chain of timed waves, where each wave summons its monsters and sets the
 * next one with then(). A touch sets shut_in, and shut() closes both ends, locks the view and
 * starts the cultists. From the fiends on, a wave first tests count() through wait_until and
 * leaves without summoning while too many are alive. The ends worked out in on_create bound the
 * counting, the view and the choice of spawn sides, so they must be set before a wave runs.
 */
#include "content/town/levels/street2_bridge_arena.hpp"

#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "content/town/monsters/mine.hpp"
#include "content/town/serpent/serpent.hpp"
#include "core/globals.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/heretic/heretic.hpp"
#include "world/gates.hpp"

#include <cmath>

MK_CLASS(street2_bridge_arena, level_event)

namespace {
const rt::Music msc_action_general6{"msc_action_general6"};
const rt::Music msc_explore_open4{"msc_explore_open4"};
/// The drawbridges' places from the box's origin: on the span's floor, 16 px under the box's top.
constexpr double west_end = -192, east_end = 336, on_floor = 16;
} // namespace

street2_bridge_arena::street2_bridge_arena()
{
    // The west drawbridge comes down first, the view gliding back out west with it; the east one a second later,
    // when the view's east side simply goes back, the camera still easing from the first glide.
    ending = {.view = ViewTo::restore,
              .glide = Glide::none,
              .music = {msc_explore_open4, 1, 60, 1},
              .fade_first = true,
              .halves = {.wave = open_east, .delay = 60, .glide = Glide::full}};
}

void street2_bridge_arena::on_create()
{
    level_event::on_create();
    x_center = box().right;
    // The ends lie at x - 192 and x + 336, a span of 528 px; x_center comes from the box's right
    // edge, not from these two.
    x_left = x + west_end, x_right = x + east_end;
    mine_y = floor() + 80;
    const rt::LayerData* glass = rt::layer_data(rt::find_layer("Reflection"));
    mine_depth = glass ? static_cast<int>(glass->depth) - 1 : depth() - 1;
}

int street2_bridge_arena::count(bool teleports) const
{
    const double top = floor() - 216, bottom = floor() + 64;
    int n = objects_in_area<monster>(x_left, top, x_right, bottom);
    if (teleports) n += objects_in_area<fiend_tp>(x_left, top, x_right, bottom);
    return n;
}

void street2_bridge_arena::on_touch(player&)
{
    // The touch only sets the timer: which way the hero went is judged five steps later, in
    // shut_in.
    if (!started) then(shut_in, 5);
}

void street2_bridge_arena::shut()
{
    // Set first, so that later touches no longer set shut_in and a shut_in still due does nothing.
    started = true;
    bridge1 = found<drawbridge>(west_end, on_floor);
    bridge2 = found<drawbridge>(east_end, on_floor);
    barrier_l = Barrier::gate(bridge1.get());
    barrier_r = Barrier::gate(bridge2.get());
    barrier_l.close();
    barrier_r.close();
    lock_view(x_left, x_right + 16, Glide::none);
    // Everything on the span stays awake, wherever the camera looks.
    if (auto* a = rt::first<monster_activator>()) a->follow = false, a->x = x_center;
    change_music(msc_action_general6, 0.5, 90, 1);
    then(cultists, 180);
}

std::pair<int, int> street2_bridge_arena::sides(double far) const
{
    // With no hero the middle stands in for him, here and in the waves, so spawn places can still
    // be worked out.
    const player* h = the_hero();
    const double hx = h ? h->x : x_center;
    // Callers pass their longest spawn offset as far. With 160, a hero at least 192 px from the
    // west end gets a western spawn no nearer than 32 px to it; closer in, both go east.
    if (hx < x_left + 32 + far) return {1, 1};
    if (hx > x_right - 32 - far) return {-1, -1};
    return {1, -1};
}

void street2_bridge_arena::next_cultist()
{
    const player* h = the_hero();
    const double hx = h ? h->x : x_center;
    const int c = count();
    const double off = 64 + rnd(64);
    // Within 160 px of an end the cultist comes on the hero's inner side, otherwise on alternating
    // sides. The longest offset is 128, so he too lands at least 32 px inside the span.
    const double cx = hx < x_left + 160 ? hx + off : hx > x_right - 160 ? hx - off : hx + cultist_dir * off;
    cultist_dir = -cultist_dir;
    // Tested before the count goes down, so 9, 6 and 3 left make the second, fifth and eighth
    // cultists the second kind.
    if (cultists_left % 3 == 0)
        summon<cultist2_appear0>(cx, floor(), 5);
    else
        summon<cultist1_appear0>(cx, floor(), 5);
    --cultists_left;
    // The more monsters stood there before this summon, the longer the wait: none gives 20 steps,
    // two give 68.
    if (cultists_left > 0)
        then(cultists, 20 + 24 * c);
    else
        then(fiends, 240);
    if (cultists_left == 7) {
        // The ram charges from the middle, or beside it when the hero stands there.
        double rx = x_center;
        if (std::abs(hx - x_center) <= 40) {
            const double d = 64 + rnd(64);
            rx += rnd(1) == 0 ? -d : d;
        }
        summon<ram_appear0>(rx, floor(), 60);
        // Has to follow then(), which sets the timer this adds to; it gives the ram 120 steps more
        // before the fourth cultist.
        timers[cultists] += 120;
    }
}

void street2_bridge_arena::mine(double at_x, int delay)
{
    if (rt::Instance* m = summon(rt::Class::of<mine_appear0>(), at_x, mine_y, delay)) m->set_depth(mine_depth);
}

void street2_bridge_arena::on_wave(int n)
{
    const player* h = the_hero();
    const double hx = h ? h->x : x_center;
    switch (Wave(n)) {
    case shut_in:
        // A hero who has turned back west of the origin by now is not shut in, and his next touch
        // tries again.
        if (!started && h && h->x > x) shut();
        break;
    case cultists: next_cultist(); break;
    case fiends: {
        // One straggler may live on into this wave, but the ram must be gone.
        if (!wait_until(count() < 2 && !rt::exists<ram>())) return;
        const auto [s1, s2] = sides(160);
        summon<fiend_appear1>(hx + s1 * (100 + rnd(60)), floor(), 5);
        summon<fiend_appear1>(hx + s2 * (100 + rnd(60)), floor(), 45);
        const int s = rnd(1) == 0 ? s1 : s2;
        summon(rt::Class::of<cheshire_appear0>(), hx + s * (32 + rnd(100)), floor() - 54, 120);
        then(fiend_and_cheshire, 90);
        break;
    }
    case fiend_and_cheshire: {
        // Teleports count here, so a fiend in the middle of one still holds the wave back.
        if (!wait_until(count(true) < 3)) return;
        const auto [s1, s2] = sides(180);
        summon<fiend_appear1>(hx + s1 * (120 + rnd(60)), floor(), 180);
        summon(rt::Class::of<cheshire_appear0>(), hx + s2 * (120 + rnd(60)), floor() - 54, 5);
        then(mines_and_cacodemon, 300);
        break;
    }
    case mines_and_cacodemon:
        if (!wait_until(count(true) < 2)) return;
        mine(x_center + 80, 60);
        mine(x_center - 80, 120);
        summon(rt::Class::of<cacodemon_appear0>(), x_center, floor() - 88, 120);
        then(mines_and_heretics, 720);
        break;
    case mines_and_heretics:
        if (!wait_until(count() == 0)) return;
        mine(x_center + 120, 5);
        mine(x_center - 120, 50);
        mine(x_center, 95);
        summon(rt::Class::of<heretic_appear0>(), x_center + 80, floor() - 80, 155, right);
        summon(rt::Class::of<heretic_appear0>(), x_center - 80, floor() - 80, 215, right);
        // Far longer than the second heretic's delay of 215, so the next count does not find the
        // span empty before he has come.
        then(before_serpent, 900);
        break;
    case before_serpent:
        if (!wait_until(count() == 0)) return;
        then(serpent_rises, 240);
        break;
    case serpent_rises:
        rt::create<serpent_up>(x_center, floor() + 40, rt::layer_or_create("Serpent", 204), [&](serpent_up& s) {
            s.border_left = x_left + 40;
            s.border_right = x_right - 40;
        });
        then(serpent_down, 450);
        break;
    case serpent_down:
        if (!wait_until(count() == 0)) return;
        then(open_west, 300);
        break;
    case open_west:
        // Counted again after the 300 steps, so that anything that turned up meanwhile keeps the
        // drawbridges shut.
        if (!wait_until(count() == 0)) return;
        if (auto* a = rt::first<monster_activator>()) a->follow = true;
        end();
        break;
    case open_east: break; // the ending's second half runs in its place
    }
}
