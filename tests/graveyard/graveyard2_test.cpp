// The chapel's scripts on yards built in code: the drop ambush, the great arena's second wave and its end, the
// phantom room's end, the fiend and ram at the crypt stair, the closing duel, and the levers and zones.
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/grave2_drop_ambush.hpp"
#include "content/graveyard/levels/grave2_knight_duel.hpp"
#include "content/graveyard/levels/grave2_loft_spitters.hpp"
#include "content/graveyard/levels/grave2_nave_arena.hpp"
#include "content/graveyard/levels/grave2_phantom_room.hpp"
#include "content/graveyard/levels/grave2_stair_fiend.hpp"
#include "content/graveyard/levels/grave2_stair_ram.hpp"
#include "content/graveyard/levels/graveyard2.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "grave_yard.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/imp/imp.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/levers.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Graveyard2 : public grave::GraveYard {
public:
    void TearDown() override
    {
        g::monster_pause = false;
        GraveYard::TearDown();
    }
    static int monsters_made() { return rt::count<cultist1>() + rt::count<cultist2>() + rt::count<imp>(); }
    static bool shut(const gate& gt) { return gt.wall.get() != nullptr; }
};

// The ambush comes only once he has left the zone below its line; leaving above it keeps the zone for later.
TEST_F(Graveyard2, DropAmbushComesFiveStepsAfterTheLastTouchAndOnlyBelowTheLine)
{
    struct Case {
        double zone_y, zone_h;
        bool drops;
    };
    for (const Case c : {Case{360, 40, true}, Case{398, 2, false}}) {
        lay("room_grave2_drop", 1200, 420,
            [&](fixture::Plan& p) { p.put("grave2_drop_ambush", 400, c.zone_y, 64 / 16.0, c.zone_h / 16.0); });
        h.steps(30); // he stands in the zone all along
        EXPECT_EQ(monsters_made(), 0) << "no drop while he is still in the zone";
        hero_at(700);
        h.steps(10);
        EXPECT_EQ(monsters_made(), c.drops ? 4 : 0) << c.zone_y;
        EXPECT_EQ(rt::exists<grave2_drop_ambush>(), !c.drops) << c.zone_y;
    }
}

// By either end every marker of the second wave comes up ahead of him, facing him; in the middle three each side.
TEST_F(Graveyard2, SecondWaveLaysOutByTheHerosPlace)
{
    struct Case {
        double hero_x;
        int side; // where the markers are: +1 right of him, -1 left, 0 both
    };
    for (const Case c : {Case{560, 1}, Case{1160, -1}, Case{900, 0}}) {
        lay("room_grave2_arena", 1600, c.hero_x,
            [](fixture::Plan& p) { p.put("grave2_nave_arena", 800, 300, 2, 6.25); });
        auto* ev = rt::first<grave2_nave_arena>();
        ASSERT_NE(ev, nullptr);
        ev->on_timer(grave2_nave_arena::second_wave);
        int right = 0, left = 0;
        rt::each<monster_appear>([&](monster_appear& m) {
            const int at = m.x > c.hero_x ? 1 : -1;
            (at > 0 ? right : left) += 1;
            // Ahead of him facing him by either end; in the middle, every one faces the centre.
            const int facing = c.side != 0 ? -c.side : m.x > ev->x_mid ? -1 : 1;
            EXPECT_EQ(m.xscale, facing) << c.hero_x;
        });
        EXPECT_EQ(right + left, 6);
        EXPECT_EQ(right, c.side > 0 ? 6 : c.side < 0 ? 0 : 3) << c.hero_x;
    }
}

