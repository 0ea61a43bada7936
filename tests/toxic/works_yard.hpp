// The chemical works' yard: the real game headless in the yard room that holds every works piece, a plain hero.
#pragma once
#include "combat/core_link.hpp"
#include "combat/monster_activator.hpp"
#include "drive/harness.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"

#include <gtest/gtest.h>

class WorksYard : public ::testing::Test {
public:
    void SetUp() override
    {
        prepare_test_hero();
        h.room("room_toxic_works_yard");
        // Props and monsters act only where the activator reaches; it follows the view, which a test aims.
        if (!rt::exists<monster_activator>()) rt::create<monster_activator>(0, 0);
        h.steps(30);
    }
    void TearDown() override { g::character = {}; }
    test_hero& hero() { return *rt::first<test_hero>(); }
    void put(double x, double y, int settle = 30)
    {
        place_hero(hero(), x, y);
        h.steps(settle);
    }
    void look_at(double x)
    {
        rt::view().x = x;
        rt::view().y = 72;
    }
    template <class T> T& nearest(double x, double y) { return *rt::nearest<T>(x, y); }
    void shot(const std::string& name, double x, int frames = 1, int every = 1)
    {
        rt::view().x = x;
        rt::view().y = 72;
        if (frames == 1)
            h.screenshot(MK_TOXIC_SHOTS "/" + name + ".png", 2);
        else
            h.film(MK_TOXIC_SHOTS "/" + name + ".png", frames, every, 1);
    }

    drive::Harness h;
};
