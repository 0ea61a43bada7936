// The first street through the driver: where its doors lead and which start shut, the camera zones that check
// where the hero went, the ice gate, the ladder and its lever, and the backdrop's rows.
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/town/levels/street1_ambushes.hpp"
#include "content/town/levels/street1_props.hpp"
#include "content/town/street_backdrop.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "rooms/room_street1.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/level_totals.hpp"

#include <set>
#include <string>
#include <vector>

namespace {
namespace area = rooms::room_street1;

class Street1 : public fixture::RoomYard {
public:
    void SetUp() override
    {
        RoomYard::SetUp();
        enter("room_street1");
    }
    camera_change& zone(int n)
    {
        return *static_cast<camera_change*>(named(("street1_camera_change" + std::to_string(n)).c_str()));
    }
    /// The hero touches a zone at (x, feet) for a step, then stands at (x2, feet2) until its exit check has run.
    void through(camera_change& z, double x, double feet, double x2, double feet2)
    {
        put_hero(x, feet);
        z.touch_hero(*hero());
        put_hero(x2, feet2);
        steps(4);
    }
    void views(double top, double bot, double l, double r)
    {
        g::view_top = top, g::view_bot = bot, g::view_l = l, g::view_r = r;
    }
};

TEST_F(Street1, EveryDoorLeadsOntoAFloorInsideTheViewItOpensAndOnlyTheArenasStartShut)
{
    EXPECT_EQ(check_arrivals(), 28);
    const std::set<std::string> shut = {"street1_door8_1", "street1_door10_1"};
    rt::each<exit_door>([&](exit_door& d) {
        SCOPED_TRACE(d.cls().name());
        EXPECT_EQ(d.active, !shut.contains(d.cls().name()));
    });
}

TEST_F(Street1, TheIceGateGivesOnlyToTheFourthBlowFromItsOpenSide)
{
    auto* ice = rt::first<street1_gate_ice>();
    ASSERT_NE(ice, nullptr);
    auto* g = ice->place<gate>(ice->x, ice->y);
    ASSERT_NE(g, nullptr);
    ASSERT_FALSE(g->active) << "the gate under the ice stands shut";
    const rt::Ref<street1_gate_ice> ref(ice);
    put_hero(ice->x - 40, 1552); // the closed side: nothing counts, nothing flashes
    for (int i = 0; i < 3; ++i) ice->deliver(5, breakable::plain), steps(6);
    EXPECT_EQ(ice->toughness, 4);
    EXPECT_FALSE(ice->hit);
    put_hero(ice->x + 40, 1552);
    for (int i = 0; i < 3; ++i) {
        ice->deliver(5, breakable::plain);
        EXPECT_TRUE(ice->hit) << "blow " << i + 1 << " flashes";
        steps(6);
        EXPECT_FALSE(ice->hit);
        ASSERT_TRUE(ref.get());
    }
    ice->deliver(5, breakable::plain);
    steps(20);
    EXPECT_FALSE(ref.get()) << "the fourth blow breaks it";
    steps(120);
    EXPECT_TRUE(g->active) << "and opens its gate";
}

// Each hero breaks the ice with his own attacks, the keys pressed as a player would, standing at it from the far
// house's side and hitting level or with Down held; from the near side the same blows leave it whole, unflashed.
TEST_F(Street1, EveryHeroBreaksTheIceByHisOwnBlowsFromTheFarHouseOnly)
{
    struct Case {
        int side;  // +1 the far house's side, east of the ice
        bool down; // Down held: the gunners and mages aim low, the beasts swing low
        bool breaks;
    };
    for (const char* who : {"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"})
        for (const Case k :
             {Case{1, false, true}, Case{1, true, true}, Case{-1, false, false}, Case{-1, true, false}}) {
            SCOPED_TRACE(std::string(who) + (k.side > 0 ? " from the far house" : " from the near house") +
                         (k.down ? ", Down held" : ", level"));
            g::character = rt::Class::find(who);
            enter("room_street1");
            for (monster* m : all<monster>()) m->destroy();
            for (monster_appear* m : all<monster_appear>()) m->destroy();
            auto* ice = rt::first<street1_gate_ice>();
            ASSERT_NE(ice, nullptr);
            const rt::Ref<street1_gate_ice> ref(ice);
            views(1040, 1568, 4336, 5808); // the two houses' view, so that shots fly
            put_hero(ice->x + 24 * k.side, 1552);
            steps(40);
            const char* toward = k.side > 0 ? "left" : "right";
            h.hold(toward); // up against the gate, facing it
            steps(20);
            h.release(toward);
            if (k.down) h.hold("down");
            bool flashed = false;
            for (int n = 0; n < 600 && ref.get(); ++n) {
                if (n % 30 == 0) h.hold("x");
                if (n % 30 == 3) h.release("x");
                if (n % 30 == 14) h.release("down"), h.hold(toward); // back up to it, as a shot's kick moves him
                if (n % 30 == 22) {
                    h.release(toward);
                    if (k.down) h.hold("down");
                }
                steps(1);
                if (street1_gate_ice* still = ref.get()) flashed = flashed || still->hit;
            }
            rt::input().release_all();
            if (k.breaks) {
                EXPECT_FALSE(ref.get()) << "the ice still stands, " << ref.get()->toughness << " blows to go";
            } else {
                ASSERT_TRUE(ref.get()) << "broken from the wrong side";
                EXPECT_EQ(ref.get()->toughness, 4);
                EXPECT_FALSE(flashed);
            }
        }
}

TEST_F(Street1, TheZonesByTheIceGateShowTheFarHouseOnlyOnceItIsBroken)
{
    camera_change& west = zone(17);
    views(1040, 1568, 4336, 4944);
    put_hero(west.x, 1552);
    west.touch_hero(*hero());
    EXPECT_EQ(g::view_r, 4976) << "while the ice stands the view stops just past it";
    put_hero(west.x - 40, 1552); // leaving back west
    steps(4);
    EXPECT_EQ(g::view_r, 4944);
    rt::first<street1_gate_ice>()->destroy();
    steps(2);
    put_hero(west.x, 1552);
    west.touch_hero(*hero());
    EXPECT_EQ(g::view_r, 5808);
    // The east zone does nothing while the ice stands, and once it is gone shows both houses.
    camera_change& east = zone(16);
    views(1040, 1568, 4960, 5808);
    through(east, east.x + 8, 1552, east.x + 60, 1552);
    EXPECT_EQ(g::view_l, 4960) << "left going on east";
}

TEST_F(Street1, ExitCheckedZonesWriteTheSideTheHeroLeftBy)
{
    struct Case {
        int zone;
        double dx, dy; // where the hero goes from the zone's origin
        double top, bot, l, r;
    };
    // The upper doorway between the houses; the high street's east end (left or below: back to the start's view).
    for (const Case k : {Case{15, 60, 40, 1040, 1568, 4960, 5808}, Case{15, -40, 40, 1040, 1568, 4336, 4944},
                         Case{18, -40, 200, 288, 560, 0, 896}, Case{18, 40, 200, 288, 560, 0, 1472}}) {
        SCOPED_TRACE(k.zone * 100 + k.dx);
        views(k.top, k.bot, 0, 0);
        camera_change& z = zone(k.zone);
        through(z, z.x + 8, z.y + 40, z.x + k.dx, z.y + k.dy);
        EXPECT_EQ(g::view_l, k.l);
        EXPECT_EQ(g::view_r, k.r);
    }
}

// The arenas' gates shut a doorway, not a fence: each hero, running and jumping at a shut gate from the highest
// footing next to it inside, stays inside.
TEST_F(Street1, NoHeroLeavesAnArenaOverAShutGate)
{
    struct Case {
        double gate_x;
        double x, feet; // where he starts, inside
        int toward;     // -1 the gate is left of him
    };
    const Case cases[] = {{6256, 6312, 1488, -1}, // the chapel's, from the upper rat holes' sills and the floor
                          {6256, 6272, 1600, -1}, {6648, 6584, 1488, 1},
                          {6648, 6630, 1600, 1},  {2360, 2380, 1872, -1}, // the mage yard's
                          {2720, 2700, 1872, 1}};
    for (const char* who : {"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"}) {
        g::character = rt::Class::find(who);
        enter("room_street1");
        for (monster* m : all<monster>()) m->destroy();
        for (monster_appear* m : all<monster_appear>()) m->destroy();
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(who) + " at the gate at " + std::to_string(int(k.gate_x)) + " from " +
                         std::to_string(int(k.x)));
            gate* shut = nullptr;
            rt::each<gate>([&](gate& g) {
                if (g.x == k.gate_x) shut = &g;
            });
            ASSERT_NE(shut, nullptr);
            if (!shut->wall) shut->close();
            steps(60);
            ASSERT_TRUE(shut->wall) << "the gate is shut";
            const double line = k.toward < 0 ? shut->wall->box().right : shut->wall->box().left;
            put_hero(k.x, k.feet);
            steps(5);
            const char* key = k.toward < 0 ? "left" : "right";
            h.hold(key);
            for (int n = 0; n < 240; ++n) {
                if (n % 40 == 0) h.hold("z");
                if (n % 40 == 25) h.release("z");
                steps(1);
                ASSERT_GT((hero()->x - line) * -k.toward, 0) << "he got out at step " << n;
            }
            h.release(key);
            h.release("z");
        }
    }
}

