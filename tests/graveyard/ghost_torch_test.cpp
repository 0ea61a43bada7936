// The ghost torch: a press lights it 6 steps later and the ghost world comes out; doors fade and stop working
// and come back as they were; a timed world blinks eight warnings and lasts 2400 steps; a second press or a
// deactivator ends it; a placed banshee outlives it while a spawned one does not; and with two torches lit the
// doors come back only when the last one goes out.
#include "content/graveyard/ghost_torch.hpp"
#include "effects/screenflash.hpp"
#include "grave_yard.hpp"
#include "monsters/ghost/banshee.hpp"
#include "world/exit_door.hpp"

#include <set>

namespace {

class GhostTorch : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_torch_yard", 1600, 200);
    }
    ghost_torch& torch(double x) { return make<ghost_torch>(x, ground - 40); }
    /// The hero stands before the torch and presses Up.
    void press_up(const ghost_torch& t)
    {
        hero_at(t.x + 8);
        h.steps(2);
        h.hold("up");
        h.steps(2);
        h.release("up");
    }
    exit_door& door(double x, bool shown, bool usable)
    {
        auto& d = make<exit_door>(x, ground - 48);
        d.visible = shown;
        d.active = usable;
        return d;
    }
    /// The short green blinks (5 steps, where the lighting's and the putting-out's flashes last 10) seen.
    int blinks_while(int steps)
    {
        std::set<rt::Id> seen, blinks;
        for (int i = 0; i < steps; ++i) {
            h.steps(1);
            rt::each<screenflash_color>([&](screenflash_color& f) {
                if (seen.insert(f.id()).second && int(f.timers[screenflash_color::flash_end]) <= 5)
                    blinks.insert(f.id());
            });
        }
        return static_cast<int>(blinks.size());
    }
};

TEST_F(GhostTorch, APressLightsTheGhostWorldAndItsEndGivesTheDoorsBackAsTheyWere)
{
    ghost_torch& t = torch(400);
    exit_door& open = door(900, true, true);
    exit_door& hidden = door(1000, false, false);
    make<ghost_platform_spawner>(600, 340).xscale = 3;
    auto& placed = stand<banshee_appear>(1200);
    make<ghost_banshee_spawner>(700, 360);
    press_up(t);
    EXPECT_TRUE(t.on);
    EXPECT_EQ(t.image, ghost_torch::switching);
    h.steps(8);
    EXPECT_EQ(t.image, ghost_torch::lit);
    EXPECT_TRUE(rt::exists<ghost_torch_flame>());
    ASSERT_TRUE(rt::exists<ghost_platform>());
    EXPECT_TRUE(rt::first<ghost_platform>()->visible) << "its lines are drawn";
    EXPECT_EQ(rt::first<ghost_platform>()->box().width(), 48) << "as wide as its spawn point says";
    EXPECT_EQ(rt::Class::of<banshee_appear>().count(), 2);
    EXPECT_FALSE(open.visible || open.active) << "every door fades away";
    // A second press (once it is usable again, 60 steps after the first) ends it without a blink.
    h.steps(60);
    press_up(t);
    EXPECT_FALSE(t.on);
    h.steps(8);
    EXPECT_EQ(t.image, ghost_torch::unlit);
    EXPECT_FALSE(rt::exists<ghost_torch_flame>());
    EXPECT_FALSE(rt::exists<ghost_platform>());
    EXPECT_TRUE(open.visible && open.active) << "an open door comes back open";
    EXPECT_FALSE(hidden.visible || hidden.active) << "a hidden one comes back hidden";
    EXPECT_TRUE(placed.exists()) << "a placed banshee stays";
    EXPECT_EQ(rt::Class::of<banshee_appear>().count(), 1) << "a spawned one goes";
}

TEST_F(GhostTorch, ATimedWorldLastsTwentyFourHundredStepsWithEightWarningBlinks)
{
    ghost_torch& t = torch(400);
    press_up(t);
    h.steps(6);
    ASSERT_TRUE(rt::exists<ghost_torch_flame>());
    int lit = 0;
    while (rt::exists<ghost_torch_flame>() && lit < 3000) h.steps(1), ++lit;
    EXPECT_NEAR(lit, 2400 - 4, 3);
    // The same again, counting the blinks of its last 300 steps.
    h.steps(60);
    press_up(t);
    h.steps(2400 - 300);
    EXPECT_EQ(blinks_while(310), 8);
}

TEST_F(GhostTorch, ADeactivatorKeepsItBurningWhileTheHeroStandsInItAndPutsItOutAfter)
{
    ghost_torch& t = torch(400);
    t.on_timer_ = false;
    auto& zone = make<ghost_torch_deactivator>(800, ground - 48);
    zone.xscale = 2, zone.yscale = 3;
    press_up(t);
    h.steps(10);
    for (int i = 0; i < 60; ++i) hero_at(816), h.steps(1);
    EXPECT_TRUE(t.on) << "it burns on while he stands in the zone";
    hero_at(600);
    h.steps(5);
    EXPECT_FALSE(t.on);
    EXPECT_EQ(t.image, ghost_torch::switching);
    h.steps(7);
    EXPECT_FALSE(rt::exists<ghost_torch_flame>());
}

TEST_F(GhostTorch, WithTwoTorchesLitTheDoorsComeBackOnlyWhenTheLastGoesOut)
{
    ghost_torch& a = torch(400);
    ghost_torch& b = torch(600);
    exit_door& d = door(1000, true, true);
    press_up(a);
    h.steps(10);
    press_up(b);
    h.steps(70);
    ASSERT_TRUE(a.on && b.on);
    EXPECT_FALSE(d.visible);
    press_up(a);
    h.steps(10);
    EXPECT_FALSE(d.visible || d.active) << "one torch still burns";
    press_up(b);
    h.steps(10);
    EXPECT_TRUE(d.visible && d.active) << "back as it was before the first was lit";
}

} // namespace
