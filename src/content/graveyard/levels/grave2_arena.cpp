// The chapel's great arena under the nave: nine stages, each armed by the one before, that wait for the arena to
// thin out before the next comes.
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "content/graveyard/levels/grave2_nave_arena.hpp"
#include "content/graveyard/levels/graveyard2.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "content/graveyard/monsters/putrid_coffin.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "runtime/random.hpp"
#include "world/gates.hpp"
#include "world/level_events.hpp"

// Runs the arena fight as one chain of waves: the trigger arms `shut`, and each case of `on_wave`
// brings in its monsters and arms the next by `then`. A case whose `wait_until` does not hold yet
// returns before it spawns anything, so no stage spawns early. Placement is worked out from
// `x_mid`, the two ends set in `on_create` and the side the hero is on when the wave runs. The
// view bounds are shared state: `shut` narrows them and the head counts are taken within them.
MK_CLASS(grave2_nave_arena, level_event)

namespace {
const rt::Music msc_action_general4{"msc_action_general4"};
const rt::Music msc_explore_dungeon3{"msc_explore_dungeon3"};
/// Where the arena's west gate stands.
constexpr double west_gate_x = 736;
} // namespace

// At the end both gates open and the view takes in the chapel, the nave and the crypt below, with the full glide.
grave2_nave_arena::grave2_nave_arena()
{
    ending = {.view = ViewTo::bounds,
              .bounds = {.bot = world::whole, .l = grave2::chapel_l, .r = grave2::nave_r},
              .glide = Glide::full,
              .open_r = BarrierAt::gate(384),
              .music = {msc_explore_dungeon3, 1, 120, 2}};
}

void grave2_nave_arena::on_create()
{
    level_event::on_create();
    x_left = x - 240;
    x_right = x + 384;
    // The gate is given as an offset from the event's own x, so it is set here, where x is already
    // being read, and not with the rest of the ending.
    ending.open_l = BarrierAt::gate(west_gate_x - x);
}

int grave2_nave_arena::side() const
{
    const player* hero = the_hero();
    // With no hero the answer is -1, so callers always get a usable sign.
    return hero && hero->x >= x_mid ? 1 : -1;
}

int grave2_nave_arena::in_bounds(rt::Class c)
{
    // The area is the current view bounds, not `x_left` to `x_right`, so changing the view during
    // the fight changes what the waits count.
    return objects_in_area(c, g::view_l, g::view_top, g::view_r, g::view_bot);
}

// Six markers along the floor: all ahead of a hero who stands by either end, else three on each side of the
// centre, the side picked at random.
void grave2_nave_arena::second_layout(const player& hero)
{
    struct Spot {
        rt::Class kind;
        int delay;
        double from_end, from_centre;
    };
    const rt::Class cultist = rt::Class::of<cultist2_appear0>(), imp = rt::Class::of<imp_appear0>(),
                    mage = rt::Class::of<cultist_mage_appear0>();
    const Spot spots[] = {{cultist, 45, 200, 200},   {imp, 5, 240, 240},     {imp, 90, 264, 264},
                          {cultist, 300, 360, -200}, {mage, 270, 400, -240}, {mage, 330, 424, -264}};
    // With x at 1000 the ends are 760 and 1384: a hero left of 860 gets the left layout, one right
    // of 1284 the right one, and anyone between gets the split one.
    const bool left = hero.x<x_left + 100, right = hero.x> x_right - 100;
    const int u = rt::choose({-1, 1});
    for (int i = 0; i < 6; ++i) {
        const Spot& s = spots[i];
        if (left)
            summon_on(s.kind, x_left + s.from_end, floor(), s.delay, -1);
        else if (right)
            summon_on(s.kind, x_right - s.from_end, floor(), s.delay, 1);
        else
            summon_on(s.kind, x_mid + s.from_centre * u, floor(), s.delay, i < 3 ? -u : u);
    }
}

