// The chemical works' yard holds each piece once and runs: its pools are told apart by their presets, its fall
// pours by itself, and its slimes rise as the hero walks up to them.
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "content/toxic/toxic_fall.hpp"
#include "toxic_yard.hpp"
#include "world/pit_plane.hpp"

namespace {

class ToxicYardRoom : public toxic::ToxicYard {};

TEST_F(ToxicYardRoom, EveryPieceStandsInTheYardAndWorks)
{
    h.room("room_toxic_yard");
    h.steps(2);
    hero().hp = 1000;
    EXPECT_EQ(rt::count<toxic_acid>(), 3);
    EXPECT_EQ(rt::count<toxic_bg_floating_barrel1>(), 1) << "the drum found its pool";
    int deadly = 0, destroyers = 0, shallow = 0;
    rt::each<toxic_acid>([&](toxic_acid& a) {
        deadly += a.deadly_hazard;
        destroyers += a.destroyer && a.plane.get();
        shallow += !a.draw_deep;
    });
    EXPECT_EQ(deadly, 1);
    EXPECT_EQ(destroyers, 1);
    EXPECT_EQ(shallow, 1);
    ASSERT_TRUE(rt::exists<toxic_fall>());
    EXPECT_TRUE(until([] { return rt::first<toxic_fall>()->flow; }, 300)) << "the fall pours by itself";
    EXPECT_EQ(rt::count<slime_appear>(), 4);

    // Go over to the slimes (lifted over the pits on the way) and watch each size rise.
    toxic::Tally<slime_s> small;
    toxic::Tally<slime_m> medium;
    toxic::Tally<slime_l> large;
    for (double at : {1100.0, 1400.0}) {
        put(at, 224);
        for (int i = 0; i < 150; ++i) {
            h.steps(1);
            small.look(), medium.look(), large.look();
        }
    }
    EXPECT_GE(small.count(), 2);
    EXPECT_GE(medium.count(), 1);
    EXPECT_GE(large.count(), 1);
}

} // namespace
