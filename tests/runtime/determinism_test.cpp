// The same seed and input give the same picture and state.
#include "drive/harness.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/input/input.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {
const rt::Sprite spr_cultist1_walk{"spr_cultist1_walk"};
}

/// Walks by the arrow keys, wanders a little at random and leaves a trail of smaller copies of itself.
struct wanderer : rt::Instance {
    wanderer()
    {
        sprite = spr_cultist1_walk;
        image_speed = 1;
    }
    void on_step() override
    {
        const rt::Input& in = rt::input();
        x += (in.key_down(rt::vk::right) - in.key_down(rt::vk::left)) * 2 + rt::random_range(-1, 1);
        y += rt::irandom_range(-1, 1);
        if (rt::one_in(20)) {
            auto* copy = rt::create<wanderer>(x, y);
            copy->xscale = copy->yscale = 0.5;
        }
    }
};
MK_CLASS(wanderer, rt::Instance)

namespace {

struct Outcome {
    std::vector<rt::Ink> picture;
    std::string state;
};

Outcome play(std::uint64_t seed)
{
    drive::Harness h({.seed = seed});
    h.room("room_test");
    h.spawn("wanderer", 120, 200);
    h.hold("right");
    h.steps(40);
    h.release("right");
    h.press("left");
    h.steps(40);
    // Ids are never handed out twice in a process, so the second run's differ: compare what the ids name.
    std::string state, line;
    std::istringstream in(h.list());
    while (std::getline(in, line)) state += line.substr(line.find(' ') + 1) + "\n";
    return {rt::last_picture().pixels, state};
}

} // namespace

TEST(Determinism, SameSeedAndInputGiveTheSamePictureAndState)
{
    Outcome a = play(11), b = play(11), c = play(12);
    EXPECT_EQ(a.picture, b.picture);
    EXPECT_EQ(a.state, b.state);
    EXPECT_NE(a.state, c.state);
    EXPECT_GT(std::count(a.state.begin(), a.state.end(), '\n'), 1); // the wanderer left copies behind
}
