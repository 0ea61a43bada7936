// The particle engine: values taken at birth, counts, children, frozen systems, stale handles, seeds, motion
// and emitter regions.
#include "recording_canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace rt;

namespace {

// Fixture with an emptied engine under a fixed seed, so the tests that count chances give the same
// result on every run, and one system at depth 10.
class Particles : public ::testing::Test {
protected:
    void SetUp() override
    {
        particles_reset();
        particles_seed(1);
        sys = particle_system_create(10);
    }

    static Sprite sprite(int id) { return Sprite::from_id(id); }
    /// A type that moves `speed` px per step toward `dir` for `life` steps, drawn with sprite `look`.
    static PartType mover(double speed, double dir, int life = 100, int look = 0)
    {
        // Equal minimum and maximum values leave nothing to chance, so tests can compute positions
        // exactly. Directions are in degrees, and 270 points down the screen, where y grows.
        PartType t = particle_type_create();
        t->set_sprite(sprite(look), false, false, false)
            .set_life(life, life)
            .set_speed(speed, speed)
            .set_direction(dir, dir);
        return t;
    }
    static void steps(int n)
    {
        for (int i = 0; i < n; ++i) particles_step();
    }

    PartSystem sys;
    RecordingCanvas canvas;
};

TEST_F(Particles, LaterTypeChangesLeaveLiveParticlesAlone)
{
    // Both bursts share one type but must keep the values it had when each was made. The second
    // also shows that set_speed without an increment drops the old 0.5: x goes 100, 97, 94, while
    // a kept increment would end at 93.5.
    PartType t = mover(2, 0, 50, 1);
    t->speed_incr = 0.5;
    particles_burst(sys, 100, 100, t, 1);
    // Re-aim, re-sprite and recolour the shared type, as users do just before their own burst.
    t->set_sprite(sprite(2), false, false, false).set_speed(3, 3).set_direction(180, 180).set_gravity(1, 270);
    t->set_colour(c_white);
    particles_burst(sys, 100, 100, t, 1);
    steps(2);
    auto drawn = canvas.look(sys);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].sprite, 1);
    EXPECT_DOUBLE_EQ(drawn[0].x, 104.5); // 2, then 2.5: its own increment, no gravity
    EXPECT_DOUBLE_EQ(drawn[0].y, 100);
    EXPECT_EQ(drawn[0].ink, clear);
    EXPECT_EQ(drawn[1].sprite, 2);
    EXPECT_NEAR(drawn[1].x, 94, 1e-4);
    EXPECT_NEAR(drawn[1].y, 101, 1e-4); // gravity joins its motion after the first step
    EXPECT_EQ(drawn[1].ink, ega::white);

    // Once the first generation is gone its traits may be recycled; the living must not notice.
    PartType brief = mover(0, 0, 1, 3);
    // A life of 1 ends in the very next step, so the particles with sprites 3 and 4 are both gone
    // before sprite 5 is born. That leaves four to draw: 1, 2, 5 and 6.
    particles_burst(sys, 0, 0, brief, 1);
    brief->set_sprite(sprite(4), false, false, false);
    particles_burst(sys, 0, 0, brief, 1);
    steps(1);
    brief->set_sprite(sprite(5), false, false, false);
    particles_burst(sys, 0, 0, brief, 1);
    t->set_sprite(sprite(6), false, false, false);
    particles_burst(sys, 0, 0, t, 1);
    drawn = canvas.look(sys);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].sprite, 1);
    EXPECT_EQ(drawn[1].sprite, 2);
    EXPECT_EQ(drawn[2].sprite, 5);
    EXPECT_EQ(drawn[3].sprite, 6);
}

