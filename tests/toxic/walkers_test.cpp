// The works' rooms as they are built: every walker stood in a room has a floor under its feet.
#include "combat/terrain_classes.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/cultist/cultist.hpp"
#include "monsters/viper/viper.hpp"
#include "works_level.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

namespace {

class WorksWalkers : public toxic::WorksLevel, public ::testing::WithParamInterface<const char*> {};

// Walkers turn at a ledge's end but never fall: one stood beside its ledge hangs in the air for good, where a
// gunner's shots pass it by and a fight with it never ends.
TEST_P(WorksWalkers, EachStandsOnAFloor)
{
    enter_level(GetParam());
    std::vector<std::string> adrift;
    int walkers = 0;
    const auto check = [&](rt::Instance& m) {
        ++walkers;
        const rt::Box b = m.box();
        if (!rt::collision_point<platform>(m.x, b.bottom) && !rt::collision_point<wall>(m.x, b.bottom))
            adrift.push_back(fmt::format("{} at {},{}", m.cls().name(), m.x, m.y));
    };
    rt::each<viper>(check);
    rt::each<cultist>(check);
    rt::each<acid_spitter>(check);
    EXPECT_GT(walkers, 0);
    EXPECT_TRUE(adrift.empty()) << fmt::format("{}", fmt::join(adrift, "; "));
}

INSTANTIATE_TEST_SUITE_P(Works, WorksWalkers,
                         ::testing::Values("room_toxic1", "room_toxic2", "room_toxic3", "room_toxic4"));

} // namespace