// The whole arena for a hero who strikes down everything as it comes: every stage passes, both dormant knights
// dig out, and the arena hands the camera and the gates back.
TEST_F(Graveyard2, ArenaRunsItsNineStagesToTheEnd)
{
    lay("room_grave2_arena", 1600, 1100, [](fixture::Plan& p) {
        p.put("grave2_nave_arena", 976, 240, 4.5, 10);
        p.put("gate", 736, 400).put("gate", 1360, 400);
        p.put("death_knight_inactive", 904, 400).put("death_knight_inactive", 1192, 400);
    });
    hero_at(1000);
    int knights = 0, kinds = 0;
    std::vector<std::string> seen;
    const int steps = until(
        [&] {
            std::vector<rt::Ref<>> down;
            rt::each<breakable>([&](breakable& b) {
                const std::string kind = b.cls().name();
                if (std::find(seen.begin(), seen.end(), kind) == seen.end()) seen.push_back(kind);
                down.emplace_back(&b);
            });
            knights = std::max(knights, 2 - rt::count<death_knight_inactive>());
            for (auto& d : down) d.destroy();
            return !rt::exists<grave2_nave_arena>();
        },
        12000);
    kinds = static_cast<int>(seen.size());
    ASSERT_LT(steps, 12000) << "stuck at stage " << rt::first<grave2_nave_arena>()->wave;
    EXPECT_EQ(knights, 2);
    EXPECT_GE(kinds, 8) << "cultists, imps, mages, coffins, necromancers, floaters and knights all came";
    EXPECT_EQ(g::view_l, grave2::chapel_l);
    h.steps(120);
    rt::each<gate>([&](gate& gt) { EXPECT_FALSE(shut(gt)); });
}

// The last stage waits on any breakable in the arena, a lever as much as a monster, then opens both gates.
TEST_F(Graveyard2, ArenaEndWaitsOnEveryBreakableInItsBounds)
{
    lay("room_grave2_arena", 1600, 900, [](fixture::Plan& p) {
        p.put("grave2_nave_arena", 800, 300, 2, 6.25);
        p.put("gate", 736, 400).put("gate", 1184, 400);
        p.put("lever_active", 1000, 360);
    });
    g::view_l = 736, g::view_r = 1184, g::view_top = 0, g::view_bot = 600;
    auto* ev = rt::first<grave2_nave_arena>();
    std::vector<gate*> gates;
    rt::each<gate>([&](gate& gt) {
        gt.close();
        gates.push_back(&gt);
    });
    h.steps(60);
    ev->on_timer(grave2_nave_arena::open_up);
    h.steps(300);
    ASSERT_TRUE(rt::exists<grave2_nave_arena>()) << "the lever holds the arena";
    for (gate* gt : gates) EXPECT_TRUE(shut(*gt));
    rt::first<lever_active>()->destroy();
    h.steps(130);
    EXPECT_FALSE(rt::exists<grave2_nave_arena>());
    EXPECT_EQ(g::view_l, grave2::chapel_l);
    EXPECT_EQ(g::view_r, grave2::nave_r);
    h.steps(120);
    for (gate* gt : gates) EXPECT_FALSE(shut(*gt));
}

// The phantom room ends by lifting its wall back and waking every dormant chest in the room, not only one.
TEST_F(Graveyard2, PhantomRoomEndLiftsTheWallAndWakesEveryChest)
{
    lay("room_grave2_phantoms", 1600, 300, [](fixture::Plan& p) {
        p.put("grave2_phantom_room", 800, 300, 2, 6.25);
        p.put("grave_wall_movable1", 1000, 300, 1, 6);
        p.put("bonus_chest_inactive", 400, 384).put("bonus_chest_inactive", 1400, 384);
    });
    auto* ev = rt::first<grave2_phantom_room>();
    auto* w = rt::first<grave_wall_movable1>();
    const double wall_y = w->y;
    ev->view_r_temp = 1500;
    ev->on_timer(grave2_phantom_room::open_up);
    h.steps(300);
    EXPECT_FALSE(rt::exists<grave2_phantom_room>());
    EXPECT_EQ(rt::count<bonus_chest_inactive>(), 0);
    EXPECT_EQ(rt::count<bonus_chest_closed>(), 2);
    EXPECT_EQ(w->y, wall_y - 48);
    EXPECT_EQ(g::view_r, 1500);
}

