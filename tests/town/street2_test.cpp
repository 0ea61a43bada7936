// The Broken Bridge through the driver: where its doors lead and which stand open, the cellar lever and the
// tentacle pit it starts, the drawbridge that comes down as the hero comes back up, the last yard's ambush and
// the bridge arena's stages.
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "content/town/levels/street2.hpp"
#include "content/town/levels/street2_bridge_arena.hpp"
#include "content/town/levels/street2_drawbridge_scene.hpp"
#include "content/town/levels/street2_rat_ambush.hpp"
#include "content/town/levels/street2_tentacle_pit.hpp"
#include "content/town/monsters/mine.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/monsters/tentacle.hpp"
#include "content/town/serpent/serpent.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "level_yard.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "rooms/room_street2.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"

#include <set>
#include <string>
#include <vector>

namespace {
namespace area = rooms::room_street2;

constexpr double street = 288; // the street's and the cellars' feet line

// Enters the second street afresh for each test and gives the tests ways to strike the lever, use
// a door, clear the room and look things up. Most lookups go by position, because the room holds
// several drawbridges and gates of the same class.
class Street2 : public fixture::RoomYard {
public:
    void SetUp() override
    {
        RoomYard::SetUp();
        enter("room_street2");
    }
    exit_door& door(const char* name) { return *static_cast<exit_door*>(named(name)); }
    // Gives the first T in the room without checking that it is the sole one. The check is an
    // EXPECT because a gtest ASSERT returns void and cannot stand in a function that returns a
    // value.
    template <class T> T& only()
    {
        T* t = rt::first<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    /// The hero stood in a door, Up held until the door has brought him out at its partner.
    void go_through(exit_door& d)
    {
        put_hero(d.x + 8, d.box().bottom);
        steps(2);
        h.hold("up");
        // Read before the wait, so the target stays fixed while he travels. Arrival means within 2
        // px of it; after 120 steps the wait gives up without reporting, and the caller's own
        // checks have to notice.
        const double to_x = d.dest_x;
        until([&] { return std::abs(hero()->x - to_x) < 2; }, 120);
        h.release("up");
    }
    // Destroying the lever stands in for the hero's blow, so whatever follows has to hang on the
    // lever being gone.
    void strike_lever() { only<street2_lever1>().destroy(); }
    /// Kills every monster in the room outright.
    void kill_all()
    {
        // The damage is taken from each monster's own hp plus 10, so it exceeds what is left
        // however tough the monster is.
        for (monster* m : all<monster>()) m->deliver(m->hp + 10, 0);
    }
    // Takes a class as a value rather than a template argument, so a test can count a kind it
    // knows only by name, such as fiend_appear1.
    int count_of(rt::Class c) const
    {
        int n = 0;
        rt::world().each(c, [&](rt::Instance&) { ++n; });
        return n;
    }
    /// The Ts in the cellars, the pit's own among them (the flooded square keeps one tentacle of its own).
    template <class T> int in_cellars() const
    {
        int n = 0;
        // Adds 1 for each T at or beyond the cellars' left edge; the other edges are not tested.
        rt::each<T>([&](T& t) { n += t.x >= area::cellars.l; });
        return n;
    }
    drawbridge& bridge_at(double x)
    {
        drawbridge* found = nullptr;
        rt::each<drawbridge>([&](drawbridge& b) {
            // Matches within 1 px rather than exactly, as positions are doubles.
            if (std::abs(b.x - x) < 1) found = &b;
        });
        EXPECT_NE(found, nullptr) << x;
        return *found;
    }
};

TEST_F(Street2, EveryDoorLeadsOntoAFloorInsideItsViewAndOnlyTheWayBackAndOnAreShut)
{
    EXPECT_EQ(check_arrivals(), 4);
    for (const char* open : {"street2_door1_1", "street2_door1_2", "street2_door2_1"}) EXPECT_TRUE(door(open).active);
    EXPECT_FALSE(door("street2_door2_2").active);
    EXPECT_FALSE(door("street2_door_exit").active);
    // The street's two drawbridges stand raised: the door down is the only way off the start.
    const auto& scene = only<street2_drawbridge_scene>();
    // The scene keeps its bridges as offsets from its own x, so they must be added to it to find
    // the bridge.
    EXPECT_FALSE(bridge_at(scene.x + street2_drawbridge_scene::west_bridge).active);
    EXPECT_FALSE(bridge_at(scene.x + street2_drawbridge_scene::east_bridge).active);
}

TEST_F(Street2, TheLeverShutsThePitBehindTheHeroOnlyOnceHeIsInIt)
{
    auto& pit = only<street2_tentacle_pit>();
    put_hero(pit.x + 200, street);
    steps(2);
    strike_lever();
    steps(3);
    EXPECT_EQ(g::view_l, pit.x_min);
    EXPECT_TRUE(door("street2_door1_1").quick_save);
    // Touching its line from the east side starts nothing; the pit stays armed.
    put_hero(pit.x + 8, street);
    steps(20);
    EXPECT_TRUE(pit.armed);
    // Counted in the cellars alone, since a tentacle stands elsewhere in the room from the start.
    EXPECT_EQ(in_cellars<tentacle>(), 0);
    // Walked in past it, the east gate shuts and the view closes on the pit.
    put_hero(pit.x - 2, street);
    steps(2);
    put_hero(pit.x - 60, street);
    steps(10);
    EXPECT_FALSE(pit.armed);
    // The closed view is 384 px wide, measured from the pit's left edge.
    EXPECT_EQ(g::view_r, pit.x_min + 384);
    gate* east = pit.found<gate>();
    ASSERT_NE(east, nullptr);
    EXPECT_FALSE(east->active);
}

TEST_F(Street2, ThePitRaisesOneThreeAndFiveTentaclesAndOpensOnceNoneWaitsBelow)
{
    auto& pit = only<street2_tentacle_pit>();
    put_hero(pit.x + 200, street);
    steps(2);
    strike_lever();
    put_hero(pit.x - 2, street);
    steps(2);
    put_hero(pit.x - 120, street);
    steps(10);
    // Both gates are found while the pit stands, because their places are worked out from it and
    // it is gone before they are checked for opening.
    gate* west = pit.found<gate>(-street2_tentacle_pit::pit_width);
    gate* east = pit.found<gate>();
    ASSERT_TRUE(west && east);
    std::vector<int> waves;
    // Keeps the ids of all waves together, so a wave's size is the growth of the set since the
    // wave began: 0 to 1, 1 to 4 and 4 to 9 give 1, 3 and 5.
    std::set<rt::Id> seen;
    for (int wave = 0; wave < 3; ++wave) {
        const int before = static_cast<int>(seen.size());
        until(
            [&] {
                rt::each<tentacle>([&](tentacle& t) {
                    if (t.x >= area::cellars.l) seen.insert(t.id());
                });
                return static_cast<int>(seen.size()) > before;
            },
            400);
        // The wait ends at the first new tentacle. Two more steps and a second sweep take in any
        // of the same wave that come just after it.
        steps(2);
        rt::each<tentacle>([&](tentacle& t) {
            if (t.x >= area::cellars.l) seen.insert(t.id());
        });
        waves.push_back(static_cast<int>(seen.size()) - before);
        // The tentacles wait out of sight under the floor: they keep the pit shut all the same.
        steps(260);
        EXPECT_FALSE(west->active);
        // The wave is killed only after the long wait, so the shut gate above is tested with its
        // tentacles alive. The next wave is then awaited from the top of the loop.
        kill_all();
    }
    EXPECT_EQ(waves, (std::vector<int>{1, 3, 5}));
    until([&] { return !rt::exists<street2_tentacle_pit>(); }, 400);
    steps(60);
    EXPECT_TRUE(west->active);
    EXPECT_TRUE(east->active);
    EXPECT_EQ(g::view_l, door("street2_door1_1").camera_view_l);
    EXPECT_EQ(g::view_r, area::pit.r);
}

TEST_F(Street2, ComingBackUpAfterTheLeverLowersTheDrawbridgeWhileTheClockStands)
{
    auto& scene = only<street2_drawbridge_scene>();
    drawbridge& west = bridge_at(scene.x + street2_drawbridge_scene::west_bridge);
    drawbridge& east = bridge_at(scene.x + street2_drawbridge_scene::east_bridge);
    exit_door& up = door("street2_door1_2");
    // He is beside the cellar's door when the lever goes, away from the street, which is the case
    // in which the west bridge comes down at once.
    put_hero(up.x - 60, street);
    strike_lever();
    steps(2);
    EXPECT_TRUE(west.active) << "down at once, out of sight";
    EXPECT_EQ(up.camera_view_l, 0);
    go_through(up);
    EXPECT_TRUE(rt::exists<player_pause_marker>()) << "the run's clock stands while he watches";
    // The east bridge is the one he watches: it is still awaited after he has come out, while the
    // west one was down before he went up.
    until([&] { return east.active; }, 200);
    EXPECT_TRUE(east.active);
    until([&] { return !rt::exists<street2_drawbridge_scene>(); }, 30);
    EXPECT_FALSE(rt::exists<street2_drawbridge_scene>());
    EXPECT_FALSE(rt::exists<player_pause_marker>());
    EXPECT_EQ(g::view_r, street2::east_street_r);
    // The door's stored bound must match the live view, or going down and up again would bring
    // back the narrower street.
    EXPECT_EQ(up.camera_view_r, street2::east_street_r);
}

TEST_F(Street2, TheAmbushSendsEightRatsToughestLastThenShowsTheChestsAndOpensTheWayOn)
{
    auto& ambush = only<street2_rat_ambush>();
    put_hero(ambush.x + 40, street);
    std::vector<std::pair<double, int>> rats; // where each rat rose, and its kind
    std::set<rt::Id> seen;
    bool elite = false;
    until(
        [&] {
            rt::each<rat_appear0>([&](rat_appear0& m) {
                // Rat markers west of the last yard are left out. Place and kind are stored on
                // first sight, so the list keeps the order in which the rats rose.
                if (m.x >= area::last_yard.l && seen.insert(m.id()).second) rats.emplace_back(m.x, m.rat_type);
            });
            // Once seen it stays true, since the trigger may exist for only a few steps and the
            // test must not depend on catching it at the end.
            elite = elite || rt::exists<trigger_elite_fire>();
            // Keep the yard clear, so each rat comes as soon as it may.
            for (monster* m : all<monster>())
                if (m->cls() != rt::Class::of<monster>()) m->deliver(m->hp + 10, 0);
            return rats.size() == 8;
        },
        4000);
    ASSERT_EQ(rats.size(), 8u);
    for (std::size_t i = 0; i < rats.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rats[i].first, i % 2 == 0 ? ambush.rat_x2 : ambush.rat_x1);
        // Rats 0 to 3 are kind 0, rats 4 and 5 are kind 1, and rats 6 and 7 are kind 2. Their
        // places alternate, beginning with rat_x2.
        EXPECT_EQ(rats[i].second, i < 4 ? 0 : i < 6 ? 1 : 2);
    }
    // The wait stops in the step the eighth marker is seen, which may be before its elite trigger
    // exists, so there are a few more steps and another look.
    steps(5);
    elite = elite || rt::exists<trigger_elite_fire>();
    EXPECT_TRUE(elite) << "the last rat comes as a fire elite";
    exit_door& way_on = door("street2_door_exit");
    EXPECT_FALSE(way_on.active);
    until(
        [&] {
            // Repeated on every check, so that anything rising after the last rat's marker cannot
            // keep the ambush from ending.
            kill_all();
            return !rt::exists<street2_rat_ambush>();
        },
        2000);
    steps(40);
    EXPECT_FALSE(rt::exists<bonus_chest_inactive>()) << "every hidden chest shows";
    // The door may still be partway through opening after 40 steps, so moving counts as well as
    // open.
    EXPECT_TRUE(way_on.active || way_on.animating());
}

// Adds the arena and the view of the street before it. The base SetUp must run first, as it enters
// the room the arena is found in. The pointer is good only while the arena stands, and it goes
// when its stages are done.
class BridgeArena : public Street2 {
public:
    street2_bridge_arena* arena = nullptr;
    void SetUp() override
    {
        Street2::SetUp();
        arena = &only<street2_bridge_arena>();
        g::view_top = 80, g::view_bot = 304, g::view_l = 2208, g::view_r = street2::roofs_r;
    }
    // Crosses the arena's line as a walk from west to east would: a touch just inside it, then a
    // stand 40 px beyond its right edge. The start depends on which side he leaves by, so one
    // placement would not do.
    void walk_in()
    {
        put_hero(arena->x + 30, arena->floor());
        steps(2);
        put_hero(arena->box().right + 40, arena->floor());
        steps(10);
    }
};

TEST_F(BridgeArena, OnlyAHeroPastItsLineShutsTheSpanBetweenItsDrawbridges)
{
    put_hero(arena->x - 4, arena->floor());
    steps(20);
    EXPECT_FALSE(arena->started) << "touched from the west it waits";
    walk_in();
    ASSERT_TRUE(arena->started);
    EXPECT_EQ(g::view_l, arena->x_left);
    EXPECT_EQ(g::view_r, arena->x_right + 16);
    EXPECT_FALSE(bridge_at(3520).active);
    EXPECT_FALSE(bridge_at(arena->x_right).active);
    auto& activator = only<monster_activator>();
    // For the fight the activator stops following and is pinned to the middle of the span.
    EXPECT_FALSE(activator.follow);
    EXPECT_EQ(activator.x, arena->x_center);
}

TEST_F(BridgeArena, TenCultistsComeEveryThirdOfTheSecondKindWithARamAfterTheThird)
{
    walk_in();
    std::vector<std::string> markers;
    std::set<rt::Id> seen;
    int ram_after = -1;
    until(
        [&] {
            for (rt::Instance* m : all<monster_appear>()) {
                // Markers outside the span are skipped, and each one inside is taken once. Nothing
                // is killed during this wait, so the cultists come even while earlier ones are
                // alive.
                if (m->x < arena->x_left || m->x > arena->x_right || !seen.insert(m->id()).second) continue;
                const std::string name{m->cls().name()};
                if (name == "ram_appear0")
                    ram_after = static_cast<int>(markers.size());
                else
                    markers.push_back(name);
            }
            return markers.size() == 10;
        },
        4000);
    ASSERT_EQ(markers.size(), 10u);
    for (std::size_t i = 0; i < markers.size(); ++i)
        EXPECT_EQ(markers[i], i % 3 == 1 ? "cultist2_appear0" : "cultist1_appear0") << i;
    EXPECT_EQ(ram_after, 3);
}

TEST_F(BridgeArena, TheNextStageWaitsForTheRamAnywhereInTheRoom)
{
    walk_in();
    until([&] { return arena->cultists_left == 0; }, 4000);
    steps(10);
    // Everything but the ram is removed, so he alone can be holding up the next stage.
    for (monster* m : all<monster>())
        if (!m->is<ram>()) m->deliver(m->hp + 10, 0);
    ram* r = rt::first<ram>();
    ASSERT_NE(r, nullptr);
    r->x = 600; // far off the span
    // Longer than the 300 steps allowed for the stage to begin after his death, so a stage that
    // ignored him would have shown itself by now.
    steps(400);
    EXPECT_EQ(count_of(rt::Class::find("fiend_appear1")), 0);
    r->deliver(r->hp + 10, 0);
    until([&] { return count_of(rt::Class::find("fiend_appear1")) > 0; }, 300);
    EXPECT_GT(count_of(rt::Class::find("fiend_appear1")), 0);
}

TEST_F(BridgeArena, TheSerpentRisesLastBetweenTheSpansEndsAndTheBridgesComeDownWestFirst)
{
    walk_in();
    until(
        [&] {
            kill_all();
            // An arena that ends without a serpent also stops the wait, and the check below then
            // fails at once instead of after 12000 steps.
            return rt::exists<serpent_up>() || !rt::exists<street2_bridge_arena>();
        },
        12000);
    auto* up = rt::first<serpent_up>();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->border_left, arena->x_left + 40);
    EXPECT_EQ(up->border_right, arena->x_right - 40);
    drawbridge& west = bridge_at(3520);
    drawbridge& east = bridge_at(arena->x_right);
    until(
        [&] {
            kill_all();
            // The wait ends on the first step the west bridge is down, so the next check sees
            // whether the east one is still up at that moment.
            return west.active;
        },
        4000);
    EXPECT_TRUE(west.active);
    EXPECT_FALSE(east.active);
    until([&] { return east.active; }, 200);
    EXPECT_TRUE(east.active);
    EXPECT_TRUE(only<monster_activator>().follow);
}

} // namespace
namespace {
// A mine's marker rising out of the flood under the bridge lets its mine go at the surface and is gone once it has
// shown its last frames over it, rather than rising on through the sky once past the surface strip.
TEST_F(Street2, AMineMarkerRisingUnderTheBridgeLetsItsMineGoAndGoes)
{
    const auto& arena = only<street2_bridge_arena>();
    const double at = arena.x_center - 80;
    // Made through its class at a chosen place, left of centre, while the hero stands 140 px to
    // the right of it.
    auto* marker = static_cast<mine_appear0*>(
        rt::Class::of<mine_appear0>().create(at, arena.mine_y, rt::layer_or_create("Monsters", 100)));
    // Runs the first timer out almost at once, so the rise begins without the marker's usual wait.
    marker->timers[0] = 1;
    put_hero(arena.x_center + 60, arena.floor());
    // The marker destroys itself, so its end is watched through a handle that then reads null; the
    // raw pointer must not be used past this point.
    const rt::Ref<mine_appear0> handle(marker);
    until([&] { return !handle.get(); }, 400);
    EXPECT_EQ(handle.get(), nullptr);
    const auto mines = all<mine>();
    ASSERT_EQ(mines.size(), 1u);
    // One mine at the marker's own x shows that it was released once and straight above where the
    // marker started.
    EXPECT_EQ(mines[0]->x, at);
}
} // namespace
