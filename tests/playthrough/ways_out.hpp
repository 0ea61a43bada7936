// A mission's ways from room to room, each taken on its own: the room's fight taken as won, the door opened and
// taken with Up, into the room it leads to and onto a floor inside the view; towards a room not built yet,
// nowhere, the hero kept.
#pragma once
#include "journey.hpp"

#include "world/exit_auto.hpp"
#include "world/exit_door.hpp"

#include <functional>
#include <string>
#include <vector>

namespace ways {

/// Every piece of the room that leaves it.
inline std::vector<rt::Instance*> ways_out()
{
    std::vector<rt::Instance*> out;
    rt::each<exit_door>([&](exit_door& d) {
        if (d.leaves_room()) out.push_back(&d);
    });
    rt::each<exit_auto>([&](exit_auto& d) {
        if (d.leaves_room()) out.push_back(&d);
    });
    return out;
}

class Taken : public journey::Journey {
protected:
    /// In the room the hero is in, the door of class `door` taken into `into`. Every way out of the room must be
    /// one that `known` (the mission's table) knows.
    void take(const char* door, const std::string& into, const std::function<bool(const rt::Instance&)>& known)
    {
        const std::string here = room();
        const std::vector<rt::Instance*> out = ways_out();
        ASSERT_FALSE(out.empty()) << here << " has no way out";
        rt::Instance* way = rt::Class::find(door).first();
        ASSERT_NE(way, nullptr) << door;
        ASSERT_TRUE(std::find(out.begin(), out.end(), way) != out.end()) << door << " leaves the room";
        for (rt::Instance* o : out)
            EXPECT_TRUE(known(*o)) << here << " has a way out of its own, " << o->cls().name()
                                   << ", that the mission does not know";

        // The room's fight is taken as won: the door stands open, the monsters hold still and the hero stands in it.
        auto* d = static_cast<exit_door*>(way);
        d->finish_opening();
        g::monster_pause = true;
        player* hero = the_hero();
        ASSERT_NE(hero, nullptr);
        const rt::Box b = d->box();
        hero->x = hero->real_x = (b.left + b.right) / 2;
        hero->y = hero->real_y = b.bottom - 16;
        h->steps(10);
        // A find picked up where he stands shows its window, which the pilot reads and closes.
        for (int i = 0; i < 600 && g::player_pause; ++i) p->step();
        p->let_go();
        h->steps(2);
        h->hold("up");
        for (int i = 0; i < 240 && room() == here; ++i) h->steps(1);
        h->release("up");
        if (!rt::Room::find(into)) {
            EXPECT_EQ(room(), here) << "the way towards " << into << ", which is not built yet, keeps the hero";
            EXPECT_FALSE(d->destination_room());
            return;
        }
        ASSERT_EQ(room(), into);
        h->steps(90);
        hero = the_hero();
        ASSERT_NE(hero, nullptr);
        p->shot("arrival_" + into);
        EXPECT_GT(hero->grounded, 0) << "on his feet in " << into << " at " << hero->x << "," << hero->y;
        EXPECT_GT(hero->hp, 0);
        const rt::Box body = hero->box();
        EXPECT_TRUE(body.left >= g::view_l && body.right <= g::view_r && body.top >= g::view_top &&
                    body.bottom <= g::view_bot)
            << "inside the view bounds " << g::view_l << "," << g::view_top << " to " << g::view_r << "," << g::view_bot
            << ": the hero at " << hero->x << "," << hero->y;
    }
};

} // namespace ways
