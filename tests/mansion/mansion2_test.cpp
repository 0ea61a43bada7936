// The halls: the looping stairwell, the specimen room, the ghost wall, the one-screen rooms and the burning
// kitchen, in the room itself.
#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "content/mansion/levels/mansion2_fires.hpp"
#include "content/mansion/levels/mansion2_kitchen.hpp"
#include "content/mansion/levels/mansion2_mages_room.hpp"
#include "content/mansion/levels/mansion2_sealed_room.hpp"
#include "content/mansion/levels/mansion2_specimen_room.hpp"
#include "content/mansion/levels/mansion2_stairwell.hpp"
#include "content/mansion/monsters/specimen.hpp"
#include "core/global_stats.hpp"
#include "core/music.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/mutant/mutant.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/gold_pickups.hpp"
#include "world/player_exit.hpp"
#include "world/world_fixture.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class Halls : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        g::global_stats[core::first_loot_seen] = 1;
        enter("room_mansion2");
    }
    template <class T> T& the() { return *rt::first<T>(); }
    exit_door& door(const char* name) { return *static_cast<exit_door*>(rt::Class::find(name).first()); }
    static void cut_down()
    {
        rt::each<monster>([&](monster& m) {
            if (m.active && m.hp > 0) m.deliver(1000, breakable::plain);
        });
    }
    /// Stands the hero with its feet on a floor, the view where the camera puts it.
    void stand(double x, double feet, int settle = 3)
    {
        put(x, feet - 16);
        h.steps(settle);
    }
    /// The floors within `area` that a hero climbs to from the one under (`x`, `feet`): rises of 48 px at most
    /// and gaps of 64 px at most, the reach every room is built for. Floors are the tops of ledges, rungs and
    /// walls with open air above them.
    static std::vector<rt::Box> climbable(const rt::Box& area, double x, double feet)
    {
        std::vector<rt::Box> floors;
        auto take = [&](rt::Instance& i, bool solid) {
            const rt::Box b = i.box();
            if (b.top < area.top || b.top >= area.bottom || b.right <= area.left || b.left >= area.right) return;
            if (solid && rt::collision_point<wall>((b.left + b.right) / 2.0, b.top - 1)) return;
            floors.push_back({std::max(b.left, area.left), b.top, std::min(b.right, area.right), b.top + 1});
        };
        rt::each<platform>([&](platform& p) { take(p, false); });
        rt::each<wall>([&](wall& w) { take(w, true); });
        std::vector<rt::Box> reached;
        for (const rt::Box& f : floors)
            if (f.top == feet && f.left <= x && x < f.right) reached.push_back(f);
        for (std::size_t i = 0; i < reached.size(); ++i)
            for (const rt::Box& f : floors) {
                const int gap = std::max({0, f.left - reached[i].right, reached[i].left - f.right});
                const bool known = std::find(reached.begin(), reached.end(), f) != reached.end();
                if (!known && gap <= 64 && reached[i].top - f.top <= 48) reached.push_back(f);
            }
        return reached;
    }
    static bool on_one_of(const std::vector<rt::Box>& floors, const rt::Instance& m)
    {
        const rt::Box b = m.box();
        return std::any_of(floors.begin(), floors.end(),
                           [&](const rt::Box& f) { return f.top == b.bottom && f.left < b.right && b.left < f.right; });
    }
};

TEST_F(Halls, ClimbingPastTheStairwellsTopBringsTheSameFlightRoundWithTheView)
{
    g::view_top = 0;
    stand(1260, 16, 60); // on the top flight, the view settled on it
    const double view_y = rt::view().y;
    put(1260, -1); // a hop above its line
    h.steps(1);
    EXPECT_NEAR(hero().y, -1 + 192, 2) << "one flight down, less his own fall in that step";
    EXPECT_NEAR(rt::view().y, view_y + 192, 8) << "the view jumps with him instead of gliding";
}

TEST_F(Halls, AHeroLevelWithTheStairZonesFootGetsTheUpperHallsView)
{
    auto& zone = static_cast<camera_change&>(*rt::Class::find("mansion2_camera_change1").first());
    player& hero = *rt::first<player>();
    const double foot = zone.box().bottom;
    struct Case {
        double y;
        double top, l;
    };
    const Case cases[] = {{foot - 1, 416, 880}, {foot, 416, 880}, {foot + 1, 608, 1232}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y - foot);
        g::view_top = g::view_l = -1;
        hero.y = k.y;
        zone.touch_hero(hero);
        EXPECT_EQ(g::view_top, k.top);
        EXPECT_EQ(g::view_l, k.l);
    }
}

