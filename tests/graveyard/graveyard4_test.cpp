// The festering crypt's scripts on a yard built in code with the level's own coordinates: the vault's lever pair,
// the vault's fight from its lever to its end, and the boneguards at the gallery's head.
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "content/graveyard/levels/grave35_boneguards.hpp"
#include "content/graveyard/levels/grave35_vault.hpp"
#include "content/graveyard/levels/graveyard4.hpp"
#include "content/graveyard/monsters/bone_works.hpp"
#include "content/graveyard/monsters/vampire.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/globals.hpp"
#include "monsters/beast/bat.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "rooms/room_graveyard4.hpp"
#include "world/camera_zone.hpp"
#include "world/level_totals.hpp"
#include "world/world_fixture.hpp"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace grave35;
namespace area = rooms::room_graveyard4;

class Graveyard4 : public fixture::Yard {
public:
    static constexpr double floor_y = 1088; // the vault's and the well's floor
    static constexpr double head_y = 208;   // the gallery's head

    void TearDown() override
    {
        g::monster_pause = false;
        Yard::TearDown();
    }
    /// The well's foot with the vault's wall and the two walls to the gallery, the heads' walls, and the hero at
    /// `hero_x` on the floor.
    void lay(double hero_x, const std::function<void(fixture::Plan&)>& more)
    {
        g::level_type = 0;
        g::current_mission = 0;
        g::view_top = 0, g::view_bot = 1200, g::view_l = 0, g::view_r = 1600;
        fixture::Plan p("room_g35_yard", 1600, 1200);
        p.wall(0, floor_y, 1600, 112).wall(0, 0, 16, floor_y).wall(1584, 0, 16, floor_y);
        p.put("game_controller", 32, 16).hero(hero_x, floor_y - 16);
        p.put("wall_moving", vault_wall_x, foot_walls_y, 1, 3);
        p.put("wall_moving", foot_wall_l, foot_walls_y, 1, 3).put("wall_moving", foot_wall_r, foot_walls_y, 1, 3);
        for (double wx : {foot_wall_l, foot_wall_r, head_wall_far}) p.put("wall_moving", wx, head_walls_y, 1, 3);
        more(p);
        p.define();
        enter("room_g35_yard", 30);
    }
    static wall_moving* wall_at(double x, double y) { return rt::collision_point<wall_moving>(x + 1, y + 1); }
    /// Where the wall that started at (x, start_y) stands now.
    static double wall_top(double x, double start_y)
    {
        double top = -1;
        rt::each<wall_moving>([&](wall_moving& w) {
            if (w.x == x && std::abs(w.y - start_y) <= 112) top = w.y;
        });
        return top;
    }
    void keep_hero_alive() { hero().hp = hero().hp_check = hero().hp_max = 1000; }
};

// A lever pulled alone springs back once its partner has stood 720 steps; pulled within them, the pair opens the
// vault and lets the view go left. The first lever pulled must not count itself as its own partner.
TEST_F(Graveyard4, LeverPairOpensTheVaultOnlyWhenBothFallInTime)
{
    struct Case {
        int gap;
        bool opens;
    };
    for (const Case c : {Case{300, true}, Case{lever_pair_window + 20, false}}) {
        lay(600, [](fixture::Plan& p) {
            p.put("grave35_lever1_1", 480, floor_y - 32).put("grave35_lever1_1", 640, floor_y - 96);
            p.put("grave35_camera_change1", 352, 976, 1, 7);
        });
        auto* first = rt::first<grave35_lever1_1>();
        ASSERT_NE(first, nullptr);
        first->destroy();
        h.steps(1);
        EXPECT_EQ(rt::count<grave35_lever1_1>(), 1);
        EXPECT_EQ(rt::count<lever_inactive>(), 1) << "only the waiting lever is left where it stood";
        ASSERT_TRUE(rt::exists<grave35_lever1_2>());
        h.steps(c.gap);
        EXPECT_EQ(rt::count<grave35_lever1_1>(), c.opens ? 1 : 2) << c.gap;
        // The lever that stood all along is pulled now.
        rt::each<grave35_lever1_1>([](grave35_lever1_1& l) {
            if (l.y == floor_y - 96) l.destroy();
        });
        h.steps(200);
        EXPECT_EQ(wall_top(vault_wall_x, foot_walls_y), c.opens ? foot_walls_y - 48 : foot_walls_y) << c.gap;
        auto* zone = static_cast<camera_change*>(rt::Class::find("grave35_camera_change1").first());
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->left_side, c.opens ? 0 : area::well.l) << c.gap;
        if (c.opens) {
            h.steps(lever_pair_window);
            EXPECT_FALSE(rt::exists<grave35_lever1_1>()) << "a spent lever with no partner left stays spent";
            EXPECT_EQ(rt::count<lever_inactive>(), 2);
            put(300, floor_y - 16);
            h.steps(2);
            EXPECT_EQ(g::view_l, 0);
        }
    }
}

