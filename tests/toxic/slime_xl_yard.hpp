// The vat hall as the tests play it: the real room with the plain test hero, his hits counted and his health
// refilled; the levers pulled, the release run and the body at hand.
#pragma once
#include "content/toxic/levels/slime_xl_room.hpp"
#include "content/toxic/slime_xl/slime_xl_fight.hpp"
#include "content/toxic/slime_xl/slime_xl_parts.hpp"
#include "effects/particles/builders.hpp"
#include "level_yard.hpp"
#include "runtime/input/input.hpp"

class SlimeXlYard : public fixture::BossYard {
public:
    static constexpr double gallery = 400, lower = 688, mid = 1136;

    SlimeXlYard() : BossYard(2, MK_TOXIC_SHOTS) {}
    void SetUp() override
    {
        BossYard::SetUp();
        enter("room_slime_xl");
    }
    toxics_event1* monitor() const { return rt::first<toxics_event1>(); }
    slime_xl* body() const { return rt::first<slime_xl>(); }
    /// Strikes a lever as the hero would, standing beside it.
    void pull(lever_active& lever)
    {
        put_hero(lever.x - 24, lever.box().bottom);
        steps(20); // past its guard
        lever.deliver(1, 0);
        steps(6); // it breaks as its flash ends
    }
    void pull_gallery()
    {
        for (auto* l : all<toxics_lever_active1>()) pull(*l);
    }
    void pull_arena()
    {
        for (auto* l : all<toxics_lever_active2>()) pull(*l);
    }
    /// Up to the fight: the release run to the lid's burst and the body out of its marker.
    void open_fight()
    {
        pull_gallery();
        pull_arena();
        ASSERT_TRUE(until([] { return rt::exists<slime_xl>(); }, 1400) < 1400);
    }
};
