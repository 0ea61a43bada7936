// A mission's later start point opens only once the hero has touched its marker in play. Each marker stands on the
// way a run from the mission's first room comes in, a few steps past its room's brazier, so that every run meets
// it; the card then offers the point.
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "missions/mission_tables.hpp"
#include "missions/start_cards.hpp"
#include "world/checkpoints.hpp"
#include "world/world_fixture.hpp"

namespace {

using StartMarkers = fixture::Yard;

TEST_F(StartMarkers, EachLaterStartPointHasAMarkerOnTheWayInThatUnlocksItOnTheCard)
{
    const int mission_before = g::current_mission;
    const struct {
        int mission;
        const char* room;
        int point;
    } markers[] = {
        {1, "room_mansion3", 0},
        {2, "room_toxic3", 0},
        {3, "room_graveyard3", 0},
        {3, "room_graveyard5", 1},
    };
    for (const auto& m : markers) {
        SCOPED_TRACE(m.room);
        g::current_mission = m.mission;
        if (g::mission_stats.size() < 8) g::mission_stats.resize(8);
        for (core::Row& r : g::mission_stats) r.assign(std::max<std::size_t>(r.size(), 91), 0);
        enter(m.room, 2);
        ASSERT_EQ(rt::count<event_mission_midpoint1>(), 1);
        const auto& marker = *rt::first<event_mission_midpoint1>();
        EXPECT_EQ(marker.point, m.point);
        const auto* cp = rt::first<checkpoint_inactive1>();
        ASSERT_NE(cp, nullptr);
        EXPECT_GT(marker.x, cp->x) << "past the brazier";
        EXPECT_LT(marker.x - cp->x, 64) << "a few steps on";
        EXPECT_LE(marker.box().top, cp->y);
        EXPECT_GT(marker.box().bottom, cp->y) << "on the brazier's floor";

        // The hero walks in from where he arrives and crosses it.
        const double marker_x = marker.x;
        ASSERT_LT(hero().x, marker_x) << "he arrives before it";
        h.hold("right");
        for (int t = 0; t < 240 && missions::stat(m.mission, missions::midpoint_reached + m.point) == 0; ++t)
            h.steps(1);
        h.release("right");
        EXPECT_EQ(missions::stat(m.mission, missions::midpoint_reached + m.point), 1)
            << "walked to " << hero().x << " of " << marker_x;
        EXPECT_FALSE(rt::exists<event_mission_midpoint1>()) << "spent";

        auto* card = rt::create<map>(0, 0);
        EXPECT_EQ(card->maps_unlocked, 2);
        EXPECT_TRUE(card->unlocked(m.point + 1));
        EXPECT_EQ(card->unlocked(1), m.point == 0) << "a marker opens its own point only";
    }
    g::current_mission = mission_before;
}

} // namespace
