// The catacombs' first arena: the birds flee, both gates shut, and the dead rise until the screen is clear.
#include "content/graveyard/levels/grave1_first_arena.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/graveyard/levels/graveyard1.hpp"
#include "content/graveyard/monsters/arisen.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "runtime/random.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/wildlife.hpp"

// Stages a fight as a chain of timed waves: on_wave spawns a group and then() names the next. The
// first round runs risers, coffins, three_coffins and first_cycle_end, which sets cycle_repeat;
// the second runs coffins, three_coffins and risers, then goes on to necromancer. After that
// necro_waves repeats until waves is 0, and finale calls end(). The acid wave schedules nothing,
// so it runs beside the chain on its own timer.
MK_CLASS(grave1_first_arena, level_event)

namespace {
const rt::Music msc_action_general1{"msc_action_general1"};
const rt::Music msc_explore_open3{"msc_explore_open3"};
/// How high over the arena's floor the necromancer floats in: over the graves, out of a sword's reach.
constexpr double necromancer_hover = 80;
} // namespace

// The west gate shuts behind the hero and the view closes on it; the east one shuts as the dead first rise. At the
// end both open and the view goes to the way on.
grave1_first_arena::grave1_first_arena()
{
    opening = {.shut_l = BarrierAt::gate(-80),
               .glide = Glide::full,
               .music = {msc_action_general1, 2, 150, 0.25},
               .first_wave = risers,
               .first_delay = 75};
    ending = {.view = ViewTo::door_view,
              .view_door = "grave1_door1_1",
              .glide = Glide::full,
              .music = {msc_explore_open3, 0.25, 60, 2}};
}

void grave1_first_arena::on_create()
{
    level_event::on_create();
    // This bound depends on the zone's x, so it is added here and not in the constructor. It has
    // the west gate's offset, and with the right bound that risers puts at x + 304 the arena is
    // 384 wide, exactly one screen.
    opening.bound_l = x - 80;
    wildlife_layer = rt::layer_or_create("Wildlife", 90);
}

// Without a hero this is false, as for one in the right half, so the callers then spawn on their
// left-hand places.
bool grave1_first_arena::hero_left_half() const
{
    const player* hero = the_hero();
    return hero && hero->x < rt::view().x + 192;
}

bool grave1_first_arena::any_monster_in(double l, double t, double r, double b)
{
    return rt::collision_rectangle<monster>(l, t, r, b) != nullptr;
}

void grave1_first_arena::rise(double px, int delay)
{
    if (auto* m = static_cast<arisen_arise*>(summon<arisen_arise>(px, floor(), delay))) m->auto_rise = false;
}

// A flock perched along a stretch, frightened off at once.
void grave1_first_arena::birds(int count, double px, double py, int spread)
{
    // The birds land at random within spread and the activator goes in its middle: for x + 224 and
    // a spread of 64 they sit between x + 224 and x + 288, and it stands at x + 256.
    for (int i = 0; i < count; ++i) rt::Class::of<wildlife_idle_bird>().create(px + rnd(spread), py, wildlife_layer);
    rt::Class::of<wildlife_scare_activator>().create(px + spread / 2.0, py, wildlife_layer);
}

void grave1_first_arena::on_trigger(player&)
{
    for (int i = 0; i < 3; ++i) rt::Class::of<wildlife_idle_bird>().create(x - 48 + rnd(32), y + 80, wildlife_layer);
    rt::Class::of<wildlife_scare_activator>().create(x - 64, y + 80, wildlife_layer);
}

