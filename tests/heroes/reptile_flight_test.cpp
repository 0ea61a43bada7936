// The reptile on the wing in its Retribution: it flies by its stance, aiming up, down or ahead as it moves.
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "heroes/reptile/reptile.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ReptileFlight, FliesByItsStanceDuringRetribution)
{
    struct Case {
        const char* stance; // the key held, or none
        const char* pose;
    };
    const Case cases[] = {
        {nullptr, "spr_reptile_fly_ult"}, {"up", "spr_reptile_fly_up_ult"}, {"down", "spr_reptile_fly_down_ult"}};
    drive::Harness h;
    effects_create_particles();
    g::player_pause = g::monster_pause = false;
    g::character = rt::Class::of<reptile>();
    rt::input().release_all();
    h.room("room_combat_test");
    auto* hero = rt::first<reptile>();
    ASSERT_NE(hero, nullptr);
    hero->x = hero->real_x = 100;
    h.steps(20);
    hero->ult_charge = hero->ult_charge_max;
    h.press("a");
    h.steps(50);
    ASSERT_TRUE(hero->ult_on);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pose);
        hero->x = hero->real_x = 100;
        if (k.stance) h.hold(k.stance);
        h.hold("right");
        h.steps(6);
        EXPECT_EQ(hero->sprite.name(), k.pose);
        EXPECT_GT(hero->x, 100) << "it moves while it aims";
        h.release("right");
        if (k.stance) h.release(k.stance);
        h.steps(4);
    }
    g::character = {};
}

} // namespace
