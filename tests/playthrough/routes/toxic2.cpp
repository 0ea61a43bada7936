// The way up the contaminated shaft: in through the shut door, each floor cleared until its hatch slides, up
// through it ahead of the acid, the flooded head of the shaft, the corridor along the roofs and the elite arena.
// Taking everything, it first takes the hall's silver, beats in the annex's panel for the silver behind it and
// goes down the manhole into the vault for its chest, and on the roofs beats in the corridor's panel at its end.
#include "playthrough/mission.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/toxic/levels/toxic2_arenas.hpp"
#include "content/toxic/levels/toxic2_rising_acid.hpp"
#include "core/game_controller.hpp"
#include "runtime/world.hpp"
#include "world/moving_pieces.hpp"

#include <cmath>

namespace mission::routes {

using namespace route;

namespace {
/// The hatch in the slab whose top is `slab` has slid away from its hole.
bool hatch_open(double slab)
{
    bool open = false;
    rt::each<wall_moving>([&](wall_moving& w) {
        if (w.y == slab && std::abs(w.x - 176) >= 80) open = true;
    });
    return open;
}

/// No monster is left on the corridor's deck over the elite arena: a flyer left there follows him down the drop
/// and keeps the arena from ending from under its ceiling.
bool corridor_clear()
{
    bool clear = true;
    rt::each<monster>([&](monster& m) {
        if (m.hp > 0 && m.x >= 944 && m.x <= 1328 && m.y >= 16 && m.y < 160) clear = false;
    });
    return clear;
}

/// He stands below the corridor's deck, in the tank hall over the elite arena.
bool down_in_the_tank_hall()
{
    const player* hero = the_hero();
    return hero && hero->x >= 944 && hero->x <= 1328 && hero->y > 200 && hero->y < 416;
}

/// The loose panel whose top left is (x, y), on a floor 48 px under it, beaten in from a little way west of it,
/// so that what it hides can be reached.
Goal break_panel(const std::string& name, int x, int y)
{
    return {name, [name, x, y](pilot::Pilot& p) {
                rt::Instance* panel = rt::world().nearest(rt::Class::find("toxic_fake_wall"), x, y);
                if (!panel || std::abs(panel->x - x) > 16 || std::abs(panel->y - y) > 16) return true;
                const rt::Ref<> handle(panel);
                if (!p.stand(name, {x - 90, y + 24, x - 50, y + 48})) return false;
                for (int i = 0; i < 1200 && handle.get() && p.hero(); ++i) {
                    p.hold_keys({static_cast<signed char>(p.hero()->facing() == 1 ? 0 : 1), false, false});
                    p.step();
                    p.hold_keys({});
                    // An empty rifle fills only while the trigger is left alone.
                    if (p.hero()->gauges().rifle_bullets > 0 && i % 12 == 0) p.tap("x", 1);
                }
                if (handle.get()) p.note_failure(name + ": the panel still stands");
                return !handle.get();
            }};
}

/// The viper that hangs beside the hall's second landing, over the end of the first (it stands off its ledge's
/// end and never falls): a gunner's level shot passes over it and one aimed up from beside it goes wide, so it
/// is shot from the first landing's west end, where his upward aim runs through it.
Goal hanging_viper()
{
    return {"the viper over the first landing", [](pilot::Pilot& p) {
                rt::Instance* v = rt::world().nearest(rt::Class::find("viper"), 520, 696);
                if (!v || std::abs(v->x - 520) > 12 || std::abs(v->y - 696) > 4) return true;
                const rt::Ref<> handle(v);
                if (!p.stand("under the hanging viper", {480, 722, 496, 752})) return false;
                return until(
                           "the hanging viper", [handle] { return !handle.get(); }, 1800)
                    .reach(p);
            }};
}

/// The corridor's hidden end has given up its silver.
bool roofs_silver_taken()
{
    constexpr std::size_t spot = 7;
    const game_controller* run = core::level_controller();
    return run && run->mission_silver_container.size() >= spot && run->mission_silver_container[spot - 1] > 0;
}

/// The goal, passed over while `skip` holds as it comes up.
Goal unless(std::function<bool()> skip, Goal then)
{
    return {then.name,
            [skip = std::move(skip), reach = std::move(then.reach)](pilot::Pilot& p) { return skip() || reach(p); }};
}

/// The goals that take the corridor's hidden end: over the drop in the deck, the panel beaten in and the
/// silver behind it, each passed over once the silver is taken or while `skip` holds.
void roofs_end(Route& r, const std::function<bool()>& skip)
{
    const auto either = [skip] { return roofs_silver_taken() || skip(); };
    r.push_back(unless(either, stand("over the drop", {1170, 114, 1300, 144})));
    r.push_back(unless(either, break_panel("the corridor's loose panel", 1536, 160)));
    r.push_back(unless(either, silver(7)));
}

/// A live monster that stands on a rung of the ladder up through the slab whose top is `slab`, low enough over
/// the floor under it for a leap from that floor to come level with it: none, or the first.
monster* on_the_rungs(double slab)
{
    monster* found = nullptr;
    rt::each<monster>([&](monster& m) {
        const rt::Box b = m.box();
        if (!found && m.hp > 0 && b.left < 224 && b.right > 192 && b.bottom > slab + 88 && b.bottom < slab + 176)
            found = &m;
    });
    return found;
}

/// What has settled on the ladder's rungs over his head (a slime dropped into the hatch that stayed on a rung)
/// blocks the climb and never comes down to him: from his floor beside the ladder he leaps and strikes at it
/// as he comes level.
Goal rungs_clear(const std::string& name, double slab)
{
    return {name, [name, slab](pilot::Pilot& p) {
                for (int tries = 0; tries < 12 && on_the_rungs(slab) && p.hero(); ++tries) {
                    // On the floor under it, just east of the ladder, facing it.
                    const int beside = static_cast<int>(on_the_rungs(slab)->x) + 24,
                              floor = static_cast<int>(slab) + 192;
                    if (!p.stand(name, {beside, floor - 30, beside + 16, floor})) return false;
                    p.hold_keys({-1, false, false});
                    p.step();
                    for (int i = 0; i < 60 && p.hero(); ++i) {
                        p.hold_keys({0, i < 12, false});
                        if (i == 9) p.tap("x", 0);
                        p.step();
                        if (i > 12 && p.hero() && p.hero()->grounded != player::in_air) break;
                    }
                    p.hold_keys({});
                }
                return p.hero() != nullptr;
            }};
}

/// The floor under the slab whose top is `slab` fought until its hatch slides. What settles on the ladder's rungs
/// meanwhile, and stays there, counts as the floor's and is leapt at from beside the ladder.
Goal clear_floor(const std::string& name, double slab)
{
    const Goal rungs = rungs_clear(name + ": the ladder", slab);
    return {name, [name, slab, rungs](pilot::Pilot& p) {
                const int start = p.steps_taken();
                while (!hatch_open(slab) && p.hero()) {
                    const int left = 3000 - (p.steps_taken() - start);
                    if (left <= 0) break;
                    int settled = 0; // steps that something has stood on the rungs
                    p.wait_until(
                        name,
                        [&] {
                            settled = on_the_rungs(slab) ? settled + 1 : 0;
                            return hatch_open(slab) || settled > 180;
                        },
                        left);
                    if (settled > 180 && !rungs.reach(p)) return false;
                }
                return hatch_open(slab);
            }};
}

/// Whether a live monster stands in the hatch's hole in the slab whose top is `slab`, on the grating over it or
/// on the ladder under it.
bool in_the_hatch(double slab)
{
    bool there = false;
    rt::each<monster>([&](monster& m) {
        if (m.hp > 0 && m.x >= 96 && m.x <= 320 && m.y >= slab - 64 && m.y < slab + 192) there = true;
    });
    return there;
}

/// Whether the gauge of the floor under the slab whose top is `slab` has twelve seconds or less left: time for
/// the climb and for a fight on the rungs with what stands over the hole, off his screen, on the floor above.
bool gauge_running_out(double slab)
{
    bool late = false;
    rt::each<toxic2_event_contamination>([&](toxic2_event_contamination& d) {
        if (d.y > slab && d.y < slab + 192 && d.show_level &&
            (d.level_images - 1 - d.level_index) * d.level_speed <= 720)
            late = true;
    });
    return late;
}

/// Once the hatch has slid, what walks the floor above comes to its hole and drops through it: a hero on the
/// rungs is knocked back down by it and the gauge runs out under him. He fights it from below until the hole
/// has stayed empty a second, and climbs then in any case while the gauge still leaves him time.
Goal hatch_settled(const std::string& name, double slab)
{
    return {name, [name, slab](pilot::Pilot& p) {
                int busy = p.steps_taken();
                return p.wait_until(
                    name,
                    [&] {
                        if (in_the_hatch(slab)) busy = p.steps_taken();
                        return p.steps_taken() - busy > 120 || gauge_running_out(slab);
                    },
                    1800);
            }};
}
} // namespace

Route toxic2(bool everything)
{
    Route r;
    if (everything) {
        r.push_back(hanging_viper());
        r.push_back(silver(6)); // up on the hall's catwalks
        r.push_back(break_panel("the annex's loose panel", 1088, 752));
        r.push_back(silver(8)); // behind it
        r.push_back(chest(3));  // down the manhole in the vault
    }
    r.push_back(close_in_low("up close to the shaft's slimes", true));
    r.push_back(stand("into the shaft", {96, 770, 160, 800}));
    r.push_back(clear_floor("clearing the first floor", 608));
    r.push_back(hatch_settled("the first floor's hatch quiet", 608));
    r.push_back(stand("the second floor", {96, 578, 144, 608}));
    r.push_back(clear_floor("clearing the second floor", 416));
    r.push_back(hatch_settled("the second floor's hatch quiet", 416));
    r.push_back(stand("the third floor", {96, 386, 144, 416}));
    r.push_back(clear_floor("clearing the third floor", 224));
    r.push_back(hatch_settled("the third floor's hatch quiet", 224));
    r.push_back(close_in_low("out of the shaft", false));
    r.push_back(stand("the head of the shaft", {48, 98, 112, 128}));
    r.push_back(
        fight_through("the flooded floor", [] { return !rt::exists<toxic2_flooded_arena>(); }, {16, 16, 400, 256}));
    r.push_back(stand("the corridor along the roofs", {600, 98, 660, 128}));
    // What walks the deck over the tank hall could follow him down into the elite arena: it is cleared on the
    // way. Taking everything, he then leaps the drop in the deck for the corridor's end and comes back to it.
    r.push_back(stand("over the tank hall", {976, 114, 1072, 144}));
    // Knocked down the drop in the deck while at it, he has no way back up: what is left up there is let be.
    r.push_back(fight_through(
        "the corridor over the tank hall", [] { return corridor_clear() || down_in_the_tank_hall(); },
        {944, 16, 1328, 160}, 3000));
    if (everything) {
        // What the deck's slimes split into comes down a moment after: the leap over the drop waits for it.
        r.push_back(unless(down_in_the_tank_hall, until("the deck still", [still = 0]() mutable {
                               still = corridor_clear() ? still + 1 : 0;
                               return still > 90;
                           })));
        roofs_end(r, down_in_the_tank_hall);
    }
    r.push_back(stand("down in the tank hall", {1090, 242, 1180, 272}));
    r.push_back(
        fight_through("the elite arena", [] { return !rt::exists<toxic2_elite_arena>(); }, {944, 160, 1328, 416}));
    // Taking everything but drawn down the drop before the corridor's end (after a flyer that dived into it), he
    // goes the long way round once the arena is over: back west over the hall, up the drained shaft and along the
    // roofs, and down the drop again.
    if (everything) roofs_end(r, [] { return false; });
    // The walls open while the arena tidies up, and what he chases meanwhile can lead him out west over the hall
    // and down the shaft: from there he comes back through the tank hall to the way east before he makes for
    // the exit.
    r.push_back({"the way east", [](pilot::Pilot& p) {
                     const player* hero = p.hero();
                     return hero && (hero->x >= 944 || p.stand("the way east", {1360, 370, 1420, 400}));
                 }});
    r.push_back(door("toxic2_door_exit"));
    return r;
}

} // namespace mission::routes