void grave1_first_arena::on_wave(int n)
{
    const rt::Class coffin = rt::Class::of<zombie_coffin1_appear>();
    const player* hero = the_hero();
    const rt::View& v = rt::view();
    switch (Wave(n)) {
    case risers:
        // The gate, the view and the birds belong to the first round; the second comes here with
        // all of that done.
        if (!cycle_repeat) {
            barrier_r = find(BarrierAt::gate(288));
            barrier_r.close();
            lock_view(world::keep, x + 304, Glide::none);
            birds(5, x + 224, y + 64, 64);
            birds(3, x + 48, y + 64, 64);
        }
        // The places are x - 16, x + 64, x + 144 and x + 224, each shifted by up to 24, so
        // neighbours stay at least 32 apart. The delays are 5, 45, 85 and 125.
        for (int i = 0; i < 4; ++i) rise(x - 16 + 80 * i + rt::irandom_range(-24, 24), 5 + 40 * i);
        if (!cycle_repeat)
            then(coffins, 180);
        else
            then(necromancer, 30);
        break;
    case coffins: {
        // The pair rises away from the hero: at x + 224 and x + 256 when he is in the left half,
        // otherwise at x - 32 and x.
        const double zx = hero_left_half() ? x + 224 : x - 32;
        summon_on(coffin, zx, floor(), 5);
        summon_on(coffin, zx + 32, floor(), 80);
        for (int i = 0; i < 3; ++i) rise(x + 16 + 80 * i, 20 + 60 * i);
        then(three_coffins, 300);
        break;
    }
    case three_coffins: {
        if (!wait_until(objects_on_screen<monster>() <= 2)) return;
        const double hx = hero ? hero->x : v.x + 192;
        // s pushes the middle coffin 48 away from the hero. With the view and its left bound at
        // 1000, a hero at 1100 gives s = 1 and a coffin at 1240; one at 1300 gives 1144. Exactly
        // in the middle, or with no hero, s is 0 and the coffin comes at 1192.
        const int s = hx < v.x + 192 ? 1 : hx > v.x + 192 ? -1 : 0;
        summon_on(coffin, g::view_l + 40, floor(), 10);
        summon_on(coffin, g::view_r - 40, floor(), 30);
        summon_on(coffin, g::view_l + 192 + 48 * s, floor(), 180);
        if (!cycle_repeat) {
            then(first_cycle_end, 320);
        } else {
            then(acid, 160);
            then(risers, 320);
        }
        break;
    }
    case first_cycle_end: {
        if (!wait_until(objects_on_screen<monster>() == 0)) return;
        // The first clear check only drops the flag and looks again later. It is raised again
        // below because the necromancer wave uses the same flag for its own double check.
        if (wait) {
            wait = false;
            return again(60);
        }
        const double zx = hero_left_half() ? x + 224 : x;
        summon<acid_coffin_appear>(zx, floor(), 10);
        cycle_repeat = true;
        wait = true;
        // Two waves are now pending, each on its own timer: coffins carries the chain on, and acid
        // adds its coffin 100 steps after it.
        then(coffins, 320);
        then(acid, 420);
        break;
    }
    case acid: {
        const double zx = hero_left_half() ? x + 144 : x + 80;
        summon<acid_coffin_appear>(zx + rt::irandom_range(-48, 48), floor(), 10);
        break;
    }
    case necromancer: {
        // The strips at the screen's edges do not count: a monster there may be out of the hero's reach.
        if (!wait_until(!any_monster_in(v.x + 16, v.y, v.x + 368, v.y + 216))) return;
        if (wait) {
            wait = false;
            return again(60);
        }
        necro_x = hero_left_half() ? x + 224 : x;
        summon(rt::Class::of<necromancer_appear0>(), necro_x, floor() - necromancer_hover, 10);
        then(necro_waves, 60);
        break;
    }
    case necro_waves: {
        // Each pass spends a wave before it spawns, so the six leave 5, 4, 3, 2, 1 and 0. The one
        // that leaves 1 also schedules an acid coffin, and a seventh finds 0 and waits for an
        // empty screen.
        if (waves > 0) {
            waves -= 1;
            for (int i = 0; i < 2; ++i) rise(rt::irandom_range(g::view_l + 64, g::view_r - 64), 30 + int(rnd(80)));
            const double hx = hero ? hero->x : v.x + 192;
            // Puts the coffin 80 from the hero but at least 48 inside the screen. With the view at
            // 1000 and the hero at 1100, the left place would be 1020, short of 1048, so it goes
            // to 1180. The side is random only when both fit.
            const double zx = hx - 80 < v.x + 48    ? hx + 80
                              : hx + 80 > v.x + 336 ? hx - 80
                                                    : hx + 80 * rt::choose({-1, 1});
            summon_on(coffin, zx, floor(), 5);
            // The :: is needed because inside this class the plain name necromancer is the wave,
            // not the monster. Once the monster is gone the next pass comes after 150 steps
            // instead of 350.
            then(necro_waves, rt::exists<::necromancer>() ? 350 : 150);
            if (waves == 1) then(acid, 180);
            break;
        }
        if (!wait_until(!any_monster_in(v.x, v.y, v.x + 384, v.y + 216))) return;
        then(finale, 60);
        break;
    }
    case finale: {
        end();
        break;
    }
    }
}
