// The scientist's shots: orbs merging by colour, green clusters alternating their sides, clusters splitting
// into timed bombs, the homing cluster's speed and lifetime, the fire's grace of three steps, and the red
// cluster that ends the fight in the victory room.
#include "combat/hazards.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "content/mansion/scientist/scientist_sit.hpp"
#include "core/transition_fade.hpp"
#include "lab.hpp"
#include "runtime/numbers.hpp"
#include "world/lightning_field.hpp"

#include <cmath>
#include <vector>

namespace {

/// The arena with the arrival and the throne's scripts out of the way: only the shots of each test fly.
class Shots : public Lab {
public:
    void SetUp() override
    {
        Lab::SetUp();
        quiet();
        put_hero(60);
    }
};

TEST_F(Shots, OrbsMergeByColourIntoExactlyOneClusterOfTheirKind)
{
    struct Row {
        bool left_green, right_green;
        int homing, green, red;
    };
    const Row rows[] = {{true, false, 1, 0, 0}, {false, true, 1, 0, 0}, {true, true, 0, 1, 0}, {false, false, 0, 0, 1}};
    for (const Row& r : rows) {
        auto make = [](bool green, double x) -> rt::Instance* {
            if (green) return rt::create<scientist_orb_green>(x, 120);
            return rt::create<scientist_orb_red>(x, 120);
        };
        make(r.left_green, 172);
        make(r.right_green, 212);
        until([] { return !rt::exists<scientist_orb>(); }, 400);
        EXPECT_EQ(rt::count<scientist_cluster_homing>(), r.homing);
        EXPECT_EQ(rt::count<scientist_cluster_green>(), r.green);
        EXPECT_EQ(rt::count<scientist_cluster_red>(), r.red);
        rt::each<scientist_cluster_homing>([](auto& c) { c.destroy(); });
        rt::each<scientist_cluster_green>([](auto& c) { c.destroy(); });
        rt::each<scientist_cluster_red>([](auto& c) { c.destroy(); });
    }
}

TEST_F(Shots, GreenClustersSwingToAlternateSidesAndTheThroneKeepsItsOwnTurn)
{
    scientist_sit* throne = scientist::throne();
    ASSERT_NE(throne, nullptr);
    auto* s = rt::create<scientist>(-1000, -1000, rt::find_layer("Monsters"));
    std::vector<int> sides;
    for (int i = 0; i < 3; ++i) sides.push_back(rt::create<scientist_cluster_green>(192, 100)->side);
    EXPECT_EQ(sides, (std::vector<int>{1, -1, 1})) << "the throne is empty: the scientist's turn";
    throne->show();
    std::vector<int> seated;
    for (int i = 0; i < 2; ++i) seated.push_back(rt::create<scientist_cluster_green>(192, 100)->side);
    EXPECT_EQ(seated, (std::vector<int>{1, -1}));
    EXPECT_EQ(s->green_side, -1) << "the throne's turns leave the scientist's alone";
    throne->hide();

    // It first swings out against its side, then lands as a fire on the side it belongs to.
    rt::each<scientist_cluster_green>([](auto& c) { c.destroy(); });
    const rt::Ref<scientist_cluster_green> c = rt::create<scientist_cluster_green>(192, 60);
    c->side = 1, c->h_speed = -1, c->h_step = -0.1;
    double least = c->x;
    until(
        [&] {
            if (c) least = std::min(least, c->x);
            return rt::exists<scientist_fire>();
        },
        600);
    ASSERT_TRUE(rt::exists<scientist_fire>());
    EXPECT_LT(least, 192 - 20);
    EXPECT_EQ(rt::first<scientist_fire>()->y, floor_y);
}

TEST_F(Shots, ClustersSplitIntoFourBombsThatDropInTurnOverTheirColumns)
{
    auto* left = rt::create<scientist_cluster>(150, 100);
    left->cluster_n = 2; // pattern 1, left: columns 0, 1, 2, 3
    auto* right = rt::create<scientist_cluster>(230, 100);
    right->cluster_n = 3; // pattern 1, right: columns 5, 6, 7, 8
    until([] { return !rt::exists<scientist_cluster>(); }, 200);
    std::vector<int> columns, delays;
    rt::each<scientist_cluster_bomb>([&](scientist_cluster_bomb& b) {
        columns.push_back(b.x_pos);
        delays.push_back(b.timers[scientist_cluster_bomb::flash]);
    });
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8}));
    ASSERT_EQ(delays.size(), 8u);
    // Both split on the same step: the left's bombs flash at 20-50, the right's at 60-90.
    const int base = 20 - delays[0];
    for (int i = 0; i < 8; ++i) EXPECT_EQ(delays[static_cast<std::size_t>(i)] + base, (i < 4 ? 20 : 60) + 10 * (i % 4));
    steps(40);
    rt::each<scientist_cluster_bomb>([&](scientist_cluster_bomb& b) {
        if (b.x_pos < 4) {
            EXPECT_EQ(b.x, mansion::cluster_column_x(b.x_pos));
        }
    });
    // A bomb bursts on the floor into a column of harm.
    const int n = until([] { return rt::exists<monster_hitbox>(); }, 200);
    EXPECT_LT(n, 200);
    const rt::Box hb = rt::first<monster_hitbox>()->box();
    EXPECT_EQ(hb.bottom, floor_y);
    EXPECT_EQ(hb.height(), 96);

    // One that never meets a wall is gone 300 steps after it starts to fall.
    rt::each<scientist_cluster_bomb>([](auto& b) { b.destroy(); });
    // Its column lies far outside the arena, and it starts high above it: nothing to meet.
    const rt::Ref<scientist_cluster_bomb> b = rt::create<scientist_cluster_bomb>(mansion::cluster_column_x(150), -2000);
    b->x_pos = 150;
    b->timers[scientist_cluster_bomb::drop] = 1;
    steps(2);
    EXPECT_TRUE(b->falling);
    steps(298);
    EXPECT_TRUE(b);
    steps(2);
    EXPECT_FALSE(b);
}