// The stair's fiend comes by the flaming marker, and that marker alone arms the ram; the gate opens once the ram
// is gone, and the nave's zone keeps the wider bound from then on.
TEST_F(Graveyard2, FlamingFiendArmsTheRamAndTheRamOpensTheWay)
{
    lay("room_grave2_stair", 2800, 700, [](fixture::Plan& p) {
        p.put("grave2_stair_fiend", 680, 336, 2, 4);
        p.put("grave2_stair_ram", 520, 300, 6, 6.25);
        p.put("gate", 536, 400);
        p.put("ram_appear0", 1000, 380);
        p.put("grave2_camera_change2", 2000, 0, 1, 25);
    });
    auto* stair_gate = rt::first<gate>();
    stair_gate->close();
    ASSERT_LT(until([] { return rt::exists<fiend>(); }, 300), 300);
    EXPECT_FALSE(rt::exists<ram>());
    rt::first<fiend>()->destroy();
    ASSERT_LT(until([] { return rt::exists<ram>(); }, 400), 400);
    rt::first<ram>()->destroy();
    ASSERT_LT(until([] { return !rt::exists<grave2_stair_ram>(); }, 200), 200);
    EXPECT_EQ(g::view_r, grave2::stair_r);
    EXPECT_EQ(static_cast<camera_change*>(rt::Class::find("grave2_camera_change2").first())->right_side,
              grave2::stair_r);
    h.steps(120);
    EXPECT_FALSE(shut(*stair_gate));
}

// The duel stops the run's timer but leaves him his controls, shuts a one-tile gate behind him, and opens the gate
// and the level's exit once the knight is down.
TEST_F(Graveyard2, DuelShutsTheGateWakesTheKnightAndOpensTheExit)
{
    lay("room_grave2_duel", 1600, 820, [](fixture::Plan& p) {
        p.put("grave2_knight_duel", 800, 336, 2, 4);
        p.put("gate", 752, 400);
        p.put("death_knight_inactive", 944, 400);
        p.put("grave_door_exit2", 1400, 400);
    });
    auto* duel_gate = rt::first<gate>();
    h.steps(10);
    EXPECT_TRUE(rt::exists<player_pause_marker>());
    EXPECT_FALSE(rt::first<player_pause_marker>()->still);
    EXPECT_EQ(duel_gate->wall_x_scale, 1);
    EXPECT_EQ(g::view_l, duel_gate->x);
    ASSERT_LT(until([] { return rt::exists<death_knight>(); }, 240), 240);
    h.steps(130);
    EXPECT_FALSE(rt::exists<player_pause_marker>());
    EXPECT_TRUE(shut(*duel_gate));
    EXPECT_FALSE(rt::first<grave_door_exit2>()->active);
    rt::first<death_knight>()->destroy();
    ASSERT_LT(until([] { return !rt::exists<grave2_knight_duel>(); }, 200), 200);
    h.steps(120);
    EXPECT_FALSE(shut(*duel_gate));
    EXPECT_TRUE(rt::first<grave_door_exit2>()->active);
}

// The side chapel's lever lifts the wall and opens the view west for good: the zone that narrowed it now keeps the
// lever's bound. The east door's zone widens the nave's zone to the room's end.
TEST_F(Graveyard2, LeversAndZonesHandBoundsOnToEachOther)
{
    lay("room_grave2_zones", 2400, 300, [](fixture::Plan& p) {
        p.put("grave_wall_movable1", 1200, 300, 1, 6);
        p.put("grave2_lever2", 1100, 360);
        p.put("grave2_camera_change1", 1500, 0, 1, 25);
        p.put("grave2_camera_change2", 1900, 0, 1, 25);
        p.put("grave2_camera_change3", 600, 200, 2, 10);
    });
    auto* w = rt::first<grave_wall_movable1>();
    const double wall_y = w->y;
    rt::first<grave2_lever2>()->destroy();
    h.steps(120);
    EXPECT_EQ(w->y, wall_y - 48);
    hero_at(610);
    h.steps(3);
    EXPECT_EQ(g::view_l, 944) << "below the zone's line the lever's bound holds";
    hero_at(1510);
    h.steps(3);
    EXPECT_EQ(g::view_top, 256);
    EXPECT_EQ(g::view_r, 2400);
    hero_at(1910);
    h.steps(3);
    EXPECT_EQ(g::view_r, 2400) << "the nave's zone took the room's end from the east door's";
    hero_at(1897);
    h.steps(3);
    EXPECT_EQ(g::view_r, grave2::nave_r);
}