// Nothing sleeps for good: every marker stands on a floor clear of the rock (not inside a terrace or a roof that a
// street's line runs under) and wakes as a hero walks or leaps through the spawn zone before it, or is one of the
// markers an ambush wakes in its area.
TEST_F(Street1, EverySleepingMarkerWakesByAZoneAHeroWalksIntoOrByItsAmbush)
{
    for (const monster_appear* m : fixture::sleepers()) {
        const rt::Box b = m->box();
        EXPECT_TRUE(!combat::wall_at(m->x, b.bottom - 1) &&
                    (combat::wall_at(m->x, b.bottom + 1) || combat::platform_at(m->x, b.bottom + 1)))
            << m->cls().name() << " at " << m->x << "," << b.bottom << " stands on a floor, out of the rock";
    }
    const std::vector<rt::Box> floorless = fixture::walk_spawners([&](double x, double feet) {
        put_hero(x, feet);
        steps(1);
    });
    for (const rt::Box& b : floorless)
        ADD_FAILURE() << "no floor to stand on in the spawn zone at " << b.left << "," << b.top;
    for (const street1_area_ambush* a : {static_cast<street1_area_ambush*>(rt::first<street1_street_ambush>()),
                                         static_cast<street1_area_ambush*>(rt::first<street1_back_room_ambush>())}) {
        ASSERT_NE(a, nullptr);
        EXPECT_GT(a->wake_markers(1, 1), 0) << "each ambush has markers of its own to wake";
    }
    std::string asleep;
    for (const monster_appear* m : fixture::sleepers())
        asleep += " " + std::string(m->cls().name()) + "@" + std::to_string(int(m->x)) + "," +
                  std::to_string(m->box().bottom);
    EXPECT_EQ(asleep, "") << "sleeping for good";
}

