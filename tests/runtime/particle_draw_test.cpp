// Drawing particles: animation frames, dithered opacity and colour over life, shapes, depth order.
#include "recording_canvas.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace rt;

namespace {

// Fixture that gives each test an emptied, freshly seeded engine, one system and a canvas on which
// sprite 1 has four frames; sprites not listed there count as one frame.
class ParticleDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        particles_reset();
        particles_seed(3);
        sys = particle_system_create();
        canvas.frames[1] = 4;
    }
    // Equal bounds make every particle of this type live exactly `life` steps; no speed is set.
    PartType still(int life)
    {
        PartType t = particle_type_create();
        t->set_life(life, life);
        return t;
    }
    /// The frame of the first particle on each step of its life.
    std::vector<int> frames_over_life(PartType t, int life)
    {
        // Older particles have to go first, since at(0) must be the one born here. Each age is
        // drawn before it is stepped, so birth is included, and at() throws if the particle dies
        // too early.
        particle_system_clear(sys);
        particles_burst(sys, 0, 0, t, 1);
        std::vector<int> frames;
        for (int age = 0; age < life; ++age, particles_step()) frames.push_back(canvas.look(sys).at(0).frame);
        return frames;
    }
    PartSystem sys;
    RecordingCanvas canvas;
};

TEST_F(ParticleDraw, FramesStretchOverLifeCycleOrStayRandom)
{
    // Five steps share four frames, so the last frame is held for the last two.
    PartType t = still(5);
    t->set_sprite(Sprite::from_id(1), true, true, false);
    EXPECT_EQ(frames_over_life(t, 5), (std::vector<int>{0, 1, 2, 3, 3})); // first at birth, last at death
    // Without stretching, the frame moves on by one a step and wraps after the fourth. Life 9
    // keeps the particle alive through the six steps looked at.
    t->set_life(9, 9).set_sprite(Sprite::from_id(1), true, false, false);
    EXPECT_EQ(frames_over_life(t, 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));

    t->set_sprite(Sprite::from_id(1), false, false, true);
    particle_system_clear(sys);
    particles_burst(sys, 0, 0, t, 200);
    std::set<int> starts;
    for (auto& d : canvas.look(sys)) starts.insert(d.frame);
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3}));
    // A copy, because look() returns the canvas's own list and clears it on the next call.
    auto before = canvas.sprites;
    particles_step();
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(canvas.look(sys)[i].frame, before[i].frame);
}

TEST_F(ParticleDraw, OpacityAndColourOverLifeAreDithered)
{
    PartType t = still(3);
    t->set_shape(ParticleShape::square).set_size(1.6, 1.6).set_alpha(1, 0.5, 0).set_colour(c_white, palette_colours[4]);
    particles_burst(sys, 50, 50, t, 1);
    // Counts only what the latest look() recorded, so each step needs a new look() first.
    auto count = [&](Ink ink) {
        int n = 0;
        for (auto& p : canvas.pixels) n += p.ink == ink;
        return n;
    };
    canvas.look(sys); // an 8 px square, opaque and white at birth
    EXPECT_EQ(canvas.pixels.size(), 64u);
    EXPECT_EQ(count(ega::white), 64);
    particles_step();
    canvas.look(sys); // half-way: half the pixels, in both inks
    // Half of the 64 pixels are left out by the opacity of 0.5. The bounds on each ink prove a
    // mixture without fixing the pattern.
    EXPECT_EQ(canvas.pixels.size(), 32u);
    EXPECT_GT(count(ega::white), 10);
    EXPECT_GT(count(ega::red), 10);
    particles_step();
    canvas.look(sys);
    EXPECT_TRUE(canvas.pixels.empty());

    // A tinted sprite takes the nearer ink whole and passes the opacity on.
    PartType lit = still(3);
    lit->set_sprite(Sprite::from_id(2), false, false, false).set_colour(c_white, c_black).set_alpha(0.25);
    particle_system_clear(sys);
    particles_burst(sys, 0, 0, lit, 1);
    EXPECT_EQ(canvas.look(sys)[0].ink, ega::white);
    EXPECT_FLOAT_EQ(canvas.sprites[0].alpha, 0.25);
    // Two steps take a life of three to its last drawn age, where the colour has fully reached its
    // end.
    particles_step();
    particles_step();
    EXPECT_EQ(canvas.look(sys)[0].ink, ega::black);
}

TEST_F(ParticleDraw, ShapesCoverTheirPixels)
{
    struct Case {
        ParticleShape shape;
        double size;
        std::size_t pixels;
    };
    // At size 1 the square is 5 by 5 pixels, and the disk's 21 are that square without its four
    // corners.
    for (Case c :
         {Case{ParticleShape::pixel, 1, 1}, Case{ParticleShape::pixel, 3, 9}, Case{ParticleShape::square, 1, 25},
          Case{ParticleShape::disk, 1, 21}, Case{ParticleShape::ring, 1, 12}, Case{ParticleShape::line, 1, 6},
          Case{ParticleShape::plus, 1, 12}}) {
        SCOPED_TRACE(int(c.shape));
        PartType t = still(2);
        t->set_shape(c.shape).set_size(c.size, c.size);
        particle_system_clear(sys);
        particles_burst(sys, 20.5, 30.5, t, 1);
        canvas.look(sys);
        std::set<std::pair<int, int>> distinct;
        for (auto& p : canvas.pixels) {
            distinct.insert({p.x, p.y});
            EXPECT_LE(std::abs(p.x - 20) + std::abs(p.y - 30), 4);
        }
        // A shape may draw a pixel twice, so the total may exceed the expected count while the
        // distinct pixels may not. Whole-number division makes the lower bound 1 for a single
        // pixel and 13 for the square's 25.
        EXPECT_GE(canvas.pixels.size(), c.pixels);
        EXPECT_LE(distinct.size(), c.pixels);
        EXPECT_GE(distinct.size(), c.pixels / 2 + 1);
    }
}

TEST_F(ParticleDraw, SystemsDrawByDepthWithOffsetAndVisibility)
{
    PartSystem front = particle_system_create(5), back = particle_system_create(600), tie = particle_system_create(5);
    auto order = [] {
        std::vector<PartSystem> systems;
        for (auto& at : particle_systems_by_depth()) systems.push_back(at.system);
        return systems;
    };
    // Greater depths come first and so lie behind; the two systems at depth 5 keep the order they
    // were created in.
    EXPECT_EQ(order(), (std::vector<PartSystem>{back, front, tie, sys}));
    particle_system_depth(front, 700); // moved to another layer
    particle_system_destroy(tie);
    EXPECT_EQ(order(), (std::vector<PartSystem>{front, back, sys}));

    PartType t = still(10);
    t->set_sprite(Sprite::from_id(2), false, false, false);
    particles_burst(back, 10, 20, t, 1);
    // Set after the burst, the offset still counts, as it is added when drawing: 10 - 3 = 7 and 20
    // + 4 = 24.
    particle_system_offset(back, -3, 4);
    set_particle_canvas(&canvas);
    particles_draw(back);
    ASSERT_EQ(canvas.sprites.size(), 1u);
    EXPECT_EQ(canvas.sprites[0].x, 7);
    EXPECT_EQ(canvas.sprites[0].y, 24);
    particle_system_visible(back, false);
    // Only look() clears by itself; without this the sprite of the earlier draw would still be
    // listed.
    canvas.clear();
    particles_draw(back);
    EXPECT_TRUE(canvas.sprites.empty());
    set_particle_canvas(nullptr);
}

} // namespace
