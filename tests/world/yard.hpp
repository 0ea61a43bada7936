// The mechanisms' yard: the real game headless in the test room that holds every mechanism, with a plain hero.
#pragma once
#include "combat/core_link.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"

#include <gtest/gtest.h>

/// The real game headless with a plain hero placed by a room's marker.
class HeroYard : public ::testing::Test {
public:
    void enter(const char* room, int settle)
    {
        prepare_test_hero();
        h.room(room);
        h.steps(settle);
    }
    void TearDown() override { g::character = {}; }
    test_hero& hero() { return *rt::first<test_hero>(); }

    drive::Harness h;
};

class Yard : public HeroYard {
public:
    void SetUp() override { enter("room_world_mechanisms", 30); }

    void put(double x, double y, int settle = 30)
    {
        place_hero(hero(), x, y);
        h.steps(settle);
    }
    template <class T> T& nearest(double x, double y) { return *rt::nearest<T>(x, y); }
    /// Leaves a picture of the view with its left edge at x for a look.
    void shot(const std::string& name, double x, int frames = 1, int every = 1)
    {
        rt::view().x = x;
        rt::view().y = 72;
        if (frames == 1)
            h.screenshot(MK_WORLD_SHOTS "/" + name + ".png", 2);
        else
            h.film(MK_WORLD_SHOTS "/" + name + ".png", frames, every, 1);
    }
};
