// The vat hall: the gallery's levers unlock the arena's, the second arena lever runs the release (the view, the
// walk clear of the middle, the three blows on the lid, the gates), and the room opens again only after the
// slain banner has shown.
#include "combat/boss_bar.hpp"
#include "slime_xl_yard.hpp"
#include "world/moving_pieces.hpp"
#include "world/player_elevator.hpp"

#include <cmath>

namespace {

class SlimeXlRoom : public SlimeXlYard {};

TEST_F(SlimeXlRoom, TheGalleryLeversFillTheVatsAndOnlyAllFourUnlockTheArenaLevers)
{
    auto levers = all<toxics_lever_active1>();
    ASSERT_EQ(levers.size(), 4u);
    ASSERT_EQ(rt::count<toxics_lever_inactive>(), 2) << "exactly two locked levers";
    for (auto* l : levers) ASSERT_TRUE(l->container_to_fill.get()) << "each lever knows its arena vat";
    for (int i = 0; i < 3; ++i) {
        toxics_container* vat = levers[i]->container_to_fill.get();
        toxics_container* above = levers[i]->place<toxics_container>(levers[i]->x, levers[i]->y - 32);
        ASSERT_TRUE(above);
        EXPECT_FALSE(vat->full());
        pull(*levers[i]);
        EXPECT_TRUE(vat->full()) << "the arena vat fills";
        steps(40);
        EXPECT_FALSE(above->full()) << "the tank over the lever drains";
    }
    EXPECT_EQ(rt::count<toxics_lever_inactive>(), 2);
    EXPECT_EQ(rt::count<toxics_lever_active2>(), 0);
    pull(*levers[3]);
    EXPECT_EQ(rt::count<toxics_lever_inactive>(), 0);
    auto arena = all<toxics_lever_active2>();
    ASSERT_EQ(arena.size(), 2u);
    EXPECT_NE(arena[0]->xscale, arena[1]->xscale) << "each keeps the facing of the lock it replaced";
}

TEST_F(SlimeXlRoom, TheReleaseLocksTheViewWalksTheHeroClearStrikesTheLidThriceAndOpensTheFight)
{
    EXPECT_EQ(monitor()->x_mid, mid) << "the monitor hangs over the arena's middle";
    pull_gallery();
    auto arena = all<toxics_lever_active2>();
    ASSERT_EQ(arena.size(), 2u);
    pull(*arena[0]);
    EXPECT_FALSE(core::run_held()) << "one arena lever only drains its vats";
    put_hero(mid, lower); // the second is struck from the middle of the arena
    steps(20);
    arena[1]->deliver(1, 0);
    ASSERT_LT(until([] { return core::run_held(); }, 10), 10); // the lever breaks as its flash ends
    int t = 0;
    EXPECT_FALSE(g::player_pause) << "the hero keeps his controls";
    EXPECT_EQ(g::view_l, 944);
    EXPECT_EQ(g::view_r, 1328);
    EXPECT_EQ(g::view_top, 496);
    EXPECT_EQ(g::view_bot, 712);

    std::vector<double> gates;
    rt::Class walls = rt::Class::find("toxic_wall_movable1");
    for (rt::Instance* w : walls.list()) gates.push_back(w->y);
    ASSERT_EQ(gates.size(), 2u);

    std::vector<int> bumps_at;
    int last = 0;
    while (t < 790) {
        step(), ++t;
        if (monitor()->bumps != last) bumps_at.push_back(t), last = monitor()->bumps;
    }
    EXPECT_EQ(bumps_at, (std::vector<int>{420, 600, 780}));
    EXPECT_GE(std::abs(hero->x - mid), 80) << "walked clear of the middle";
    EXPECT_GT(hero->x, 1024);
    EXPECT_LT(hero->x, 1248);
    EXPECT_EQ(hero->xscale > 0, hero->x < mid) << "facing the middle";
    int i = 0;
    for (rt::Instance* w : walls.list()) EXPECT_EQ(w->y, gates[i++] + 48) << "the gates are down";
    EXPECT_FALSE(rt::first<toxics_lid>() && rt::first<toxics_lid>()->visible) << "the lid has burst";
    EXPECT_TRUE(rt::exists<slime_xl_control>());
    EXPECT_TRUE(core::run_held()) << "the control holds the run until the bar is up";
    film("slime_xl_release.png", 8, 20); // the lid gone, the body rising out of the sludge
    EXPECT_TRUE(rt::exists<slime_xl>());
}

TEST_F(SlimeXlRoom, AHeroFacingTheMiddleIsNotTurnedAgainAndAgain)
{
    pull_gallery();
    put_hero(1220, lower);
    hero->xscale = -1; // right of the middle, facing it
    steps(20);
    for (auto* l : all<toxics_lever_active2>()) l->deliver(1, 0);
    steps(6);
    int turns = 0;
    double facing = hero->xscale;
    for (int i = 0; i < 200; ++i) {
        step();
        if (hero->xscale != facing) ++turns, facing = hero->xscale;
    }
    EXPECT_EQ(turns, 0);
    EXPECT_LT(hero->xscale, 0);
}

TEST_F(SlimeXlRoom, TheRoomOpensOnlyAfterTheBannerHowEverFastTheKill)
{
    open_fight();
    auto* lift = rt::first<player_elevator>();
    ASSERT_TRUE(lift);
    EXPECT_FALSE(lift->active) << "the lift is dead during the fight";
    // A kill as fast as can be: the body gone at once, its bar breaking into the banner.
    body()->summoned = false;
    body()->destroy();
    ASSERT_LT(until([] { return rt::exists<boss_text>(); }, 1200), 1200);
    EXPECT_FALSE(lift->active);
    steps(479);
    EXPECT_FALSE(lift->active);
    step();
    step();
    EXPECT_TRUE(lift->active) << "480 steps after the banner the lift takes the hero on";
    film("slime_xl_reopened.png", 6, 20); // the gates rising, the all clear on the monitor
    EXPECT_EQ(g::view_l, 768);
    EXPECT_EQ(g::view_r, 1504);
}

} // namespace