// ---- In the room itself

class Graveyard2Room : public grave::BurialRoom {
public:
    Graveyard2Room() : BurialRoom("room_graveyard2", 30) {}
    static gate* gate_at(double x)
    {
        gate* found = nullptr;
        rt::each<gate>([&](gate& gt) {
            if (gt.x == x) found = &gt;
        });
        return found;
    }
};

// He comes in on the porch's floor; the three gates the level opens later start shut; the arena finds its own
// gate and knights where the room lays them.
TEST_F(Graveyard2Room, ThePorchTheShutGatesAndTheArenasOwnPieces)
{
    EXPECT_LT(hero().x, 384);
    EXPECT_NEAR(hero().y, 384 - 16, 2) << "on the porch's flags";
    // The arena's east gate, the crypt stair's and the knight's niche.
    for (const double x : {1360, 2128, 3040}) {
        gate* gt = gate_at(x);
        ASSERT_NE(gt, nullptr) << x;
        EXPECT_TRUE(Graveyard2::shut(*gt)) << x;
    }
    EXPECT_FALSE(Graveyard2::shut(*gate_at(2752))) << "the duel's gate stands open";
    gate* west = gate_at(736);
    ASSERT_NE(west, nullptr);
    EXPECT_FALSE(Graveyard2::shut(*west));
    auto* arena = rt::first<grave2_nave_arena>();
    put(arena->x + 8, arena->box().bottom - 16);
    h.steps(200);
    EXPECT_TRUE(Graveyard2::shut(*west)) << "the arena shuts its west gate behind him";
    EXPECT_EQ(g::view_l, 736);
    std::vector<rt::Ref<>> wave;
    rt::each<monster>([&](monster& m) { wave.emplace_back(&m); });
    rt::each<monster_appear>([&](monster_appear& m) { wave.emplace_back(&m); });
    for (auto& m : wave) m.destroy();
    arena->on_timer(grave2_nave_arena::first_knight);
    h.steps(300);
    EXPECT_EQ(rt::count<death_knight>(), 1) << "the knight on his side digs out of the nave's floor";
    EXPECT_EQ(rt::count<death_knight_inactive>(), 2);
}

// The way from the nave down into the crypt and along to its stair, all in view: falling through the broken floor
// brings the view down to the crypt, and past the nave's zone the fiend's zone, the ram and the shut stair gate
// all lie within the view, the ram shut in on the hero's side of that gate, so that the fight can be fought out.
TEST_F(Graveyard2Room, TheCryptAndItsStairAreFoughtInView)
{
    const auto* loft = rt::first<grave2_loft_spitters>();
    ASSERT_NE(loft, nullptr);
    put(1600, loft->y - 8);
    h.steps(8);
    EXPECT_EQ(g::view_bot, 288) << "up in the nave the view ends over the loft";
    put(1696, loft->y - 20); // over the broken floor, falling
    for (int i = 0; i < 120 && hero().y < 380 - 16; ++i) h.steps(1);
    h.steps(30);
    EXPECT_GT(hero().y, 300) << "down in the crypt";
    EXPECT_EQ(g::view_bot, rt::world().room_height()) << "the view came down with him";

    put(1836, 384 - 16);
    h.steps(4);
    EXPECT_EQ(g::view_r, grave2::nave_r) << "short of the nave's zone the crypt shows no more than the nave";
    put(1848, 384 - 16); // stepping over its line
    h.steps(4);
    const double view_r = g::view_r;
    EXPECT_EQ(view_r, 2032) << "past the nave's zone the crypt shows as far as the nave";
    const auto* fiend_zone = rt::first<grave2_stair_fiend>();
    const auto* ram_zone = rt::first<grave2_stair_ram>();
    const auto* marker = rt::first<ram_appear0>();
    gate* stair = gate_at(2128);
    ASSERT_TRUE(fiend_zone && ram_zone && marker && stair);
    EXPECT_LE(fiend_zone->box().right, view_r - 8) << "the fiend's zone is met in view";
    const double drop_x = fiend_zone->x + 112; // where its fiend drops in, facing west
    EXPECT_TRUE(drop_x >= ram_zone->box().left && drop_x < ram_zone->box().right) << "the fiend arms the ram";
    EXPECT_LT(marker->x, stair->x) << "the ram is shut in with him, not behind the stair gate";
    EXPECT_GT(marker->x, fiend_zone->x);
    EXPECT_TRUE(Graveyard2::shut(*stair));
}