TEST_F(Particles, CountsCutTowardZeroAndNegativeOnesAreChances)
{
    PartType t = mover(0, 0, 1000);
    PartEmitter e = particle_emitter_create(sys);
    struct Case {
        double count;
        int per_call;
    };
    // A fraction is dropped before the sign is looked at: 3.5 makes 3, while 0.9 and -0.5 both
    // become 0 and make nothing. A count of -1 is a chance of one in one, so it makes one on every
    // call.
    for (Case c : {Case{1, 1}, Case{3.5, 3}, Case{0, 0}, Case{0.9, 0}, Case{-0.5, 0}, Case{-1, 1}, Case{NAN, 0}}) {
        SCOPED_TRACE(c.count);
        // Runs each count through both ways of bursting, at a point and through an emitter, which
        // must agree. Clearing the system removes its particles but leaves the emitter usable.
        for (int way = 0; way < 2; ++way) {
            particle_system_clear(sys);
            for (int i = 0; i < 10; ++i)
                way == 0 ? particles_burst(sys, 0, 0, t, c.count) : particle_emitter_burst(e, t, c.count);
            EXPECT_EQ(particle_count(sys), 10 * c.per_call);
        }
    }
    // -4.9 is cut to -4, so both expect 4000 / 4 = 1000. A chance of one in 4.9 would give about
    // 816, which lies outside the tolerance of 120.
    for (double count : {-4.0, -4.9}) {
        particle_system_clear(sys);
        for (int i = 0; i < 4000; ++i) particle_emitter_burst(e, t, count);
        EXPECT_NEAR(particle_count(sys), 1000, 120) << count; // one in four, drawn anew each call
    }
    // A stream with a chance, every step the system updates.
    particle_system_clear(sys);
    // One in eight over 800 steps expects 100. The type lives 1000 steps, so no death disturbs
    // this count or the comparison after the stream is cleared.
    particle_emitter_stream(e, t, -8);
    steps(800);
    EXPECT_NEAR(particle_count(sys), 100, 35);
    particle_emitter_clear(e);
    int before = particle_count(sys);
    steps(10);
    EXPECT_EQ(particle_count(sys), before);
}

TEST_F(Particles, ChildrenEveryStepAndAtDeathNested)
{
    // The chain is drop, then spark, then ember, with a trail left by the drop on each step. Every
    // look has its own sprite number so that the kinds can be counted apart.
    PartType trail = mover(0, 0, 100, 2), ember = mover(0, 0, 100, 4);
    PartType spark = mover(1, 270, 2, 3);
    spark->set_death(1, ember);
    PartType drop = mover(1, 0, 3, 1);
    // The death count of 2.7 is cut to 2, as burst counts are.
    drop->set_step(1, trail).set_death(2.7, spark);
    particles_burst(sys, 10, 20, drop, 1);

    // Draws the system anew on each call, so the checks that read canvas.sprites afterwards see
    // the state of the latest count.
    auto count_of = [&](int look) {
        int n = 0;
        for (auto& d : canvas.look(sys)) n += d.sprite == look;
        return n;
    };
    steps(1);
    EXPECT_EQ(count_of(1), 1);
    EXPECT_EQ(count_of(2), 1);
    steps(2); // the drop's third step is its last: a trail, then two sparks where it died
    EXPECT_EQ(count_of(1), 0);
    EXPECT_EQ(count_of(2), 3);
    EXPECT_EQ(count_of(3), 2);
    for (auto& d : canvas.sprites) {
        if (d.sprite == 2) {
            EXPECT_EQ(d.y, 20);
        }
        if (d.sprite == 3) {
            EXPECT_EQ(d.x, 13) << "born where the drop died";
        }
    }
    // Relies on older particles being drawn first: the trails from steps one and two come before
    // anything born in step three.
    EXPECT_EQ(canvas.sprites[0].x, 11); // trails stand where the drop was on each step, oldest first
    EXPECT_EQ(canvas.sprites[1].x, 12);
    steps(2); // each spark falls two steps and leaves an ember
    EXPECT_EQ(count_of(3), 0);
    EXPECT_EQ(count_of(4), 2);
    for (auto& d : canvas.sprites)
        if (d.sprite == 4) {
            // Born at y 20 and dead two steps later at 22: a child does not move in the step that
            // makes it, and a particle still moves in the step it dies in.
            EXPECT_EQ(d.y, 22);
        }

    // A negative step count is a chance each step.
    particle_system_clear(sys);
    PartType aura = mover(0, 0, 100, 5);
    aura->set_step(-2, trail);
    // A hundred particles over ten steps at one chance in two expect 500 trails. Trails live 100
    // steps, so none is lost before the count.
    particles_burst(sys, 0, 0, aura, 100);
    steps(10);
    EXPECT_NEAR(count_of(2), 500, 80);
}

