#include "combat/terrain_classes.hpp"
#include "drive/harness.hpp"

#include <gtest/gtest.h>

TEST(Terrain, TheTestRoomStandsOnWallsPlatformsAndLadders)
{
    drive::Harness h;
    h.room("room_test");
    // The courtyard's floor is the row 240: the first row of its wall, and nothing above it.
    EXPECT_TRUE(rt::collision_point<wall_stable>(100, 240));
    EXPECT_FALSE(rt::collision_point<wall>(100, 239));
    // Ledges are one-way floors, 2 px deep wherever they lie, so that a body can drop through them.
    bool any = false;
    rt::each<platform>([&](platform& p) {
        any = true;
        EXPECT_EQ(p.box().height(), 2) << p.cls().name() << " at " << p.x << "," << p.y;
        EXPECT_EQ(p.box().width() % 16, 0);
    });
    EXPECT_TRUE(any);
    // A ladder is a column of rungs, one every 16 px.
    std::vector<double> rungs;
    rt::each<ladder>([&](ladder& l) { rungs.push_back(l.y); });
    ASSERT_GE(rungs.size(), 3u);
    std::sort(rungs.begin(), rungs.end());
    for (std::size_t i = 1; i < rungs.size(); ++i) EXPECT_EQ(rungs[i] - rungs[i - 1], 16);
    // Terrain is not drawn: the tile layers show it.
    rt::each<wall>([](wall& w) { EXPECT_FALSE(w.visible); });
}