TEST_F(Halls, TakingAStairwellPickupTakesItsCopies)
{
    const int before = rt::Class::of<bonus_score_01>().count();
    auto& bonus = the<mansion2_event_bonus>();
    bonus_score_01* middle = bonus.rt::Instance::place<bonus_score_01>(bonus.x, bonus.y);
    ASSERT_NE(middle, nullptr);
    stand(middle->x, 256);
    until([] { return !rt::exists<mansion2_event_bonus>(); }, 60);
    EXPECT_FALSE(rt::exists<mansion2_event_bonus>());
    // Its copy above went with it; the one below it is missing from the room and was simply skipped.
    EXPECT_EQ(rt::Class::of<bonus_score_01>().count(), before - 2);
}

TEST_F(Halls, TheSpecimensWaitUntilTheHeroComesInThenTurnAtOnce)
{
    auto& room = the<mansion2_specimen_room>();
    stand(room.x - 120, 400, 200);
    rt::each<specimen>([&](specimen& s) {
        if (s.overlaps(room)) {
            EXPECT_LE(s.transform_cd, 1) << "held at 0 before the hero has come in";
        }
    });
    stand(room.x + 8, 400, 2);
    const int turned = until([] { return rt::exists<mutant>(); }, 400);
    EXPECT_LT(turned, 30 + 160 + 20) << "about 30 steps to start, then the transform";
    // The hero leaves to the left, kills what came out, and the room's door opens behind him.
    for (int i = 0; i < 3000 && rt::exists<mansion2_specimen_room>(); ++i) {
        if (i % 10 == 0) {
            cut_down();
            stand(room.x - 100, 400, 1);
        }
        h.steps(1);
    }
    if (auto* e = rt::first<mansion2_specimen_room>()) {
        ADD_FAILURE() << "still waiting in wave " << e->wave << " with " << rt::Class::of<mutant>().count()
                      << " mutants, hero at " << hero().x << " trigger " << e->x;
    }
    EXPECT_TRUE(door("mansion2_door4_1").active || door("mansion2_door4_1").timers[0].running());
}

TEST_F(Halls, TheGhostWallRisesOnlyOnceTheViewHasPassedItsLineAndStaysUntilADoor)
{
    auto& seal = the<mansion2_sealed_room>();
    g::view_top = 960, g::view_bot = 1200, g::view_l = 896, g::view_r = 1920;
    stand(seal.x + 8, 1184, 2);
    stand(seal.x + 40, 1184, 12);
    if (rt::view().x <= seal.x - 32) {
        EXPECT_FALSE(rt::exists<mansion_ghost_wall1>()) << "not before the view passes";
    }
    stand(seal.x + 260, 1184, 80);
    ASSERT_TRUE(rt::exists<mansion_ghost_wall1>());
    EXPECT_EQ(g::view_l, seal.x - 32);
    // Walking back through the trigger raises no second wall.
    stand(seal.x + 8, 1184, 2);
    stand(seal.x + 260, 1184, 40);
    EXPECT_EQ(rt::Class::of<mansion_ghost_wall1>().count(), 1);
    for (int i = 0; i < 3000 && !door("mansion2_door5").active; ++i) {
        if (i % 10 == 0) cut_down();
        h.steps(1);
    }
    EXPECT_TRUE(door("mansion2_door5").active || door("mansion2_door5").timers[0].running());
    h.steps(200);
    EXPECT_TRUE(rt::exists<mansion_ghost_wall1>()) << "it stands until the hero goes through a door";
}

TEST_F(Halls, WhatTheSealedRoomsWaitForStandsWhereAHeroCanClimb)
{
    // The gallery stays shut and a one-screen room's doors stay closed while a monster is in view. Imps hop no
    // more than two rows and mages keep to their floor, so each must stand on a floor the hero can climb to, or
    // the way on never opens. (The mutants leap down at him by themselves.)
    struct Case {
        const char* where;
        rt::Box area;
        double x, feet;    // the hero's way in
        const char* event; // set off first, when its monsters come with it
    };
    for (const Case& c : {Case{"the sealed gallery", {912, 976, 1904, 1185}, 1200, 1184, nullptr},
                          Case{"the mages' room", {192, 1248, 544, 1425}, 368, 1424, "mansion2_mages_room"}}) {
        SCOPED_TRACE(c.where);
        if (c.event) {
            rt::Instance* e = rt::Class::find(c.event).first();
            ASSERT_NE(e, nullptr);
            stand(e->x + 8, 1424, 2);
        }
        const std::vector<rt::Box> floors = climbable(c.area, c.x, c.feet);
        ASSERT_FALSE(floors.empty());
        int standing = 0;
        rt::each<monster>([&](monster& m) {
            if (m.hp <= 0 || m.x < c.area.left || m.x >= c.area.right || m.y < c.area.top || m.y >= c.area.bottom)
                return;
            ++standing;
            EXPECT_TRUE(on_one_of(floors, m)) << m.cls().name() << " at " << m.x << "," << m.y;
        });
        EXPECT_GT(standing, 0);
    }
}