class Graveyard4Vault : public Graveyard4 {
public:
    grave35_vault* ev = nullptr;
    /// The vault with its event 16 wide over the floor, as the room lays it, and the hero inside.
    void lay_vault(double hero_y = floor_y - 16)
    {
        lay(200, [](fixture::Plan& p) {
            p.put("grave35_vault", 192, floor_y - 128, 1, 8);
            p.put("grave35_camera_change2", 760, 1040, 1, 3);
            p.put("grave35_lever2", 64, floor_y - 64);
        });
        put(200, hero_y);
        ev = rt::first<grave35_vault>();
        ASSERT_NE(ev, nullptr);
    }
};

// The fight from its lever to its end, with a hero who strikes down whatever comes: exactly three necromancers,
// two coffins and three vampires; the vault shuts and opens again, and the way on to the gallery opens.
TEST_F(Graveyard4Vault, RunsFromItsLeverToTheOpenWayOn)
{
    lay_vault();
    auto* lever = rt::first<grave35_lever2>();
    ASSERT_NE(lever, nullptr);
    lever->destroy();
    EXPECT_EQ(g::view_r, area::vault.r);
    EXPECT_EQ(g::view_top, 896);
    ev->start_arena(); // a second start changes nothing
    std::set<rt::Id> necros, coffins, vampires;
    int i = 0;
    const int steps = until(
        [&] {
            keep_hero_alive();
            put(200, floor_y - 16);
            rt::each<necromancer_appear0>([&](necromancer_appear0& m) { necros.insert(m.id()); });
            rt::each<vampire_appear0>([&](vampire_appear0& m) { vampires.insert(m.id()); });
            rt::each<zombie_coffin2_appear>([&](zombie_coffin2_appear& z) { coffins.insert(z.id()); });
            if (i == 150) {
                EXPECT_EQ(wall_top(vault_wall_x, foot_walls_y), foot_walls_y + 48) << "the vault shut";
            }
            if (++i % 20 == 0) {
                fixture::cut_down();
                rt::each<grave_coffin>([](grave_coffin& c) {
                    if (c.hp > 0) c.deliver(1000, breakable::plain);
                });
            }
            return !rt::exists<grave35_vault>();
        },
        20000);
    ASSERT_LT(steps, 20000) << "stuck at wave " << rt::first<grave35_vault>()->wave;
    EXPECT_EQ(necros.size(), 3u);
    EXPECT_EQ(coffins.size(), 2u);
    EXPECT_EQ(vampires.size(), 3u);
    h.steps(200);
    EXPECT_EQ(wall_top(vault_wall_x, foot_walls_y), foot_walls_y);
    EXPECT_EQ(wall_top(foot_wall_l, foot_walls_y), foot_walls_y - 48);
    EXPECT_EQ(wall_top(foot_wall_r, foot_walls_y), foot_walls_y - 48);
    EXPECT_EQ(g::view_r, area::well.r);
    EXPECT_EQ(g::view_top, 80);
    auto* zone = static_cast<camera_change*>(rt::Class::find("grave35_camera_change2").first());
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->right_side, area::gallery.r);
}

// With two necromancers on screen the next waits; the first coffin comes by the hero's height, the second from
// the other side.
TEST_F(Graveyard4Vault, NecromancersWaitAndCoffinsAlternateByTheHerosHeight)
{
    lay_vault();
    ev->active = true;
    for (int i = 0; i < 2; ++i) rt::Class::of<necromancer>().create(150 + 60 * i, floor_y - 64, ev->monster_layer);
    ev->on_timer(grave35_vault::necromancers);
    EXPECT_EQ(ev->necros, 3);
    EXPECT_EQ(ev->timers[grave35_vault::necromancers], 150);

    struct Case {
        double hero_y;
        double first_x;
    };
    for (const Case c : {Case{floor_y - 80, 192 + 160}, Case{floor_y - 16, 192 - 160}}) {
        lay_vault(c.hero_y);
        hero().y = c.hero_y;
        ev->on_timer(grave35_vault::coffins);
        auto* first = rt::first<zombie_coffin2_appear>();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->x, c.first_x) << c.hero_y;
        EXPECT_EQ(first->xscale, c.first_x > 192 ? -1 : 1);
        hero().y = c.hero_y == floor_y - 16 ? floor_y - 80 : floor_y - 16; // the second ignores his height
        ev->on_timer(grave35_vault::coffins);
        EXPECT_EQ(rt::count<zombie_coffin2_appear>(), 2);
        rt::each<zombie_coffin2_appear>([&](zombie_coffin2_appear& z) {
            if (&z != first) {
                EXPECT_EQ(z.x, 2 * 192 - c.first_x) << c.hero_y;
            }
        });
        EXPECT_EQ(ev->coffins_left, 0);
        ev->on_timer(grave35_vault::coffins);
        EXPECT_EQ(rt::count<zombie_coffin2_appear>(), 2) << "no third coffin";
    }
}

