// The sepulcher's smaller scripts: the ghosts' ambush, the ossuary hall, the spider nests and the three fire
// elites that keep its hidden chests.
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/graveyard/levels/grave3_elite_fight.hpp"
#include "content/graveyard/levels/grave3_ghost_pair.hpp"
#include "content/graveyard/levels/grave3_mutant_cell.hpp"
#include "content/graveyard/levels/grave3_necromancer_cell.hpp"
#include "content/graveyard/levels/grave3_ossuary.hpp"
#include "content/graveyard/levels/grave3_ram_cell.hpp"
#include "content/graveyard/levels/grave3_spider_nest.hpp"
#include "content/graveyard/levels/graveyard3.hpp"
#include "content/graveyard/monsters/vampire.hpp"
#include "content/mansion/monsters/specimen.hpp"
#include "core/globals.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/crawler/spider1.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/ghost/ghost.hpp"
#include "monsters/lich/lich.hpp"
#include "monsters/mutant/mutant.hpp"
#include "monsters/necromancer/necro_summon.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "runtime/random.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

#include <algorithm>
#include <vector>

// Scripts the smaller encounters, from a single burst of two ghosts to fights run as timed waves.
// A wave's case spawns, spends a counter or books the next case with then(), while gate cases
// return early until enough of the field is empty. The ossuary goes through its ghost stream
// twice, told apart by stage. The three elite cells share one base that owns the order spawn,
// cleared, open_up; each cell supplies its elite and its chest through virtual methods.
MK_CLASS(grave3_ghost_pair, level_event)
MK_CLASS(grave3_ossuary, level_event)
MK_CLASS(grave3_spider_nest, level_event)
MK_CLASS(grave3_elite_fight, level_event)
MK_CLASS(grave3_mutant_cell, grave3_elite_fight)
MK_CLASS(grave3_necromancer_cell, grave3_elite_fight)
MK_CLASS(grave3_ram_cell, grave3_elite_fight)

namespace {
const rt::Music msc_action_general8{"msc_action_general8"};

/// A ghost that comes out at once, wherever the hero is.
void ghost_at(level_event& ev, double x, double y)
{
    if (auto* s = dynamic_cast<spirit_spawn*>(ev.summon(rt::Class::of<ghost_appear>(), x, y, 0)))
        s->forced_spawn = true;
}

/// Every instance of T in the room, taken before any of them is acted on.
template <class T> std::vector<rt::Ref<T>> all()
{
    std::vector<rt::Ref<T>> found;
    rt::each<T>([&](T& t) { found.emplace_back(&t); });
    return found;
}

void open_doors(rt::Class door)
{
    if (door) rt::world().each(door, [](rt::Instance& d) { d.on_user(exit_door::open_op); });
}

void slide(level_event& ev, double dx, double dy, double move_x, double move_y, double speed)
{
    if (rt::Instance* w = ev.found<wall_moving>(dx, dy))
        wall_moving_set(w, w->x + move_x, w->y + move_y, move_x != 0 ? speed : 0, move_y != 0 ? speed : 0);
}

bool no_lich_between() { return !rt::exists<lich_tp>(); }
} // namespace

// ---- The ghosts' ambush

void grave3_ghost_pair::on_trigger(player& hero)
{
    // Beside the hero in x, but the height is taken from the event, not from him. With no waves to
    // follow, finish() comes at once.
    ghost_at(*this, hero.x + 72, y - rnd(16));
    ghost_at(*this, hero.x - 64, y - rnd(16));
    finish();
}

// ---- The ossuary hall

// The view's top comes down at once onto the hall and the fight's music starts.
grave3_ossuary::grave3_ossuary()
{
    opening = {.bound_top = 320,
               .glide = Glide::none,
               .music = {msc_action_general8, 0.25, 30, 1},
               .first_wave = ghost_stream,
               .first_delay = 150};
}

void grave3_ossuary::on_create()
{
    level_event::on_create();
    x_center = x + 64;
}