TEST_F(Halls, AClearedRoomOpensTheDoorsAtItsSides)
{
    auto& wave = the<mansion2_mages_room>();
    g::view_top = 1232, g::view_bot = 1440, g::view_l = 176, g::view_r = 560;
    stand(wave.x + 16, 1424, 2);
    EXPECT_EQ(rt::Class::of<cultist_mage>().count() >= 3, true);
    for (int i = 0; i < 2000 && rt::exists<mansion2_mages_room>(); ++i) {
        if (i % 10 == 0) cut_down();
        h.steps(1);
    }
    EXPECT_FALSE(rt::exists<mansion2_mages_room>());
    EXPECT_TRUE(door("mansion2_door8").active || door("mansion2_door8").timers[0].running());
    EXPECT_FALSE(door("mansion2_door9").active) << "the next room's door waits for its own room";
}

TEST_F(Halls, EveryWaveOfTheKitchenAppearsBetweenItsGatesAndClearOfTheirWalls)
{
    const rt::Ref<mansion2_kitchen> arena(&the<mansion2_kitchen>());
    const double left = arena.get()->x, right = arena.get()->box().right, top = arena.get()->y;
    const rt::Ref<gate> near(rt::collision_point<gate>(left - 32, top)),
        far(rt::collision_point<gate>(right + 192, top));
    ASSERT_TRUE(near.get() && far.get()) << "a gate beyond each edge of the trigger";
    const double near_x = near.get()->x, far_x = far.get()->x;
    g::view_top = 1488, g::view_bot = 1680, g::view_l = 160, g::view_r = 1376;
    stand(left + 8, 1664, 2);
    stand(right - 8, 1664, 2);
    int seen = 0;
    std::string walled_out;
    auto look = [&](rt::Instance& m) {
        ++seen;
        const bool between = m.x > near_x && m.x < far_x;
        if ((!between || rt::collision_point<wall>(m.x, m.y)) && walled_out.empty())
            walled_out = fmt::format("{} at {:g},{:g} in wave {}", m.cls().name(), m.x, m.y, arena.get()->wave);
    };
    for (int i = 0; i < 12000 && arena.get() && walled_out.empty(); ++i) {
        rt::each<monster_appear>(look);
        rt::each<monster>([&](monster& m) {
            if (m.active && m.hp > 0 && std::abs(m.y - 1640) < 80) look(m);
        });
        hero().hp = std::max(hero().hp_max, hero().hp_check); // the blaze takes the whole kitchen; he lives here
        if (i % 10 == 0) {
            cut_down();
            stand(right - 8, 1664, 1);
        }
        h.steps(1);
    }
    EXPECT_EQ(walled_out, "") << "a monster the kitchen waits for stands where the hero cannot reach it";
    EXPECT_GT(seen, 0);
    EXPECT_FALSE(arena.get()) << "the fire burns out and the kitchen opens";
    h.steps(60);
    ASSERT_TRUE(near.get() && far.get());
    EXPECT_EQ(near.get()->wall.get(), nullptr) << "the near gate is open again";
    EXPECT_EQ(far.get()->wall.get(), nullptr) << "and so is the far one, down from the start";
}

TEST_F(Halls, AShelfFireBurnsOnlyAHeroAboveItAndNotWhileItCatches)
{
    g::view_top = 1488, g::view_bot = 1680, g::view_l = 160, g::view_r = 1376;
    auto* fire = static_cast<mansion2_fire_platform*>(
        rt::Class::of<mansion2_fire_platform>().create(300, 1600, rt::layer_or_create("Monsters", 200)));
    stand(300, 1624, 1); // below its origin, in its flames
    const double hp = hero().hp;
    h.steps(60);
    EXPECT_EQ(hero().hp, hp) << "never a hero below it";
    fire->destroy();
    fire = static_cast<mansion2_fire_platform*>(
        rt::Class::of<mansion2_fire_platform>().create(300, 1600, rt::layer_or_create("Monsters", 200)));
    put(300, 1560); // above it
    hero().v_move = 0;
    int hurt_at = -1;
    for (int i = 0; i < 60 && hurt_at < 0; ++i) {
        put(300, 1590);
        h.steps(1);
        if (hero().hp < hp) hurt_at = i;
    }
    // It burns from its 24th step; the seventh step in its flames is past its threshold of 6.
    EXPECT_EQ(hurt_at, 23 + 6);
}

TEST_F(Halls, ASparkRequestSetsTheStovesCountRatherThanAddingToIt)
{
    auto& stove = the<mansion2_fire_small>();
    ASSERT_FALSE(g::monster_pause) << rt::Class::of<player_pause_marker>().count();
    stove.sparkles = 1;
    stove.sparkles = 2; // a second request before the first has played
    int bursts = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = stove.sparkles;
        h.steps(1);
        bursts += stove.sparkles < before;
    }
    EXPECT_EQ(bursts, 2) << "frame " << stove.frame << " image " << stove.image << " exists " << stove.exists();
    EXPECT_EQ(stove.sparkles, 0);
}

} // namespace
