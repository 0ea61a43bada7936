// The fire wall: it climbs out of the ground it was made in, rises, stands as a tall hazard that shrinks toward
// the floor, and is gone, hazard and all, when its fire ends; a pause holds it still.
#include "combat/hazards.hpp"
#include "content/town/elite_firewall.hpp"
#include "town_yard.hpp"

namespace {

using town_test::ground;
using town_test::TownYard;

TEST_F(TownYard, AFireWallMadeInTheGroundClimbsToItsSurface)
{
    auto* f = rt::create<elite_firewall>(200, ground + 24, monsters());
    EXPECT_EQ(f->y, ground);
    auto* g = rt::create<elite_firewall>(400, 200, monsters()); // its top inside the shelf
    EXPECT_EQ(g->y, 176);
}

TEST_F(TownYard, AFireWallsHazardRisesTallThenShrinksAndGoesBeforeItEnds)
{
    auto* f = rt::create<elite_firewall>(200, ground, monsters());
    const int rising = 12 * rt::sprite_data(spr_elite_firewall_rise)->frame_count;
    const int burning = rt::sprite_data(spr_elite_mage_fire)->frame_count;
    h.steps(rising - 1);
    EXPECT_FALSE(rt::exists<hazard>());
    g::monster_pause = true;
    h.steps(30);
    EXPECT_TRUE(f->starting) << "held still by the pause";
    g::monster_pause = false;
    h.steps(1);
    hazard* hz = rt::first<hazard>();
    ASSERT_TRUE(hz);
    EXPECT_DOUBLE_EQ(hz->yscale, 4.5);
    h.steps(29);
    EXPECT_DOUBLE_EQ(hz->yscale, 1);
    h.steps(35); // through the flare played twice
    EXPECT_DOUBLE_EQ(hz->yscale, 0.5);
    int left = 0;
    while (rt::exists<elite_firewall>() && left < 200) {
        h.steps(1);
        ++left;
        if (rt::exists<elite_firewall>() && f->frame >= 5 * (burning - 2)) {
            EXPECT_FALSE(rt::exists<hazard>());
        }
    }
    EXPECT_FALSE(rt::exists<elite_firewall>());
    EXPECT_FALSE(rt::exists<hazard>());
}

} // namespace
