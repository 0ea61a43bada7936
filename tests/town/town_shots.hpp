// The town's pictures at play, for looking at: a real hunter, whom the level's camera follows as it follows a
// player, kept alive while each picture is played up to, and the pictures kept in the town's own folder.
#pragma once
#include "core/globals.hpp"
#include "world/world_fixture.hpp"

#include <algorithm>
#include <filesystem>
#include <string>

namespace town_test {

class TownShots : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        h.run_line("hero hunter");
    }
    player* hunter() { return static_cast<player*>(g::character.first()); }
    void put(double x, double feet) { h.run_line("at " + std::to_string(int(x)) + " " + std::to_string(int(feet))); }
    /// Plays `steps` with the hero's health kept full, then keeps a picture.
    void shoot(const std::string& name, int steps)
    {
        for (int i = 0; i < steps; ++i) {
            if (player* p = hunter()) p->hp = std::max(p->hp, 3.0);
            h.steps(1);
        }
        ASSERT_TRUE(hunter()) << name << ": the hero is still in play";
        const auto out = std::filesystem::path(MK_TOWN_SHOTS);
        std::filesystem::create_directories(out);
        h.screenshot(out / (name + ".png"));
        EXPECT_TRUE(std::filesystem::exists(out / (name + ".png")));
    }
};

} // namespace town_test
