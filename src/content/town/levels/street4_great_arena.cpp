/*
 * Runs two chains of waves side by side: a viper run that re-queues itself while its count lasts,
 * and the main sequence of hives, flyers, wyrms and rats. They meet through the snakes counter,
 * which the main sequence refills to start a new run and reads to learn how far that run has got.
 * The gate positions come from the middle of the box, so part of the set-up waits for creation.
 * The last wave widens the stored east bounds and then starts an ending in two halves.
 */
#include "content/town/levels/street4_great_arena.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "monsters/beast/wyrm.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/viper/viper.hpp"
#include "world/exit_door.hpp"

MK_CLASS(street4_great_arena, level_event)

namespace {
const rt::Music msc_action_general8{"msc_action_general8"};
const rt::Music msc_explore_dungeon4{"msc_explore_dungeon4"};

// Finds a class by its name at run time, so the compiler does not catch a misspelt one.
rt::Class kind(const char* name) { return rt::Class::find(name); }

/// The tiers the vipers rise on: x from the middle (a spread, or a distance either side) and the row's height.
struct ViperRow {
    double near, far; // |dx| from near to far; with `sides`, on a random side
    bool sides;
    double dy;
};
// The rows lie 32 apart, from 49 to 177. next_viper draws its index with a fixed rnd(4), so adding
// or removing a row means changing that draw too.
constexpr ViperRow viper_rows[] = {
    {0, 120, false, 49}, {90, 150, true, 81}, {0, 100, false, 113}, {60, 120, true, 145}, {0, 60, false, 177},
};
} // namespace

street4_great_arena::street4_great_arena()
{
    // The west gate comes up first with the old west bound; a moment later the east one, with the view's east
    // side opened to the line beyond.
    ending = {.view = ViewTo::restore,
              .glide = Glide::full,
              .music = {msc_explore_dungeon4, 1, 120, 2},
              .fade_first = true,
              .halves = {.wave = open_east, .delay = 90, .glide = Glide::full}};
}

void street4_great_arena::on_create()
{
    level_event::on_create();
    const rt::Box b = box();
    x_mid = (b.left + b.right) / 2;
    // The whole of opening is replaced here, while ending keeps what the constructor gave it and
    // gains only its east gate. A gate is given as an offset from x, the bound as a room position:
    // with x at 1000 and the middle at 1200, gate_l makes them 8 and 1008.
    opening = {.shut_l = BarrierAt::gate(x_mid + gate_l - x),
               .bound_l = x_mid + gate_l,
               .glide = Glide::full,
               .music = {msc_action_general8, 0.25, 60, 1},
               .first_wave = vipers,
               .first_delay = 60};
    ending.open_r = BarrierAt::gate(x_mid + gate_r - x);
}

// Queued alongside the viper run that opening names as its first wave.
void street4_great_arena::on_trigger(player&) { then(hives, 600); }

rt::Instance* street4_great_arena::on_tier(rt::Class marker, double dx, double dy, int delay, int facing)
{
    // dx counts from the middle of the box but dy from the event's y, and the height passed on is
    // only where the search for a floor begins.
    const double px = x_mid + dx;
    return summon_on(marker, px, floor_under(px, y + dy), delay, facing);
}

bool street4_great_arena::own_monster_in_view()
{
    const rt::View& v = rt::view();
    bool found = false;
    rt::each<monster>([&](monster& m) {
        // Only the origin is tested, so a monster that merely reaches into the view with its body
        // does not count. The right and bottom edges are outside.
        if (!m.summoned && m.x >= v.x && m.x < v.right() && m.y >= v.y && m.y < v.bottom()) found = true;
    });
    return found;
}

void street4_great_arena::next_viper()
{
    // Read before the new marker is placed, so it tells whether the hall had run out of vipers by
    // itself.
    const bool none = none_on_screen<viper>();
    const ViperRow& row = viper_rows[static_cast<int>(rnd(4))];
    double dx = row.near + rnd(row.far - row.near);
    if (row.sides) {
        if (rnd(1) == 0) dx = -dx;
    } else {
        // Replaces the draw above, so near plays no part in these rows: a far of 120 gives -120 to
        // 120.
        dx = rnd(2 * row.far) - row.far;
    }
    on_tier(rt::Class::of<viper_appear0>(), dx, row.dy, 10);
    --snakes;
    // An empty screen cuts the wait to a fifth, 36 instead of 180. At zero the run stops until
    // another wave refills the count and queues it again.
    if (snakes > 0) then(vipers, none ? snake_delay / 5 : snake_delay);
}

