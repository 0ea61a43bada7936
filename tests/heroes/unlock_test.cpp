// The unlock scenes of the cowgirl and the warlock, played out in the gunners' range.
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "core/global_stats.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "text/got_it_windows.hpp"

#include <gtest/gtest.h>

namespace {

// Each test starts with the hunter in the range, 30 steps in, and with both unlock flags down.
class Unlock : public ::testing::Test {
public:
    void SetUp() override
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::character = rt::Class::find("hunter");
        // Slot 1 is the cowgirl's flag and slot 5 the warlock's. They are global, and the tests
        // leave them at 1, so without this reset an earlier test would decide how a later scene
        // starts.
        g::global_stats[1] = g::global_stats[5] = 0;
        rt::input().release_all();
        h.room("room_gunner_test");
        h.steps(30);
    }
    void TearDown() override { g::character = {}; }
    drive::Harness h;
};

TEST_F(Unlock, TheCowgirlShootsFreeOnceTheHeroIsLevelAndTheWayOpens)
{
    // The wall stands before the scene is spawned, and has to be gone again once the scene is.
    h.spawn("wall_unstable", 240, 208);
    auto* scene = static_cast<cowgirl_unlock*>(h.spawn("cowgirl_unlock", 200, 150));
    h.steps(5);
    EXPECT_TRUE(scene->unlock) << "the hero stands higher than her";
    // After these 180 steps the scene is done but its window is not up yet; 200 more bring the
    // window and the flag, and 61 more remove the scene.
    h.steps(60 + 80 + 40);
    EXPECT_EQ(scene->state, cowgirl_unlock::done);
    EXPECT_FALSE(rt::exists<text_char_unlock>()) << "the window waits 200 steps";
    h.steps(200);
    EXPECT_TRUE(rt::exists<text_char_unlock>());
    EXPECT_EQ(g::global_stats[1], 1);
    h.steps(61);
    EXPECT_FALSE(rt::exists<cowgirl_unlock>());
    EXPECT_EQ(rt::count<wall_unstable>(), 0) << "her wall went with her";
}

TEST_F(Unlock, AnUnlockedCowgirlAndTheDemoBuildsOneAreGoneAtOnceAndOpenHerWall)
{
    g::global_stats[1] = 1;
    for (const char* scene : {"cowgirl_unlock", "cowgirl_unlock_demo"}) {
        SCOPED_TRACE(scene);
        h.spawn("wall_unstable", 240, 208);
        // Each turn needs a wall of its own, since the scene before took its wall away.
        ASSERT_EQ(rt::count<wall_unstable>(), 1);
        h.spawn(scene, 200, 150);
        // No step is run after the spawn: the scene and the wall must already be gone. Looking the
        // class up by name lets one check serve both scenes.
        EXPECT_EQ(rt::world().count(rt::Class::find(scene)), 0);
        EXPECT_EQ(rt::count<wall_unstable>(), 0);
    }
}

TEST_F(Unlock, TheWarlockRisesFifteenStepsAfterTheThirdFlameArrives)
{
    auto* figure = static_cast<war_unlock*>(h.spawn("war_unlock", 300, 210));
    std::vector<breakable*> jars;
    for (double x : {220.0, 260.0, 340.0}) {
        auto* jar = static_cast<war_unlock_jar*>(h.spawn("war_unlock_jar", x, 224));
        // A quarter of the jar's distance from the figure at x 300: jars at 220, 260 and 340 send
        // their flames to 280, 290 and 310.
        jar->flame_dest_x = 300 + (x - 300) / 4;
        jar->flame_dest_y = 180;
        jars.push_back(jar);
    }
    jars[0]->deliver(4, 0);
    jars[1]->deliver(4, 0);
    h.steps(120);
    EXPECT_FALSE(figure->rising) << "two idle flames are not enough";
    jars[2]->deliver(4, 0);
    // Waits, 200 steps at most, until no flame is left; by that very step the figure must be
    // rising.
    int steps = 0;
    while (rt::count<war_unlock_flame>() > 0 && steps < 200) h.steps(1), ++steps;
    EXPECT_TRUE(figure->rising);
    h.steps(200);
    EXPECT_TRUE(rt::exists<text_char_unlock>());
    EXPECT_EQ(g::global_stats[5], 1);
}

} // namespace
