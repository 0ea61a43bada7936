// The scientist's fight played on its own by the keys: a quick-load a while into it takes the fight back to its
// start and the pilot still wins it, and the victory that follows goes through its pages home with the second
// mission open in the saved file.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/mansion/scientist/scientist.hpp"
#include "core/save_file.hpp"
#include "hub/hub_stats.hpp"
#include "missions/mission_tables.hpp"

namespace {

class Laboratory : public journey::Journey {
protected:
    bool fight_through()
    {
        const mission::Routes routes = mission::mansion(false);
        const auto it = routes.find("room_scientist");
        if (it == routes.end()) return false;
        if (!route::play(*p, it->second)) return false;
        for (int i = 0; i < 1800 && room() == "room_scientist"; ++i) p->step();
        return room() == "room_victory";
    }
};

TEST_F(Laboratory, AQuickLoadTakesTheFightBackToItsStartThePilotStillWinsAndTheVictoryOpensTheSecondMission)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::sorceress, "room_scientist"));
    // A while into the fight, with the scientist hurt.
    ASSERT_TRUE(route::play(*p, {mission::routes::scientist_hurt()})) << p->failure();
    ASSERT_TRUE(flow::quick_load(*p)) << p->failure();
    p->shot("quick_loaded");
    EXPECT_EQ(room(), "room_scientist");
    // Back to the arrival: he has not come yet, or comes in whole in his first phase.
    const scientist* s = mansion::the_scientist();
    EXPECT_TRUE(rt::first<scientist_intro>() != nullptr || (s && s->phase == 1 && s->hp == s->hp_max));
    ASSERT_TRUE(fight_through()) << p->failure() << " after the quick-load";
    RecordProperty("steps", p->steps_taken());

    p->step(120); // the victory screen fades in
    p->shot("victory");
    for (int i = 0; i < 40 && room() != "room_hub"; ++i) tap("enter", 60);
    ASSERT_EQ(room(), "room_hub");
    p->step(90);
    p->shot("home");
    core::fresh_save();
    ASSERT_TRUE(core::load());
    EXPECT_EQ(missions::stat(1, missions::cleared), 1);
    EXPECT_GE(g::mission_access[2], 1) << "the second mission is open in the saved file";
}

} // namespace
