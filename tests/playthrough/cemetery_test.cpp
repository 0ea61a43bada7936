// The Burial Grounds' first levels crossed by the pilot on their own by each hero, from where the room
// starts a run into the room its way out leads to: the cemetery from its west gate over the viper
// pen, the catacombs' first arena and the coffin room up onto the hilltop; the chapel from its porch through the
// great arena, the crypt stair and the knight's duel. And the cemetery's first screens as a new player meets them.
#include "journey.hpp"
#include "mission.hpp"

#include "combat/monster.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>

#include <map>
#include <string>
#include <tuple>

namespace {

struct Crossing {
    const char* room;
    route::Route (*route)(bool everything);
    const char* next; // the room its way out leads into
};

const Crossing crossings[] = {{"room_graveyard1", mission::routes::graveyard1, "room_graveyard2"},
                              {"room_graveyard2", mission::routes::graveyard2, "room_baphometh_intro"}};

class Cemetery : public journey::Journey, public ::testing::WithParamInterface<std::tuple<Crossing, int>> {};

TEST_P(Cemetery, IsCrossedByItsRouteIntoTheNext)
{
    const auto& [crossing, hero] = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hero, crossing.room, -1, 3));
    ASSERT_TRUE(route::play(*p, crossing.route(false))) << p->failure();
    for (int i = 0; i < 1800 && room() == crossing.room; ++i) p->step();
    EXPECT_EQ(room(), crossing.next);
    p->shot(std::string("into_") + crossing.next);
    RecordProperty("steps", p->steps_taken());
    RecordProperty("refills", p->refills());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Cemetery,
                         ::testing::Combine(::testing::ValuesIn(crossings),
                                            ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf,
                                                              hub::sorceress, hub::warlock)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).room).substr(5) + "_" +
                                    journey::heroes[std::size_t(std::get<1>(info.param))];
                         });

// A gunner's way over the plots to the burial trench: each kind of the hill's dead comes into sight on its own,
// a few seconds after the last, and the first crowd (four awake at once on screen) only once all four are
// known. Its first 40 seconds are kept in pictures, one every five.
class CemeteryOpening : public journey::Journey {};

TEST_F(CemeteryOpening, TeachesOneKindAtATimeBeforeItsFirstCrowd)
{
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, "room_graveyard1", -1, 3));
    constexpr int apart = 120, crowd = 4, pictures = 40 * 60, every = 5 * 60;
    std::map<std::string, int> first_seen; // each kind, by the step it first came into sight
    std::vector<std::string> order;
    int steps = 0, crowd_at = -1;
    p->options().watch = [&] {
        if (steps % every == 0 && steps <= pictures) p->shot(fmt::format("cemetery_{:02}s", steps / 60));
        ++steps;
        const rt::View& v = rt::view();
        int awake = 0;
        rt::each<monster>([&](monster& m) {
            if (m.hp <= 0 || m.x < v.x || m.x >= v.right() || m.y < v.y || m.y >= v.bottom() + 16) return;
            ++awake;
            const std::string kind = m.cls().name();
            if (first_seen.emplace(kind, steps).second) order.push_back(kind);
        });
        if (awake >= crowd && crowd_at < 0) crowd_at = steps;
    };
    ASSERT_TRUE(route::play(*p, {route::stand("the burial trench", {1024, 380, 1080, 416})})) << p->failure();
    while (steps <= pictures) p->step();
    p->options().watch = {};
    std::string met;
    for (const std::string& kind : order) met += fmt::format(" {} at {:.1f} s", kind, first_seen[kind] / 60.0);
    met += crowd_at < 0 ? "; no crowd on the plots" : fmt::format("; the first crowd at {:.1f} s", crowd_at / 60.0);
    RecordProperty("met", met);
    SCOPED_TRACE("met:" + met);
    ASSERT_GE(order.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_GE(first_seen[order[i]] - first_seen[order[i - 1]], apart)
            << order[i] << " comes too soon after " << order[i - 1];
    EXPECT_TRUE(crowd_at < 0 || crowd_at >= first_seen[order[3]]) << "the first crowd comes before the fourth kind";
}

} // namespace