TEST_F(Particles, FrozenSystemsHoldStillButDraw)
{
    PartType t = mover(1, 0, 5);
    PartEmitter e = particle_emitter_create(sys);
    particle_emitter_stream(e, t, 1);
    particles_burst(sys, 0, 0, t, 1);
    particle_system_frozen(sys, true);
    EXPECT_TRUE(particle_system_is_frozen(sys));
    steps(20);
    ASSERT_EQ(canvas.look(sys).size(), 1u) << "no streaming and no ageing while frozen";
    EXPECT_EQ(canvas.sprites[0].x, 0);
    // This moves the burst particle to x 1 and lets the stream make its first one, so the manual
    // update counts as a full step of life.
    particle_system_update(sys); // by hand it still runs
    EXPECT_EQ(canvas.look(sys)[0].x, 1);
    particle_system_frozen(sys, false);
    steps(4);
    auto drawn = canvas.look(sys);
    EXPECT_EQ(drawn.size(), 5u); // the first died on its fifth step; the stream made one each step
    // The burst particle is gone, so the first drawn is the one streamed during the manual update.
    // It has moved on each of the four steps since, but not on the step of its birth.
    EXPECT_EQ(drawn[0].x, 4);
}

TEST_F(Particles, StaleHandlesDoNothing)
{
    PartType t = mover(1, 0);
    PartEmitter e = particle_emitter_create(sys);
    particle_emitter_stream(e, t, 2);
    particles_burst(sys, 0, 0, t, 3);
    particle_system_destroy(sys);
    EXPECT_FALSE(particle_system_exists(sys));
    EXPECT_FALSE(particle_emitter_exists(e)) << "destroying a system frees its emitters";

    PartSystem again = particle_system_create(3); // takes the freed slot
    // The old and the new handle now share a slot, so the slot alone cannot tell them apart. This
    // is the hardest case for the calls below, which must not reach the new system through the old
    // handle.
    EXPECT_EQ(again.slot(), sys.slot());
    PartEmitter mine = particle_emitter_create(again);
    // Three kinds of handle that name no system: one whose system was destroyed, an empty one, and
    // one for a slot this test never filled.
    for (PartSystem s : {sys, PartSystem{}, PartSystem(99, 1)}) {
        particles_burst(s, 0, 0, t, 5);
        particle_system_depth(s, -50);
        particle_system_frozen(s, true);
        particle_system_clear(s);
        particle_system_update(s);
        particles_draw(s, canvas);
        EXPECT_EQ(particle_count(s), 0);
        EXPECT_FALSE(particle_emitter_exists(particle_emitter_create(s)));
        particle_emitters_destroy_all(s);
        particle_system_destroy(s);
    }
    for (PartEmitter stale : {e, PartEmitter{}, PartEmitter(77, 5)}) {
        particle_emitter_burst(stale, t, 5);
        particle_emitter_stream(stale, t, 5);
        particle_emitter_region(stale, 0, 10, 0, 10, RegionShape::ellipse, RegionDistribution::gaussian);
        particle_emitter_destroy(stale);
        // Destroying twice checks that the second call frees nothing that belongs to another
        // emitter.
        particle_emitter_destroy(stale);
    }
    EXPECT_TRUE(particle_emitter_exists(mine));
    EXPECT_EQ(particle_system_get_depth(again), 3);
    EXPECT_FALSE(particle_system_is_frozen(again));
    // Had one of the streams above landed on the live emitter, or a burst on the live system,
    // these steps would leave particles to count.
    steps(3);
    EXPECT_EQ(particle_count(again), 0);
    EXPECT_TRUE(canvas.sprites.empty());

    // Unknown types: bursts make nothing, writes land nowhere.
    for (PartType bad : {PartType{}, PartType::from_id(500)}) {
        EXPECT_FALSE(bad);
        // Writing through an unknown type must be possible without a check by the caller, and must
        // not reach another type: t keeps its life of 100 below.
        bad->set_life(1, 1).set_speed(50, 50);
        particles_burst(again, 0, 0, bad, 4);
        t->set_step(1, bad);
    }
    EXPECT_EQ(t->life_min, 100);
    particles_burst(again, 0, 0, t, 1);
    steps(2);
    EXPECT_EQ(particle_count(again), 1) << "a child of an unknown type is not made";

    // An emitter destroyed among others leaves the rest streaming.
    PartEmitter second = particle_emitter_create(again);
    particle_emitter_stream(mine, t, 1);
    particle_emitter_stream(second, t, 1);
    particle_emitter_destroy(mine);
    EXPECT_FALSE(particle_emitter_exists(mine));
    steps(1);
    // One particle was there before and the second emitter adds one; had the destroyed emitter
    // gone on streaming, there would be three.
    EXPECT_EQ(particle_count(again), 2);
    particle_emitters_destroy_all(again);
    EXPECT_FALSE(particle_emitter_exists(second));
}

