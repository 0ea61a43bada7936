// The driver's `at`: a look at any part of a room, without walking there.
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "runtime/world.hpp"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Stood on the far floor of the test room, the hero stays on it, and the camera, no longer kept to the start's
// bounds, follows him there.
TEST(DriverAt, StandsTheHeroOnAFloorFarOffAndTheViewFollowsHim)
{
    drive::Harness h;
    h.run_line("hero hunter");
    EXPECT_THROW(h.run_line("at 1300 240"), std::runtime_error) << "no room, so no hero to stand";
    h.room("room_test");
    h.steps(90);
    EXPECT_THROW(h.run_line("at 1300"), std::invalid_argument);
    h.run_line("at 1300 240");
    h.steps(240);
    auto* hero = static_cast<player*>(g::character.first());
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->x, 1300, 3);
    EXPECT_DOUBLE_EQ(hero->y, 240 - 16) << "his feet on the floor he was stood on";
    const rt::View& v = rt::view();
    EXPECT_LT(v.x, hero->x);
    EXPECT_GT(v.right(), hero->x);
    EXPECT_GT(v.x, 384) << "the view left the room's first screen";
}

} // namespace
