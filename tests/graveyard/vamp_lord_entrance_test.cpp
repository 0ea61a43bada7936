// The vampire lord's entrance: sixteen bats launched in eight pairs all reach the spot together, about 726
// steps after the control is made; with the sixteenth the lord's elite marker is laid, once, and the bats and
// the control are gone 13 steps later.
#include "combat/elite_markers.hpp"
#include "content/graveyard/monsters/vamp_lord_entrance.hpp"
#include "grave_yard.hpp"

#include <set>

namespace {

class VampLordEntrance : public grave::GraveYard {};

TEST_F(VampLordEntrance, SixteenBatsArriveTogetherAndTheLordsMarkerIsLaidOnce)
{
    lay("room_vamp_yard", 1600, 300);
    auto& control = make<elite_vamp_appear_control>(800, 300);
    control.xscale = 0.5;
    std::set<rt::Id> bats;
    int markers_seen = 0, first_marker = -1;
    for (int i = 1; i <= 800; ++i) {
        h.steps(1);
        rt::each<elite_vamp_bat_appear>([&](elite_vamp_bat_appear& b) { bats.insert(b.id()); });
        const int markers = rt::Class::of<trigger_elite_vamplord>().count();
        if (markers > markers_seen) {
            markers_seen = markers;
            if (first_marker < 0) first_marker = i;
        }
        if (i == 200) {
            EXPECT_EQ(bats.size(), 16u) << "eight pairs, the last 159 steps after the control";
            EXPECT_EQ(control.bats_summoned, 0) << "none has arrived yet";
        }
    }
    // Every bat reaches the spot's centre 726 steps after the control is made; they touch its box a little sooner.
    EXPECT_GE(first_marker, 690);
    EXPECT_LE(first_marker, 728);
    EXPECT_EQ(markers_seen, 1);
    EXPECT_FALSE(rt::exists<elite_vamp_appear_control>());
    EXPECT_FALSE(rt::exists<elite_vamp_bat_appear>());
}

TEST_F(VampLordEntrance, BatsHoldStillWhileTheMonstersArePaused)
{
    lay("room_vamp_yard", 1600, 300);
    make<elite_vamp_appear_control>(800, 300);
    h.steps(10);
    auto* b = rt::first<elite_vamp_bat_appear>();
    ASSERT_TRUE(b);
    const double bx = b->x, by = b->y;
    g::monster_pause = true;
    h.steps(20);
    EXPECT_EQ(b->x, bx);
    EXPECT_EQ(b->y, by);
    g::monster_pause = false;
    h.steps(2);
    EXPECT_NE(b->x + b->y, bx + by);
}

} // namespace
