// The bestiary's room with the plain test hero standing in it, for the kinds that must meet a hero who can be
// hurt. The ground is at y 320 (a pit from x 704 to 768), the shelf at 256 from x 320 to 576, a drop-through
// platform at 256 from x 832 to 960.
#pragma once
#include "combat/monster.hpp"
#include "combat/player_playable.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

class HeroYard : public ::testing::Test {
public:
    void SetUp() override
    {
        prepare_test_hero();
        h.room("room_bestiary");
        h.steps(2);
        hero = static_cast<player_playable*>(g::character.first());
        ASSERT_NE(hero, nullptr);
        bounds = {g::view_l, g::view_r, g::view_top, g::view_bot};
    }
    void TearDown() override
    {
        g::character = {};
        g::monster_pause = false;
        // A pedestal left holding a border when the room goes would hold it into the next test's yard.
        g::view_l = bounds[0], g::view_r = bounds[1], g::view_top = bounds[2], g::view_bot = bounds[3];
    }

    /// Stands the hero with its feet on the line given.
    void put_hero(double x, double feet) { place_hero(*hero, x, feet - 16); }
    /// A film strip of the next steps into the monster shots folder, the view's corner at (view_x, view_y).
    void film(const std::string& name, double view_x, double view_y, int frames, int every)
    {
        rt::view().x = view_x, rt::view().y = view_y;
        const auto out = std::filesystem::path(MK_MONSTER_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 1);
        EXPECT_TRUE(std::filesystem::exists(out / name));
    }

    drive::Harness h;
    player_playable* hero = nullptr;

private:
    std::array<double, 4> bounds{};
};