void grave2_nave_arena::on_wave(int n)
{
    const player* hero = the_hero();
    const int s = side();
    const rt::Class any_monster = rt::Class::of<monster>();
    switch (Wave(n)) {
    case shut:
        // Must match the gate's own place, as it also keeps whatever stands west of the gate out
        // of the counts.
        g::view_l = west_gate_x;
        if (auto* gt = found<gate>(west_gate_x - x)) gt->close();
        if (auto* a = rt::first<monster_activator>()) {
            // The activator stays at the centre for the whole fight; `open_up` lets it follow
            // again.
            a->follow = false;
            a->x = x_mid;
        }
        core::music_stop(0, 0.25);
        core::music_play(30, 1, msc_action_general4);
        then(first_wave, 120);
        break;
    case first_wave:
        summon<cultist1_appear0>(x_mid + 160 * s, floor(), 5, -s);
        summon<cultist2_appear0>(x_mid + 190 * s, floor(), 25, -s);
        summon<imp_appear0>(x_mid + 236 * s, floor(), 80, -s);
        summon<cultist4_appear0>(x_mid - 160 * s, floor(), 180, s);
        summon<imp_appear0>(x_mid - 236 * s, floor(), 240, s);
        // Longer than the last marker's delay of 240, so that the next head count does not come
        // before the last imp. The later stages keep the same margin.
        then(second_wave, 360);
        break;
    case second_wave:
        // One survivor may remain here, while later counts want none. The layout takes the hero by
        // reference, so he must exist.
        if (!wait_until(in_bounds(any_monster) < 2) || !hero) return;
        second_layout(*hero);
        then(coffins, 450);
        break;
    case coffins:
        if (!wait_until(in_bounds(any_monster) == 0)) return;
        for (int i = 0; i < 4; ++i) {
            // With s = 1 the offsets run 128, -128, 192, -192, at delays 5, 65, 125 and 185.
            const double dx = (i < 2 ? 128 : 192) * (i % 2 ? -s : s);
            summon<putrid_coffin_appear>(x_mid + dx, floor(), 5 + 60 * i, 1);
        }
        then(necromancers, 360);
        break;
    case necromancers: {
        // The necromancer at the hero's end comes first, the other 60 later. This stage has no
        // wait, so coffins may still be standing.
        const bool hero_left = hero && hero->x < x_mid;
        summon(rt::Class::of<necromancer_appear0>(), x_left + 150, y + 96, hero_left ? 10 : 70);
        summon(rt::Class::of<necromancer_appear0>(), x_right - 150, y + 96, hero_left ? 70 : 10);
        then(floaters, 300);
        break;
    }
    case floaters:
        if (!wait_until(in_bounds(any_monster) == 0, 60)) return;
        summon(rt::Class::of<cacodemon_appear0>(), x_mid, above(5.5), 10, 1);
        summon(rt::Class::of<cheshire_appear0>(), x_mid + 128, above(4), 150);
        summon(rt::Class::of<cheshire_appear0>(), x_mid - 128, above(4), 210);
        then(more_floaters, 360);
        break;
    case more_floaters:
        // Asks for the two kinds by existence, not by position, so a floater outside the view
        // bounds still holds the stage.
        if (!wait_until(!rt::exists<cacodemon>() && !rt::exists<cheshire>(), 60)) return;
        summon(rt::Class::of<cacodemon_appear0>(), x_mid - 120, above(4.5), 5, 1);
        summon(rt::Class::of<cacodemon_appear0>(), x_mid + 120, above(4.5), 45, 1);
        then(first_knight, 300);
        break;
    case first_knight:
        if (!wait_until(in_bounds(any_monster) == 0)) return;
        // `found` takes an offset from the event, hence the `- x`. The knight on the hero's
        // present side wakes first.
        if (auto* k = found<death_knight_inactive>(x_mid + 144 * s - x)) k->timers[bone_appear::waking] = 120;
        then(second_knight, 300);
        break;
    case second_knight: {
        const death_knight* first = rt::first<death_knight>();
        // The second knight is due once the first is nearly down, or already gone.
        if (!wait_until(!first || first->hp < 5)) return;
        // Tries the right spot, then the left, and so gets whichever knight is still dormant.
        auto* k = found<death_knight_inactive>(x_mid + 144 - x);
        if (!k) k = found<death_knight_inactive>(x_mid - 144 - x);
        if (k) k->timers[bone_appear::waking] = 30;
        then(open_up, 300);
        break;
    }
    case open_up:
        // Levers, chests and wards in the arena hold it shut as long as any monster does.
        if (!wait_until(in_bounds(rt::Class::of<breakable>()) == 0, 120)) return;
        if (auto* a = rt::first<monster_activator>()) a->follow = true;
        end();
        break;
    }
}