TEST_F(Particles, RunawayChildrenAreCapped)
{
    PartType greedy = mover(0, 0, 1000);
    // Each particle adds three of its own kind per step, so 1 becomes 4, then 16. Nine steps reach
    // 4^9 = 262144, which is exactly 1 << 18, and twelve without a cap would pass sixteen million.
    greedy->set_step(3, greedy); // quadruples every step
    particles_burst(sys, 0, 0, greedy, 1);
    steps(12);
    EXPECT_GT(particle_count(sys), 100000);
    EXPECT_LE(particle_count(sys), 1 << 18);
    // The count is far beyond the range of an int, so it has to be limited before it is turned
    // into one.
    particles_burst(sys, 0, 0, greedy, 1e12);
    EXPECT_LE(particle_count(sys), 1 << 18);
}

// A scene that touches every random choice: ranges, frames, wiggles, all regions and children.
std::vector<RecordingCanvas::SpriteDraw> play_scene(RecordingCanvas& canvas)
{
    // Starts every run from an empty engine, so that runs can be compared. The seed is left to the
    // caller, and it must survive this reset for the comparison of seeds to mean anything.
    particles_reset();
    PartSystem s = particle_system_create();
    PartType child = particle_type_create();
    child->set_sprite(Sprite::from_id(2), true, false, true).set_life(3, 9);
    PartType t = particle_type_create();
    t->set_sprite(Sprite::from_id(1), false, false, true).set_life(5, 40).set_speed(0.5, 3, -0.05, 0.5);
    t->set_direction(30, 150, 1, 10).set_gravity(0.1, 270).set_orientation(0, 359, 2, 5).set_size(0.5, 1.5, 0, 0.2);
    t->set_step(-3, child).set_death(2, child);
    canvas.frames[1] = 4;
    canvas.frames[2] = 3;
    std::vector<RecordingCanvas::SpriteDraw> all;
    int k = 0;
    // Twelve emitters, one for each pair of shape and distribution. Each box begins 10 px to the
    // right of the one before.
    for (auto shape : {RegionShape::rectangle, RegionShape::ellipse, RegionShape::diamond, RegionShape::line})
        for (auto dist :
             {RegionDistribution::linear, RegionDistribution::gaussian, RegionDistribution::inverse_gaussian}) {
            PartEmitter e = particle_emitter_create(s);
            particle_emitter_region(e, 10 * k, 10 * k + 30, 5, 25, shape, dist);
            particle_emitter_stream(e, t, -2);
            particle_emitter_burst(e, t, 4);
            ++k;
        }
    particles_burst(s, 200, 100, t, 10);
    for (int i = 0; i < 30; ++i) {
        particles_step();
        auto& drawn = canvas.look(s);
        // Every step is recorded, not just the last, so two runs that part ways for a while also
        // compare as different.
        all.insert(all.end(), drawn.begin(), drawn.end());
    }
    return all;
}