// The third vampire comes out on the side away from the one still standing, and the end waits for a thrown bat.
TEST_F(Graveyard4Vault, ThirdVampireComesOppositeTheSurvivorAndTheEndWaitsForBats)
{
    for (const double survivor_x : {300.0, 80.0}) {
        lay_vault();
        ev->active = true;
        rt::Class::of<vampire>().create(survivor_x, floor_y - 41, ev->monster_layer);
        ev->on_timer(grave35_vault::third_vampire);
        auto* third = rt::first<vampire_appear0>();
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(third->x<192, survivor_x> 192) << survivor_x;
        EXPECT_EQ(third->xscale, third->x < 192 ? 1 : -1) << "it faces the vault's middle";
    }
    rt::each<monster>([](monster& m) { m.destroy(); });
    rt::each<monster_appear>([](monster_appear& m) { m.destroy(); });
    g::monster_pause = true; // the bat hangs in its throw
    rt::create<bat_appear>(700, 600, ev->monster_layer);
    put(200, floor_y - 16);
    ev->on_timer(grave35_vault::open_up);
    EXPECT_TRUE(rt::exists<grave35_vault>()) << "a bat in flight keeps the vault shut";
    rt::each<bat_appear>([](bat_appear& b) { b.destroy(); });
    ev->on_timer(grave35_vault::open_up);
    EXPECT_FALSE(rt::exists<grave35_vault>());
}

class Graveyard4Head : public Graveyard4 {
public:
    /// The gallery's head: its floor at 208 with the hole the hero climbs through, the plug below it, and the heaps.
    void lay_head(const std::function<void(fixture::Plan&)>& heaps)
    {
        lay(900, [&](fixture::Plan& p) {
            p.wall(768, head_y, 192, 16).wall(1024, head_y, 128, 16);
            p.put("wall_moving", 960, 320, 4, 7);
            p.put("grave35_boneguards", 944, head_y - 48, 6, 3);
            heaps(p);
        });
        put(950, head_y - 16);
    }
};

// The ambush shuts the hole, wakes the heaps, quickens only the boneguards in view once fewer than five are left,
// and at its end opens the heads' three walls, lowers the plug and leaves its zone across the hole.
TEST_F(Graveyard4Head, AmbushRunsToItsEndAndQuickensOnlyThoseInView)
{
    lay_head([](fixture::Plan& p) {
        for (double bx : {800.0, 840.0, 1060.0, 1100.0}) p.put("boneguard_h_appear", bx, head_y);
        p.put("boneguard_h_appear", 1400, 600); // out of the gallery's view
    });
    h.steps(2);
    ASSERT_TRUE(rt::exists<grave35_boneguards>());
    h.steps(200);
    EXPECT_EQ(wall_top(960, 320), 208) << "the plug rose 112 into the hole";
    EXPECT_EQ(g::view_bot, 224);
    EXPECT_FALSE(rt::exists<bone_appear>()) << "every heap woke";
    ASSERT_EQ(rt::count<boneguard_h>(), 5);
    g::view_l = 768, g::view_r = 1152; // the gallery's bounds
    h.steps(30);
    rt::each<boneguard_h>([](boneguard_h& b) { EXPECT_EQ(b.frame_pause, 120) << "five left: none quickens yet"; });
    rt::first<boneguard_h>()->destroy();
    h.steps(40);
    rt::each<boneguard_h>([](boneguard_h& b) { EXPECT_EQ(b.frame_pause, b.y > 400 ? 120 : 60) << b.x; });
    rt::each<boneguard_h>([](boneguard_h& b) { b.destroy(); });
    int steps = until([] { return !rt::exists<grave35_boneguards>(); }, 1000);
    ASSERT_LT(steps, 1000);
    h.steps(300);
    EXPECT_EQ(wall_top(960, 320), 320) << "the plug went back down";
    for (double wx : {foot_wall_l, foot_wall_r, head_wall_far})
        EXPECT_EQ(wall_top(wx, head_walls_y), head_walls_y - 48) << wx;
    auto* zone = rt::Class::find("grave35_camera_change5").first();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->x, 960);
    EXPECT_EQ(zone->y, head_y - 30);
    EXPECT_EQ(zone->box().right - zone->box().left, 96);
    EXPECT_EQ(g::view_r, 1600);
}