void grave3_ossuary::on_wave(int n)
{
    const double bottom = floor();
    const rt::Class lich = rt::Class::of<lich_appear1>();
    switch (Wave(n)) {
    case ghost_stream: {
        // ghost_appear is counted as well, so a ghost still on its way out holds back the next.
        if (!wait_until(objects_on_screen<monster>() + objects_on_screen<ghost_appear>() < 2, 5)) return;
        struct Spot {
            double dx, dy;
        };
        constexpr Spot spots[] = {{112, -48}, {-112, -48}, {80, -64}, {-80, -64}}; // for 1 to 4 ghosts left
        // The count picks the spot before it is lowered: 4, 3, 2, 1 give -80, 80, -112 and 112,
        // left and right by turns. The clamp keeps the index within 0 to 3.
        const Spot s = spots[std::clamp(ghosts, 1, 4) - 1];
        ghost_at(*this, x_center + s.dx + rt::irandom_range(-16, 16), bottom + s.dy + rt::irandom_range(-8, 8));
        ghosts -= 1;
        if (ghosts > 1)
            then(ghost_stream, 90);
        else if (ghosts == 1)
            then(ghost_stream, 5);
        else if (stage == 1)
            then(spitters, 120);
        else
            then(necromancers, 120);
        break;
    }
    case spitters:
        if (!wait_until(objects_on_screen<monster>() + objects_on_screen<ghost_appear>() + rt::count<ghost>() == 0))
            return;
        // On the hall's tiers: a spitter never falls, so it comes out on the floor under its spot.
        summon<acid_spitter_appear0>(x_center + 92, floor_under(x_center + 92, above(4)), 15);
        summon<acid_spitter_appear0>(x_center - 92, floor_under(x_center - 92, above(4)), 45);
        summon_on(lich, x_center + 160, above(5), 120);
        summon_on(lich, x_center - 160, above(5), 150);
        // Both waves are booked here because specimens books nothing itself; that lets the
        // necromancers wave use it again and go on to open_up instead.
        then(specimens, 250);
        then(second_ghosts, 400);
        break;
    case specimens:
        if (!wait_until(objects_on_screen<monster>() < 3 && no_lich_between())) return;
        summon<specimen_appear0>(x_center + 160, floor(), 5, left);
        summon<specimen_appear0>(x_center - 160, floor(), 65, right);
        break;
    case second_ghosts:
        if (!wait_until(none_on_screen<monster>() && no_lich_between())) return;
        ghosts = 2;
        // Stage 2 sends the emptied stream on to necromancers; left at 1 it would go back to
        // spitters and the hall would loop.
        stage = 2;
        then(ghost_stream, 120);
        break;
    case necromancers: {
        if (!wait_until(objects_on_screen<monster>() + objects_on_screen<ghost_appear>() == 0)) return;
        const rt::Class necro = rt::Class::of<necromancer_appear0>();
        // The first stands 92 to 28 left of the middle, the second 92 to 156 right of it; the
        // random part of the height moves them down.
        summon(necro, x_center - 92 + rnd(64), above(8.5) + rnd(32), 15);
        summon(necro, x_center + 92 + rnd(64), above(8.5) + rnd(32), 45);
        summon_on(lich, x_center - 140, floor(), 150);
        summon_on(lich, x_center + 120, above(3), 210);
        then(specimens, 420);
        then(open_up, 600);
        break;
    }
    case open_up:
        if (!wait_until(none_on_screen<monster>() && no_lich_between())) return;
        for (auto& s : all<necro_summon>())
            if (necro_summon* walker = s.get()) walker->take_damage();
        slide(*this, 128, 16, -64, 0, 0.5);
        slide(*this, -144, -32, 0, -48, 0.5);
        // Relative to the present bound: a second run of this wave would lower the view again.
        g::view_bot += 16;
        finish();
        break;
    }
}

// ---- The spider nests

void grave3_spider_nest::on_create()
{
    level_event::on_create();
    spawn_left = x - 80;
    spawn_top = box().bottom;
    door_open = rt::Class::find("grave3_door1_1");
}

bool grave3_spider_nest::ready() const
{
    const player* hero = the_hero();
    return hero && hero->y < y;
}

// The area is 384 by 160, from the view's left edge and the event's top, so it moves sideways with
// the view. Eggs count, so one not yet hatched keeps the door shut.
int grave3_spider_nest::in_nest() const
{
    const double l = rt::view().x, t = box().top;
    return objects_in_area<monster>(l, t, l + 384, t + 160) + objects_in_area<monster_egg>(l, t, l + 384, t + 160);
}

