// The hero's yard: the real game headless, a plain hero placed by the room's marker, and the particle types
// and systems the hero's effects draw on.
#pragma once
#include "combat/core_link.hpp"
#include "combat/player.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/player_types.hpp"

#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"

#include <gtest/gtest.h>

namespace fixture {

class Yard : public ::testing::Test {
public:
    void SetUp() override
    {
        prepare_test_hero();
        h.room("room_combat_test");
        settle();
    }
    void TearDown() override { g::character = {}; }

    test_hero& hero() { return *static_cast<test_hero*>(rt::first<test_hero>()); }
    /// Lets the hero come to rest on the ground.
    void settle() { h.steps(30); }
    /// Holds a key for n steps, then lets it go.
    void hold_for(const std::string& key, int n)
    {
        h.hold(key);
        h.steps(n);
        h.release(key);
    }
    /// Puts the hero somewhere and lets it land there.
    void put(double x, double y)
    {
        place_hero(hero(), x, y);
        settle();
    }

    drive::Harness h;
};

} // namespace fixture