// A hero still climbing below the head does not spring it; with every boneguard gone before the count the chain
// still reaches its end.
TEST_F(Graveyard4Head, ClimbingBelowDoesNotSpringItAndAnEmptyHeadStillEnds)
{
    lay_head([](fixture::Plan&) {});
    put(990, head_y + 40); // in the hole, under the head's floor
    hero().vspeed = 0;
    h.steps(1);
    EXPECT_EQ(rt::first<grave35_boneguards>()->active, false);
    put(950, head_y - 16);
    const int steps = until([] { return !rt::exists<grave35_boneguards>(); }, 1000);
    EXPECT_LT(steps, 1000);
}

} // namespace

namespace {

// The crypt as the room lays it: the vault's two coffins rise where its event sends them, each standing clear of
// the rock on a floor, and the west one, which sends its zombies out toward the vault's middle, leaves a hero's
// room on its floor between it and the wall, from where it is struck with no zombie in the way.
class CryptVault : public fixture::Yard {
protected:
    /// The room entered and both of the vault's coffins sent and risen.
    void raise_both_coffins()
    {
        enter("room_graveyard4", 4);
        auto* ev = rt::first<grave35_vault>();
        ASSERT_NE(ev, nullptr);
        ev->on_timer(grave35_vault::coffins);
        ev->on_timer(grave35_vault::coffins);
        h.steps(200);
        ASSERT_FALSE(rt::exists<zombie_coffin2_appear>()) << "both coffins have risen";
    }
};

// The zombies a coffin lets out walk off along its floor: a zombie stops at any step with no floor right under its
// feet, so a coffin hung even 2 px over its floor keeps its zombies piled at its lid.
TEST_F(CryptVault, TheCoffinsZombiesWalkOffAlongTheirFloors)
{
    ASSERT_NO_FATAL_FAILURE(raise_both_coffins());
    ASSERT_EQ(rt::count<zombie_coffin_spawner>(), 2);
    put(200, 1072); // in the vault, with the view on it, where its dead wake
    g::view_l = 0, g::view_r = area::vault.r, g::view_top = 896;
    h.steps(60);
    rt::each<zombie>([](zombie& z) {
        if (z.summoned) z.destroy(); // any let out while he came
    });
    std::vector<std::pair<rt::Ref<zombie>, double>> sent; // each zombie and its coffin's x
    rt::each<zombie_coffin_spawner>([&](zombie_coffin_spawner& c) {
        c.release();
        rt::each<zombie>([&](zombie& z) {
            if (z.summoned && std::abs(z.x - c.x) <= 8) sent.emplace_back(&z, c.x);
        });
    });
    ASSERT_EQ(sent.size(), 2u);
    h.steps(60);
    for (const auto& [z, from] : sent) {
        ASSERT_NE(z.get(), nullptr);
        EXPECT_GE(std::abs(z->x - from), 40) << "the zombie of the coffin at " << from << " walked off";
        const rt::Box b = z->box();
        EXPECT_TRUE(rt::collision_point<wall>(z->x, b.bottom) || rt::collision_point<platform>(z->x, b.bottom))
            << "on its floor at " << z->x;
    }
}

TEST_F(CryptVault, BothCoffinsStandClearAndTheWestOneCanBeStruckFromBehind)
{
    ASSERT_NO_FATAL_FAILURE(raise_both_coffins());
    int coffins = 0;
    rt::each<zombie_coffin_spawner>([&](zombie_coffin_spawner& c) {
        ++coffins;
        const rt::Box b = c.box();
        EXPECT_EQ(rt::collision_rectangle<wall>(b.left, b.top, b.right - 1, b.bottom - 1), nullptr) << c.x;
        const auto floor = [&](double x) {
            return rt::collision_point<wall>(x, b.bottom) || rt::collision_point<platform>(x, b.bottom);
        };
        EXPECT_TRUE(floor(b.left + 1) || floor(b.right - 2)) << c.x;
    });
    EXPECT_EQ(coffins, 2);
    zombie_coffin_spawner* west = nullptr;
    rt::each<zombie_coffin_spawner>([&](zombie_coffin_spawner& c) {
        if (c.xscale > 0) west = &c;
    });
    ASSERT_NE(west, nullptr);
    const rt::Box b = west->box();
    put(b.left - 10, b.bottom - 16);
    h.steps(30);
    const rt::Box body = hero().box();
    EXPECT_LE(body.right, b.left + 4) << "he stands behind it, not over it";
    EXPECT_EQ(body.bottom, b.bottom) << "on its floor";
    EXPECT_EQ(rt::collision_rectangle<wall>(body.left, body.top, body.right - 1, body.bottom - 1), nullptr);
}

} // namespace
