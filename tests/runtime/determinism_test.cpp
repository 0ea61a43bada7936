// The same seed and input give the same picture and state.
#include "drive/harness.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/input/input.hpp"
#include "runtime/numbers.hpp"
#include "runtime/particles/particles.hpp"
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

/// Sets a fountain of sparks going where it is made and leaves it running, as effects do: the fountain outlives a
/// quick-load that takes its maker away.
struct fountain : rt::Instance {
    void on_create() override
    {
        static rt::PartSystem sparks;
        if (!rt::particle_system_exists(sparks)) sparks = rt::particle_system_create();
        rt::PartType spark = rt::particle_type_create();
        spark->set_life(5, 40).set_speed(0.5, 2).set_direction(0, 360);
        rt::PartEmitter e = rt::particle_emitter_create(sparks);
        rt::particle_emitter_region(e, x - 8, x + 8, y - 8, y + 8, rt::RegionShape::rectangle,
                                    rt::RegionDistribution::linear);
        rt::particle_emitter_stream(e, spark, 3);
    }
};
MK_CLASS(fountain, rt::Instance)

namespace {

/// The live instances as the driver lists them, without their ids: ids are never handed out twice in a process,
/// so a second run's differ.
std::string state_of(drive::Harness& h)
{
    std::string state, line;
    std::istringstream in(h.list());
    while (std::getline(in, line)) state += line.substr(line.find(' ') + 1) + "\n";
    return state;
}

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
    return {rt::last_picture().pixels, state_of(h)};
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

TEST(Determinism, AQuickLoadReplaysTheSameGameWhateverEffectsAreStillRunning)
{
    drive::Harness h({.seed = 5});
    h.room("room_test");
    h.spawn("wanderer", 120, 200);
    h.steps(10);
    h.run_line("quicksave");
    // Each replay leaves one more fountain streaming, so every one runs among more sparks than the last.
    auto play = [&] {
        h.hold("right");
        h.steps(20);
        h.spawn("fountain", 200, 150);
        h.steps(20);
        h.release("right");
        h.steps(20);
        return std::pair{state_of(h), rt::rng()};
    };
    const auto first = play();
    for (int replay = 1; replay <= 24; ++replay) {
        h.run_line("quickload");
        const auto again = play();
        ASSERT_EQ(first.first, again.first) << "replay " << replay;
        ASSERT_TRUE(first.second == again.second) << "replay " << replay << ": the game's generator drew otherwise";
    }
}