TEST_F(Street1, TheLeverLetsTheLadderDownCarryingAHeroWhoStandsOnIt)
{
    auto* ladder = rt::first<street1_ladder>();
    auto* lever = rt::first<street1_lever_ladder>();
    ASSERT_TRUE(ladder && lever);
    const double top = ladder->y;
    EXPECT_EQ(ladder->rungs.size(), 16u);
    EXPECT_EQ(ladder->move_dest, top + 240);
    put_hero(ladder->x + 16, ladder->y + 48); // on its third rung, wholly over it
    steps(10);
    const double feet = hero()->y;
    lever->destroy();
    steps(30 + 20);
    EXPECT_GT(ladder->y, top);
    EXPECT_NEAR(hero()->y - feet, ladder->y - top, 2.5) << "he rides down with it";
    steps(200);
    EXPECT_EQ(ladder->y, ladder->move_dest);
    EXPECT_EQ(ladder->rungs.front().get()->y, ladder->move_dest);
}

TEST_F(Street1, TheBackdropRowsLagTheViewAndEachDrawsOnlyInItsBand)
{
    auto* bd = rt::first<streets_bg_parallax1>();
    ASSERT_NE(bd, nullptr);
    struct Case {
        double vx;
        double far, mid, near; // the rows' offsets
    };
    // A row moves one pixel every 128, 64 and 8 camera pixels, wraps at its own width (768, 640, 512), and left of
    // the instance goes negative rather than wrapping.
    for (const Case k : {Case{0, 0, 0, 0}, Case{127, 0, 1, 15}, Case{4096, 32, 64, 0}, Case{-200, -1, -3, -25},
                         Case{4100, 32, 64, 0}, Case{4104, 32, 64, 1}}) {
        SCOPED_TRACE(k.vx);
        EXPECT_EQ(bd->offset(0, bd->x + k.vx), k.far);
        EXPECT_EQ(bd->offset(1, bd->x + k.vx), k.mid);
        EXPECT_EQ(bd->offset(2, bd->x + k.vx), k.near);
    }
    int bands = 0;
    rt::each<streets_bg_parallax1>([&](streets_bg_parallax1& b) {
        ++bands;
        EXPECT_LT(b.y_min, b.y_max);
    });
    EXPECT_EQ(bands, 2);
}

} // namespace
