// The graveyard's checkpoints are braziers as tall as the hero. A restart sets him down at his room's brazier, so
// it burns behind him, never over him: in front it would hide him at every restart until he walked away. Nor does
// a monster wait beside it on his floor, to strike before he has his bearings.
#include "combat/monster.hpp"
#include "core/controller_start.hpp"
#include "world/checkpoints.hpp"
#include "world/world_fixture.hpp"

#include <cmath>
#include <string>

namespace {

using GraveCheckpoints = fixture::Yard;

TEST_F(GraveCheckpoints, EveryBrazierBurnsBehindTheHero)
{
    for (const std::string room : {"room_graveyard1", "room_graveyard2", "room_graveyard3", "room_graveyard4",
                                   "room_graveyard5", "room_graveyard6", "room_bone_hands", "room_bone_dragon_intro",
                                   "room_baphometh_intro", "room_warlock_unlock"}) {
        SCOPED_TRACE(room);
        enter(room, 2);
        const auto* cp = rt::first<checkpoint_inactive1>();
        ASSERT_NE(cp, nullptr) << "the room has its checkpoint";
        ASSERT_NE(rt::first<test_hero>(), nullptr);
        EXPECT_GT(cp->depth(), hero().depth()) << "drawn behind the hero";
        rt::each<monster>([&](monster& m) {
            if (std::abs(m.y - cp->y) < 40) { // on his floor, or a step up or down
                EXPECT_GE(std::abs(m.x - cp->x), 96) << m.cls().name() << " at " << m.x << "," << m.y;
            }
        });
    }
}

} // namespace
