// The graveyard's checkpoints are braziers as tall as the hero. A restart sets him down at his room's brazier, so
// it burns behind him, never over him: in front it would hide him at every restart until he walked away. Nor does
// a monster wait beside it on his floor, to strike before he has his bearings.
#include "combat/monster.hpp"
#include "core/controller_start.hpp"
#include "missions/mission.hpp"
#include "world/checkpoints.hpp"
#include "world/world_fixture.hpp"

#include <cmath>
#include <string>

namespace {

using GraveCheckpoints = fixture::Yard;

TEST_F(GraveCheckpoints, EveryBrazierBurnsBehindTheHero)
{
    // Every room of the mission but its boss arenas has a checkpoint.
    const missions::Mission* burial = missions::mission(3);
    ASSERT_NE(burial, nullptr);
    for (const missions::MissionRoom& row : burial->rooms) {
        if (row.kind == missions::RoomKind::boss_arena) continue;
        const std::string room = row.room;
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