TEST_F(Shots, TheHomingClusterIsFastestAimedAtTheHeroAndDecaysIn1350Steps)
{
    const rt::Ref<scientist_cluster_homing> c = rt::create<scientist_cluster_homing>(300, 100);
    EXPECT_DOUBLE_EQ(c->speed_for(0), 3.5);
    EXPECT_DOUBLE_EQ(c->speed_for(50), 1.75);
    EXPECT_NEAR(c->speed_for(180), 0.76, 0.01);
    // Created, it heads away from the hero and then turns round to him.
    put_hero(60, floor_y);
    const double start = c->heading;
    EXPECT_NEAR(std::abs(std::remainder(start - rt::point_direction(300, 100, hero->x, hero->y), 360)), 180, 1);
    put_hero(-500, floor_y); // out of its way, so that it only decays
    int life = 0;
    while (c && life < 2000) step(), ++life;
    EXPECT_EQ(life, 1350);
}

TEST_F(Shots, AHeroStandingInTheFireIsSparedThreeStepsAndHitOnTheFourth)
{
    auto* f = rt::create<scientist_fire>(200, floor_y);
    f->speed = f->speed_limit = f->steering = 0;
    steps(12); // it has flared up
    hits = 0;
    std::vector<int> hurt;
    for (int i = 1; i <= 5; ++i) {
        put_hero(f->x);
        const int before = hits;
        step();
        if (hits > before) hurt.push_back(i);
    }
    ASSERT_FALSE(hurt.empty());
    EXPECT_EQ(hurt.front(), 4);
}

TEST_F(Shots, TheRedClusterOnTheThroneEndsTheFightAndLeadsToTheVictoryRoom)
{
    scientist_sit* throne = scientist::throne();
    ASSERT_NE(throne, nullptr);
    auto* s = rt::create<scientist>(-1000, -1000, rt::find_layer("Monsters"));
    s->phase = 4;
    throne->show();
    rt::each<lightning_field>([](lightning_field& f) { f.timers[lightning_field::orient] = 1; });
    // The final cast waits while a homing cluster lives.
    auto* homing = rt::create<scientist_cluster_homing>(40, 40);
    throne->timers[scientist_sit::final_cast] = 10;
    steps(40);
    EXPECT_FALSE(rt::exists<scientist_orb_red>());
    homing->destroy();
    until([] { return rt::exists<scientist_cluster_red>(); }, 600);
    auto* red = rt::first<scientist_cluster_red>();
    ASSERT_NE(red, nullptr);
    EXPECT_NEAR(red->x, 192, 2) << "made on the centre line";
    const double kills = g::current_kills;
    until([&] { return red->exploded || red->countdown >= 100; }, 2000);
    film("scientist_end.png", 12, 4);
    until([&] { return red->exploded; }, 2000);
    ASSERT_TRUE(red->exploded);
    EXPECT_FALSE(rt::exists<scientist_sit>());
    EXPECT_FALSE(rt::exists<scientist>());
    EXPECT_EQ(g::current_kills - kills, 1);
    EXPECT_TRUE(g::player_pause) << "the last moments stopped the clock";
    const rt::Layer wreck = rt::find_layer("BG_Tiles_Destroyed");
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(rt::layer_data(wreck)->visible);
    // After-bursts (32-142 steps), 480 more, a fade and 80 steps: the victory room.
    int n = 0;
    while (rt::world().room() != rt::Room::find("room_victory") && n < 900) step(), ++n;
    EXPECT_GE(n, 32 + 480 + 80);
    EXPECT_LE(n, 142 + 480 + 80 + 2);
}

} // namespace