void street4_great_arena::on_wave(int n)
{
    const player* h = the_hero();
    const rt::View& v = rt::view();
    switch (Wave(n)) {
    case vipers:
        if (!wait_until(fewer_on_screen<viper>(5))) return;
        next_viper();
        break;
    case hives:
        // The count starts at 12, so eight vipers have been sent by the time this passes.
        if (!wait_until(snakes <= 4)) return;
        place(rt::Class::of<hive>(), x_mid - 90, y + 16);
        place(rt::Class::of<hive>(), x_mid + 120, y + 16);
        then(wyvern_and_imps, 120);
        break;
    case wyvern_and_imps: {
        if (!wait_until(!own_monster_in_view())) return;
        if (rt::Instance* w = summon(rt::Class::of<wyvern_appear0>(), x_mid, y + 111, 5))
            kind("trigger_elite_bomb").create(w->x, w->y, w->layer());
        on_tier(rt::Class::of<imp_appear0>(), -90, 50, 120, right);
        on_tier(rt::Class::of<imp_appear0>(), 90, 50, 180, left);
        on_tier(rt::Class::of<imp_appear0>(), -90, 146, 300, right);
        on_tier(rt::Class::of<imp_appear0>(), 90, 146, 360, left);
        // The longest imp delay is 360, so the check for an empty hall starts after the last of
        // them is due.
        then(before_wyrms, 450);
        break;
    }
    case before_wyrms:
        if (!clear<monster>()) return;
        then(wyrms, 120);
        break;
    case wyrms: {
        const bool hero_left = h && h->x < v.x + 192, hero_high = h && h->y < v.y + 108;
        // The first wyrm takes the side across from the hero at his own height, the second his
        // side at the other height. A hero on the left and low down gets them at (96, 176) and
        // (-96, 112).
        const double first_x = hero_left ? 96 : -96, first_y = hero_high ? 112 : 176;
        on_tier(rt::Class::of<wyrm_appear0>(), first_x, first_y, 10);
        on_tier(rt::Class::of<wyrm_appear0>(), -first_x, hero_high ? 176 : 112, 30);
        snakes = 8;
        snake_delay = 240;
        then(vipers, 90);
        then(cacodemon, 400);
        break;
    }
    case cacodemon:
        // Goes on once the wyrms are gone from the screen, or earlier if at most three monsters
        // are there and no more than one viper is still to come.
        if (!wait_until(none_on_screen<wyrm>() || (fewer_on_screen<monster>(4) && snakes < 2))) return;
        summon(rt::Class::of<cacodemon_appear0>(), x_mid + rnd(120) - 60, y + 110, 10);
        snake_delay = 150;
        then(rats, 240);
        break;
    case rats: {
        // The hall can be empty between two vipers, so the run must be used up too. That also
        // keeps the refill below from cutting it short.
        if (!wait_until(none_on_screen<monster>() && snakes == 0, 60)) return;
        auto rat = [&](double dx, double dy, int delay) {
            if (auto* m = static_cast<rat_appear0*>(on_tier(rt::Class::of<rat_appear0>(), dx, dy, delay))) {
                m->rat_type = 2;
                kind("trigger_elite_blood").create(m->x, m->y, m->layer());
            }
        };
        rat(rnd(64) - 32, 54, 90);
        rat(rnd(64) - 32, 182, 180);
        // Called last but due first, at 30 against 90 and 180.
        rat(0, 118, 30);
        snakes = 3;
        snake_delay = 120;
        then(vipers, 360);
        // The three vipers are due at 600 at the latest, which matters because open_west does not
        // look at snakes.
        then(open_west, 900);
        break;
    }
    case open_west: {
        if (!clear<monster>()) return;
        // The east side of the view, of the hall's zone and of door 1_2's arrival goes to the room's end: the
        // second half of the ending writes back the west bound the lock saved and this one.
        const double east = rt::world().room_width();
        // Must be in place before the second half of the ending, which follows the first by 90.
        view_r_temp = east;
        rt::world().each(kind("street4_camera_change7"),
                         [&](rt::Instance& z) { static_cast<camera_change&>(z).right_side = east; });
        if (exit_door* d = door_named("street4_door1_2")) d->camera_view_r = east;
        end();
        break;
    }
    case open_east: break; // the ending's second half runs in its place
    }
}
