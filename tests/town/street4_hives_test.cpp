// The gorgon platform's hives, each set on the wall where the arena sets it, fall to every hero's own attack
// from the luggage rack under it, within a few seconds of tapping the attack key at it.
#include "content/town/levels/street4_gorgon_arena.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "runtime/input/input.hpp"

#include <cmath>
#include <string>

namespace {

class Street4Hives : public fixture::RoomYard, public ::testing::WithParamInterface<const char*> {};

TEST_P(Street4Hives, EveryHiveFallsToTheHerosOwnAttackFromTheRackUnderIt)
{
    g::character = rt::Class::find(GetParam());
    rt::input().release_all();
    enter("room_street4");
    ASSERT_NE(hero(), nullptr);
    auto& arena = *rt::first<street4_gorgon_arena>();
    const double floor = arena.box().bottom, mid = arena.x_mid;
    const auto at_x = arena.hive_x, at_y = arena.hive_y;
    arena.destroy(); // only the hives stand on the platform
    rt::each<monster>([](monster& m) { m.destroy(); });
    steps(1);
    for (std::size_t i = 0; i < at_x.size(); ++i) {
        const double hx = mid + at_x[i], hy = floor + at_y[i];
        SCOPED_TRACE(std::string("hive at ") + std::to_string(int(hx)) + ", " + std::to_string(int(hy)));
        auto* hv = static_cast<hive*>(h.spawn("hive", hx, hy, "Monsters"));
        ASSERT_NE(hv, nullptr);
        // The rack under it: the highest floor below the hive, within a rack's width of it.
        const rt::Id id = hv->id();
        const double side = -1; // he stands in the middle of the rack under it, facing it
        put_hero(hx + 8, floor);
        double feet = floor;
        for (double y = hy + 14; y < floor; ++y)
            if (rt::collision_point<platform>(hx + 8, y) || rt::collision_point<wall>(hx + 8, y)) {
                feet = y;
                break;
            }
        put_hero(hx + 8, feet);
        hero()->xscale = side;
        int n = 0;
        const int took = until(
            [&] {
                rt::view().x = mid - 192, rt::view().y = floor - 200; // the platform in view, as in the fight
                if (rt::world().find(id) == nullptr) return true;
                put_hero(hx + 8, feet);
                hero()->xscale = side;
                if (n++ % 10 == 0) h.press("x"); // a tap every sixth of a second
                return false;
            },
            1800);
        EXPECT_EQ(rt::world().find(id), nullptr) << "the hive stood " << took << " steps";
    }
}

INSTANTIATE_TEST_SUITE_P(, Street4Hives,
                         ::testing::Values("hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

namespace {

// The great hall's ladder from the deep halls' floor up to the walkway: a hero leaping up its rungs on its middle or
// a few px east of it (the wall to the platform stands hard by its west side) comes out on the walkway, his head
// clear of its edge.
class Street4Ladder : public fixture::RoomYard {};

TEST_F(Street4Ladder, TheHallsLadderTakesAHeroUpToTheWalkwayFromItsMiddleOrEastOfIt)
{
    enter("room_street4");
    rt::each<monster>([](monster& m) { m.destroy(); });
    for (const double off : {0.0, 3.0, 5.0}) {
        SCOPED_TRACE(off);
        put_hero(5608 + off, 528);
        steps(5);
        bool up = false;
        for (int n = 0; n < 600 && !up; ++n) {
            if (n % 30 == 0) h.hold("z");
            if (n % 30 == 20) h.release("z");
            hero()->x = hero()->real_x = 5608 + off; // up the rungs, not off them
            steps(1);
            up = hero()->box().bottom <= 400 && hero()->grounded != player::in_air;
        }
        h.release("z");
        EXPECT_TRUE(up) << "stuck at y " << hero()->y;
    }
}

} // namespace
