// The works' sorting floors crossed by the pilot from the lift's arrival, and from the roof for a run started
// at the mission's second point: the cowgirl, still to be won, shoots her bulkhead down and is won; the gallery
// and ram arenas are fought out, and the run goes out into the press tower.
#include "journey.hpp"
#include "mission.hpp"

#include "core/global_stats.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

#include <tuple>

namespace {

class SortingFloors : public journey::Journey, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(SortingFloors, AreCrossedToTheWayOutAndTheCowgirlIsWon)
{
    const auto& [hero, from_roof] = GetParam();
    // The cowgirl herself comes won; any other hero finds her still to be won.
    const int locked = hero == hub::cowgirl ? -1 : int(hub::cowgirl);
    ASSERT_NO_FATAL_FAILURE(into_room(hero, "room_toxic3", locked, 2, from_roof ? "toxic_mid_starter" : nullptr));
    if (locked >= 0) {
        ASSERT_NE(rt::Class::find("cowgirl_unlock").first(), nullptr) << "she waits behind her bulkhead";
    }
    route::Route r = mission::routes::toxic3(false);
    ASSERT_FALSE(r.empty());
    ASSERT_TRUE(route::play(*p, r)) << p->failure();
    EXPECT_EQ(g::global_stats[core::hero_unlocked + int(hub::cowgirl)], 1) << "the cowgirl is won";
    for (int i = 0; i < 300 && room() == "room_toxic3"; ++i) p->step();
    EXPECT_EQ(room(), "room_toxic4") << "the way out leads on to the press tower";
    p->shot(std::string("toxic3_way_out_") + (from_roof ? "roof" : "lift"));
    RecordProperty("steps", p->steps_taken());
}

std::string name(const ::testing::TestParamInfo<std::tuple<int, bool>>& info)
{
    const char* heroes[] = {"Hunter", "Cowgirl", "Reptile", "Werewolf", "Sorceress", "Warlock"};
    return std::string(heroes[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "FromTheRoof" : "FromTheLift");
}

#ifdef MK_PLAYTHROUGH_SMALL
INSTANTIATE_TEST_SUITE_P(Heroes, SortingFloors, ::testing::Values(std::make_tuple(int(hub::hunter), false)), name);
#else
// Every hero, half of them from the roof.
INSTANTIATE_TEST_SUITE_P(
    Heroes, SortingFloors,
    ::testing::Values(std::make_tuple(int(hub::hunter), false), std::make_tuple(int(hub::cowgirl), true),
                      std::make_tuple(int(hub::reptile), false), std::make_tuple(int(hub::werewolf), true),
                      std::make_tuple(int(hub::sorceress), true), std::make_tuple(int(hub::warlock), false)),
    name);
#endif

} // namespace