TEST_F(Particles, SameSeedSameParticles)
{
    particles_seed(7);
    auto first = play_scene(canvas);
    particles_seed(7);
    auto second = play_scene(canvas);
    particles_seed(8);
    auto third = play_scene(canvas);
    // Guards against two empty recordings passing as equal. The comparison itself is exact, down
    // to every double.
    ASSERT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == third);

    // A generator plugged in from outside is the one every draw uses.
    struct Counter {
        // The whole state of the generator, so assigning a fresh Counter replays the same sequence
        // from its start.
        std::uint64_t state = 3, calls = 0;
    } counter;
    // The lambda captures nothing and reaches the counter through the pointer given beside it. The
    // counter therefore has to stay at the same address while it is plugged in, and is reset in
    // place further down.
    set_particle_random(
        [](void* c) {
            auto& k = *static_cast<Counter*>(c);
            ++k.calls;
            k.state = k.state * 6364136223846793005u + 1442695040888963407u;
            // Dropping 11 of 64 bits leaves 53, as many as a double holds exactly. Scaling by
            // 2^-53 gives a value from 0 up to but not including 1.
            return double(k.state >> 11) * 0x1.0p-53;
        },
        &counter);
    auto plugged = play_scene(canvas);
    // Saved before the counter is reset; the replay must ask for exactly as many numbers.
    std::uint64_t calls = counter.calls;
    counter = Counter{};
    EXPECT_TRUE(plugged == play_scene(canvas));
    EXPECT_GT(calls, 1000u);
    EXPECT_EQ(counter.calls, calls);
    particles_seed(1);
}

TEST_F(Particles, SpeedStopsAtZeroAndDirectionRangesWrap)
{
    PartType slowing = mover(1.5, 0, 20);
    slowing->speed_incr = -0.5; // moves 1.5, 1, 0.5, then stands
    particles_burst(sys, 0, 0, slowing, 1);
    steps(10);
    // 1.5 + 1 + 0.5 = 3. If the speed ran on below zero, ten steps would carry the particle back
    // to -7.5.
    EXPECT_NEAR(canvas.look(sys)[0].x, 3, 1e-6);
    particle_system_clear(sys);

    struct Case {
        double min, max, arc_from, arc_width;
    };
    // The last two numbers are the expected arc: where it begins and how wide it is. 150 to 390
    // passes through 360 and covers 240 degrees, and swapping the bounds gives the same arc; -20
    // to 20 begins at 340 and covers 40.
    for (Case c : {Case{150, 390, 150, 240}, Case{390, 150, 150, 240}, Case{-20, 20, 340, 40}, Case{330, 375, 330, 45},
                   Case{90, 90, 90, 0}}) {
        SCOPED_TRACE(c.min);
        PartType t = mover(10, 0, 5);
        t->set_direction(c.min, c.max);
        particle_system_clear(sys);
        particles_burst(sys, 0, 0, t, 400);
        steps(1);
        double lowest = 360, highest = 0;
        for (auto& d : canvas.look(sys)) {
            // One step from the origin, the position shows the direction. The y is negated because
            // it grows downward, and the 720 keeps fmod's input positive: direction 20 in the arc
            // from 340 gives 20 - 340 + 720 = 400, so 40 degrees into the arc.
            double into = std::fmod(std::atan2(-d.y, d.x) * 180 / std::numbers::pi - c.arc_from + 720, 360);
            // A direction that rounding puts just before the start of the arc would read as almost
            // 360; this turns it into a tiny negative number instead.
            if (into > 359.99) into -= 360;
            lowest = std::min(lowest, into), highest = std::max(highest, into);
        }
        EXPECT_GT(lowest, -0.01);
        EXPECT_LT(highest, c.arc_width + 0.01);
        if (c.arc_width > 0) {
            EXPECT_GT(highest - lowest, c.arc_width * 0.9) << "spread over the whole arc";
        }
    }
}

