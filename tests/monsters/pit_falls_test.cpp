// Kinds that fall (a knocked-down wyvern, a rolling wyrm, a maggot off a ledge) come to rest at the bottom of
// the room over a pit, instead of falling for ever where no level event could count them dead.
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"
#include "drive/harness.hpp"
#include "monsters/beast/wyrm.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/crawler/maggot.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PitFalls, AFallingKindRestsOnTheBottomOfTheRoom)
{
    drive::Harness h;
    h.room("room_bestiary");
    h.steps(1);
    struct Case {
        const char* kind;
        int state;
    };
    // The bestiary's pit (x 704 to 768, down to the room's bottom at 384), widened to hold a wyvern's wings.
    rt::each<wall>([](wall& w) {
        const rt::Box b = w.box();
        if (b.top >= 320 && b.left < 900 && b.right > 580) w.destroy();
    });
    h.steps(1);
    for (const Case& c :
         {Case{"wyvern", wyvern::falling}, Case{"wyrm", wyrm::rolling}, Case{"maggot1", maggot::falling}}) {
        SCOPED_TRACE(c.kind);
        auto* m = static_cast<monster*>(h.spawn(c.kind, 736, 300, "Monsters"));
        ASSERT_NE(m, nullptr);
        const rt::Id id = m->id();
        m->active = true;
        h.steps(2);
        m->enter(c.state);
        if (auto* w = dynamic_cast<wyvern*>(m)) w->hp = 1, w->hit = true; // the blow that knocks it down
        double lowest = 0;
        for (int n = 0; n < 600; ++n) {
            h.steps(1);
            if (auto* now = static_cast<monster*>(rt::world().find(id))) {
                now->active = true;
                lowest = std::max(lowest, static_cast<double>(now->box().bottom));
            }
        }
        auto* now = static_cast<monster*>(rt::world().find(id));
        ASSERT_NE(now, nullptr) << "it is still there to be fought or counted";
        EXPECT_EQ(lowest, rt::world().room_height()) << "it came to rest on the bottom of the room, no lower";
        now->destroy();
        h.steps(1);
    }
}

} // namespace
