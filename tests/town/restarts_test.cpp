// Where a restart sets the hero down in the town's streets: each street lights its own brazier by the place where
// the run comes in, so that a death sends him back to the street he fell in rather than to an earlier one, and he
// gets up with nothing at his side.
#include "combat/monster.hpp"
#include "core/game_controller.hpp"
#include "level_yard.hpp"
#include "runtime/numbers.hpp"
#include "world/checkpoints.hpp"

#include <string>

namespace {

using TownRestarts = fixture::RoomYard;

TEST_F(TownRestarts, EachStreetTakesTheRestartWhereTheRunCameInWithNoMonsterAtHand)
{
    for (const char* street :
         {"room_street1", "room_street2", "room_street3", "room_street4", "room_street5", "room_street6"}) {
        SCOPED_TRACE(street);
        enter("room_street1"); // the run began in the first street, whose brazier it has lit
        for (int i = 0; i < 300 && !rt::exists<checkpoint_active>(); ++i) step();
        enter(street);
        const double in_x = hero()->x, in_y = hero()->y;
        for (int i = 0; i < 300 && !rt::exists<checkpoint_active>(); ++i) step();
        if (!rt::exists<checkpoint_active>()) {
            ADD_FAILURE() << "the street has no brazier to light";
            continue;
        }
        game_controller* run = core::level_controller();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->checkpoint.room.name(), street) << "a restart comes back to this street";

        run->restart = true;
        h.room(street);
        steps(3);
        const player_playable* p = hero();
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->x, in_x, 48) << "where he came in";
        EXPECT_EQ(p->y, in_y);
        rt::each<monster>([&](monster& m) {
            EXPECT_GT(rt::point_distance(m.x, m.y, p->x, p->y), 96) << m.cls().name() << " at " << m.x << ", " << m.y;
        });
    }
}

} // namespace