void grave3_spider_nest::on_wave(int n)
{
    switch (Wave(n)) {
    case spiders_come: {
        // spawn_right and spawn_bot are widths, not edges: px runs from x - 80 to x + 176.
        double px = spawn_left + rnd(spawn_right), py = spawn_top + rnd(spawn_bot);
        // Pushes the spot down by 4 while an 18 by 18 box there meets a wall, 16 times at most, or
        // 64 in all.
        for (int i = 0; i < 16 && rt::collision_rectangle<wall>(px - 9, py - 9, px + 9, py + 9); ++i) py += 4;
        summon(rt::Class::of<spider1_appear0>(), px, py, 5, right);
        spiders -= 1;
        if (spiders > 0) then(spiders_come, 45 + static_cast<int>(rnd(30)));
        // After the twelfth spider the vampire is called and the last three are held back by 180
        // more, added to the delay then() has just set: 45 becomes 225.
        if (spiders == 3) {
            then(wake_vampire, 60);
            timers[spiders_come] += 180;
        }
        break;
    }
    case wake_vampire: {
        if (!wait_until(in_nest() <= 3)) return;
        const rt::View& v = rt::view();
        vampire_appear0* woken = nullptr;
        // Takes the first one strictly inside the 384 by 216 view, whose timer is then set to 5.
        // With none there the nest goes on without it.
        rt::each<vampire_appear0>([&](vampire_appear0& m) {
            if (!woken && m.x > v.x && m.x < v.x + 384 && m.y > v.y && m.y < v.y + 216) woken = &m;
        });
        if (woken) woken->timers[0] = 5;
        then(nest_clear, 240);
        break;
    }
    case nest_clear:
        if (!wait_until(in_nest() == 0)) return;
        then(open_door, 120);
        break;
    case open_door:
        open_doors(door_open);
        finish();
        break;
    }
}

// ---- The fire elites

void grave3_elite_fight::on_trigger(player&)
{
    start();
    then(spawn, 120);
}

bool grave3_elite_fight::done() const { return none_on_screen<monster>(); }

void grave3_elite_fight::on_wave(int n)
{
    switch (Wave(n)) {
    case spawn:
        spawn_elite();
        // The first check comes well after the elite's own delay of 5 or 20, so an empty screen
        // before he appears does not pass for a win.
        then(cleared, 300);
        break;
    case cleared:
        if (!wait_until(done())) return;
        then(open_up, 120);
        break;
    case open_up:
        finish_fight();
        end();
        break;
    }
}

namespace {
// The marker is what summon returned, so the fire goes where the elite is about to come out; with
// null nothing is made.
void elite_fire(level_event& ev, rt::Instance* marker)
{
    if (marker) rt::create<trigger_elite_fire>(marker->x, marker->y, ev.monster_layer);
}

void wake_chest(level_event& ev, double dx)
{
    if (auto* chest = ev.found<bonus_chest_inactive>(dx, 0)) chest->activate();
}
} // namespace

bool grave3_mutant_cell::ready() const
{
    const player* hero = the_hero();
    return hero && hero->x < x;
}

void grave3_mutant_cell::on_create()
{
    grave3_elite_fight::on_create();
    // The bound depends on where the cell stands, so it is set here and not with the fixed parts
    // in the constructor.
    opening.bound_r = x + 32;
}

void grave3_mutant_cell::spawn_elite() { elite_fire(*this, summon<mutant_appear0>(x - 160, floor(), 5, right)); }

void grave3_mutant_cell::finish_fight() { wake_chest(*this, -96); }

bool grave3_necromancer_cell::ready() const
{
    const player* hero = the_hero();
    return hero && hero->x > x;
}

void grave3_necromancer_cell::spawn_elite()
{
    elite_fire(*this, summon(rt::Class::of<necromancer_appear0>(), x + 100, above(4), 20, left));
}

// A fiend_tp anywhere in the room keeps the cell shut, even when no monster is on screen.
bool grave3_necromancer_cell::done() const { return none_on_screen<monster>() && !rt::exists<fiend_tp>(); }

void grave3_necromancer_cell::finish_fight() { wake_chest(*this, 144); }

void grave3_ram_cell::spawn_elite() { elite_fire(*this, summon<ram_appear0>(x + 224, floor(), 20, left)); }

// Offset 0: the chest shares the event's own position.
void grave3_ram_cell::finish_fight() { wake_chest(*this, 0); }