TEST_F(Particles, ThoseThatDieLeaveTheRestMovingInTheirOrder)
{
    // Runs of plain movers, with deaths scattered through the first and last run from the first step on.
    PartType slow = mover(1, 0, 100, 1), fast = mover(2, 0, 100, 2);
    // Lives from 1 to 7 spread the deaths over the steps, and all slow ones are gone by the
    // eighth. The fast type keeps its life of 100.
    slow->set_life(1, 7);
    particles_burst(sys, 0, 0, slow, 30);
    particles_burst(sys, 0, 0, fast, 10);
    particles_burst(sys, 0, 0, slow, 30);
    std::size_t before = 70;
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        steps(1);
        const auto& drawn = canvas.look(sys);
        ASSERT_LE(drawn.size(), before);
        before = drawn.size();
        std::size_t fast_from = 0, fast_seen = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // The counter goes up only for fast particles, and the first one met marks where their
            // run begins.
            if (drawn[i].sprite == 2 && fast_seen++ == 0) fast_from = i;
            // Checks that removing the dead never gives a survivor the position or speed of a
            // neighbour: after 3 steps the slow stand at 3 and the fast at 6.
            EXPECT_NEAR(drawn[i].x, drawn[i].sprite == 2 ? 2 * step : step, 1e-4) << i;
        }
        EXPECT_EQ(fast_seen, 10u);
        for (std::size_t i = fast_from; i < fast_from + 10; ++i) EXPECT_EQ(drawn[i].sprite, 2) << "kept together";
    }
    EXPECT_EQ(before, 10u) << "every slow one has died";
}

TEST_F(Particles, RegionsKeepToTheirShapeAndDistribution)
{
    PartType t = mover(0, 0, 10);
    // Fills a region with 3000 particles, checks that each lies inside it, and returns their mean
    // distance from the centre, where 0 is the centre and 1 the edge of the box.
    auto offsets = [&](RegionShape shape, RegionDistribution dist) {
        particle_system_clear(sys);
        PartEmitter e = particle_emitter_create(sys);
        particle_emitter_region(e, 140, 60, 20, 60, shape, dist); // bounds in either order
        particle_emitter_burst(e, t, 3000);
        particle_emitter_destroy(e);
        double sum = 0;
        for (auto& d : canvas.look(sys)) {
            // The box runs from 60 to 140 and from 20 to 60, so its centre is (100, 40) and its
            // half sizes are 40 and 20.
            double u = (d.x - 100) / 40, v = (d.y - 40) / 20; // -1 to 1 across the box
            bool inside = shape == RegionShape::rectangle ? std::abs(u) <= 1 && std::abs(v) <= 1
                          : shape == RegionShape::ellipse ? u * u + v * v <= 1 + 1e-9
                          : shape == RegionShape::diamond ? std::abs(u) + std::abs(v) <= 1 + 1e-9
                                                          : std::abs(u + v) < 1e-6; // (140, 20) to (60, 60)
            // The line keeps the bounds in the order given, so it falls from one corner to the
            // opposite one, where u and v cancel out. With sorted bounds it would run along the
            // other diagonal and fail here.
            EXPECT_TRUE(inside) << d.x << ", " << d.y;
            // One failure tells enough; going on could print thousands.
            if (!inside) break;
            sum += std::max(std::abs(u), std::abs(v));
        }
        return sum / 3000;
    };
    for (auto shape : {RegionShape::rectangle, RegionShape::ellipse, RegionShape::diamond, RegionShape::line}) {
        SCOPED_TRACE(int(shape));
        double even = offsets(shape, RegionDistribution::linear);
        double centre = offsets(shape, RegionDistribution::gaussian);
        double edge = offsets(shape, RegionDistribution::inverse_gaussian);
        // The distributions are compared only by order: gaussian gathers near the centre, inverse
        // gaussian near the edge, and linear lies between. The margins keep chance from deciding
        // the result.
        EXPECT_LT(centre + 0.1, even);
        EXPECT_LT(even + 0.05, edge);
    }
    // A point region: every particle on the point.
    PartEmitter p = particle_emitter_create(sys);
    // Without width or height, scaling to the box must not divide by zero; the check below asks
    // for the exact point, with no tolerance.
    particle_emitter_region(p, 7, 7, 9, 9, RegionShape::ellipse, RegionDistribution::inverse_gaussian);
    particle_system_clear(sys);
    particle_emitter_burst(p, t, 20);
    for (auto& d : canvas.look(sys)) EXPECT_TRUE(d.x == 7 && d.y == 9);
}

} // namespace
