// The second car fight sends its wyrms one at a time: the next only once the last of the car is gone. A wyrm of the
// viper pit that got away alive down the tunnel under it is not the car's, and does not hold the fight up.
#include "combat/monster.hpp"
#include "content/town/levels/street3_car_fights.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "missions/start_cards.hpp"
#include "monsters/beast/wyrm.hpp"
#include "rooms/room_street3.hpp"
#include "runtime/world.hpp"

namespace {
namespace area = rooms::room_street3;

class Street3CarWyrms : public fixture::RoomYard {};

TEST_F(Street3CarWyrms, AWyrmLeftAliveOutsideTheCarDoesNotHoldUpTheSecondCarFight)
{
    struct Case {
        const char* what;
        double x, feet; // where a wyrm already stands
        bool comes;     // the fight's wyrm comes in all the same
    } cases[] = {{"a pit wyrm down in the tunnel", 2950, 1744, true}, {"a wyrm in the car", 120, 1136, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter("room_street3");
        if (auto* m = rt::first<event_mission_midpoint1>()) m->destroy();
        for (monster* m : all<monster>()) m->deliver(m->hp + 10, 0);
        street3_car_fight2* fight = rt::first<street3_car_fight2>();
        ASSERT_NE(fight, nullptr);
        g::view_top = area::car_c.top, g::view_bot = area::car_c.bot, g::view_l = area::car_c.l,
        g::view_r = area::car_c.r;
        put_hero(fight->x - 100, fight->box().bottom);
        monster* stray = static_cast<monster*>(fight->stand(rt::Class::of<wyrm>(), c.x, c.feet));
        ASSERT_NE(stray, nullptr);
        fight->active = true;
        fight->then(street3_car_fight2::wyrm, 1);
        const int wyrms = fight->wyrms;
        until([&] { return fight->wyrms < wyrms; }, 60);
        EXPECT_EQ(fight->wyrms < wyrms, c.comes);
        EXPECT_EQ(rt::exists<wyrm_appear0>(), c.comes);
    }
}

} // namespace