// The phantom room shuts once he is past its line going west, behind its wall. The line runs from the side chapel's
// floor to its roof, and the wall let down shuts the chapel to its roof: no leap carries him over either, into the
// chapel with the fight not begun or out of it with the fight going on.
TEST_F(Graveyard2Room, ThePhantomRoomsLineAndWallCannotBeLeaptOver)
{
    const auto* line = rt::first<grave2_phantom_room>();
    const auto* wall_piece = rt::first<grave_wall_movable1>();
    ASSERT_TRUE(line && wall_piece);
    const rt::Box b = line->box();
    for (double x = b.left; x < b.right; x += 4) {
        EXPECT_NE(rt::collision_point<wall>(x, b.top - 1), nullptr) << "open air over the line at " << x;
        EXPECT_NE(rt::collision_point<wall>(x, b.bottom), nullptr) << "no floor under the line at " << x;
    }
    const rt::Box w = wall_piece->box(); // let down, as the room begins
    for (double y = b.top; y < b.bottom; y += 4)
        EXPECT_NE(rt::collision_point<wall>(w.left + 8, y), nullptr) << "a gap over the wall at " << y;
}

// Neither a spitter nor a fiend ever falls: each walks on the line where it comes out. The loft's three spitters
// must come out on its beams, and the stair's fiend on the crypt's floor.
TEST_F(Graveyard2Room, ItsSpittersAndItsFiendComeOutStandingWhereTheyWalk)
{
    auto stands_on = [](const monster& m, double line) {
        return m.box().bottom == line &&
               (m.place_meeting<wall>(m.x, m.y + 1) || m.place_meeting<platform>(m.x, m.y + 1)) &&
               !m.place_meeting<wall>(m.x, m.y) && !m.place_meeting<platform>(m.x, m.y);
    };
    const auto* loft = rt::first<grave2_loft_spitters>();
    ASSERT_NE(loft, nullptr);
    put(loft->x + 20, loft->y - 8);
    h.steps(4);
    put(loft->x - 30, loft->y - 8); // out of the zone, still up in the nave
    for (int i = 0; i < 400 && rt::count<acid_spitter>() < 3; ++i) h.steps(1);
    ASSERT_EQ(rt::count<acid_spitter>(), 3);
    rt::each<acid_spitter>([&](acid_spitter& s) { EXPECT_TRUE(stands_on(s, grave2::loft_beams)) << s.y; });

    const auto* stair = rt::first<grave2_stair_fiend>();
    ASSERT_NE(stair, nullptr);
    const double crypt_floor = stair->box().bottom;
    put(stair->x, crypt_floor - 16);
    for (int i = 0; i < 200 && !rt::exists<fiend>(); ++i) h.steps(1);
    const fiend* f = rt::first<fiend>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(stands_on(*f, crypt_floor)) << f->y;
}

} // namespace
