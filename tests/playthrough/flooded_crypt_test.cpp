// The flooded crypt crossed by the pilot with a hunter, a beast and a mage: from the landing the mausoleum's
// stair comes down to, and from the first hall where the mission's second start puts him, to its way out.
#include "journey.hpp"
#include "mission.hpp"

#include "hub/hub_stats.hpp"

#include <string>
#include <tuple>

namespace {

class FloodedCrypt : public journey::Journey, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(FloodedCrypt, ThePilotCrossesTheCryptToItsWayOut)
{
    const auto& [hero, from_start2] = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hero, "room_graveyard5", -1, 3, from_start2 ? "grave_mid_starter2" : nullptr));
    const route::Route r =
        from_start2 ? mission::routes::graveyard5_from_start2(false) : mission::routes::graveyard5(false);
    ASSERT_TRUE(route::play(*p, r)) << p->failure();
    for (int i = 0; i < 900 && room() == "room_graveyard5"; ++i) p->step();
    EXPECT_EQ(room(), "room_graveyard6") << "the way out leads on";
    p->shot(std::string("crypt_crossed_") + (from_start2 ? "start2" : "landing"));
    RecordProperty("steps", p->steps_taken());
}

std::string name(const ::testing::TestParamInfo<std::tuple<int, bool>>& info)
{
    return std::string(journey::heroes[std::get<0>(info.param)]) +
           (std::get<1>(info.param) ? "FromTheSecondStart" : "FromTheLanding");
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, FloodedCrypt,
    ::testing::Combine(::testing::Values(int(hub::hunter), int(hub::werewolf), int(hub::sorceress)), ::testing::Bool()),
    name);

} // namespace
