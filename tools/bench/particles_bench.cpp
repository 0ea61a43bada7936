// The death curtain's load: about 40,000 live particles, a thousand born and a thousand dying every step.
#include "runtime/particles/particles.hpp"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Counts sprite draws, as the cheapest renderer could.
struct NullCanvas : rt::ParticleCanvas {
    long long sprites = 0, pixels = 0;
    void put_pixel(int, int, rt::Ink) override { ++pixels; }
    void draw_sprite(rt::Sprite, int, double, double, double, double, rt::Ink, double) override { ++sprites; }
    int sprite_frames(rt::Sprite) override { return 4; }
};

// A 384 x 216 picture that particles land on, the view at the room's origin.
struct PictureCanvas : rt::ParticleCanvas {
    std::array<rt::Ink, 384 * 216> ink{};
    void put_pixel(int x, int y, rt::Ink i) override
    {
        if (unsigned(x) < 384 && unsigned(y) < 216) ink[y * 384 + x] = i;
    }
    void draw_sprite(rt::Sprite, int, double x, double y, double, double, rt::Ink i, double) override
    {
        put_pixel(int(x), int(y), i);
    }
};

// Drops fall from a line across the top of the view, each leaving a still trail every step, as the curtain does;
// sparks with gravity, a slowing speed, wiggles and an animation burst in the middle.
rt::PartSystem curtain(bool shapes)
{
    rt::particles_reset();
    rt::particles_seed(11);
    rt::PartSystem s = rt::particle_system_create();
    rt::PartType trail = rt::particle_type_create(), drop = rt::particle_type_create(),
                 spark = rt::particle_type_create();
    trail->set_life(40, 40).set_colour(rt::palette_colours[4]).set_alpha(1, 0.3);
    drop->set_life(100, 100).set_speed(1, 3).set_direction(270, 270).set_step(1, trail);
    spark->set_life(20, 30).set_speed(2, 6, -0.1).set_direction(0, 359, 0, 10).set_gravity(0.12, 270);
    if (shapes) {
        trail->set_shape(rt::ParticleShape::pixel);
        drop->set_shape(rt::ParticleShape::pixel);
        spark->set_shape(rt::ParticleShape::pixel);
    } else {
        trail->set_sprite(rt::Sprite::from_id(0), false, false, true);
        drop->set_sprite(rt::Sprite::from_id(1), false, false, true);
        spark->set_sprite(rt::Sprite::from_id(2), true, true, false);
    }
    rt::PartEmitter top = rt::particle_emitter_create(s);
    rt::particle_emitter_region(top, 0, 384, 0, 1, rt::RegionShape::rectangle, rt::RegionDistribution::linear);
    rt::particle_emitter_stream(top, drop, 10);
    rt::PartEmitter middle = rt::particle_emitter_create(s);
    rt::particle_emitter_region(middle, 150, 234, 80, 140, rt::RegionShape::ellipse, rt::RegionDistribution::gaussian);
    rt::particle_emitter_stream(middle, spark, 10);
    for (int i = 0; i < 200; ++i) rt::particles_step();
    return s;
}

void particles_step_40k(benchmark::State& state)
{
    rt::PartSystem s = curtain(false);
    for (auto _ : state) rt::particles_step();
    state.counters["live"] = rt::particle_count(s);
}
BENCHMARK(particles_step_40k)->Unit(benchmark::kMillisecond);

void particles_step_and_draw_40k_sprites(benchmark::State& state)
{
    rt::PartSystem s = curtain(false);
    NullCanvas canvas;
    for (auto _ : state) {
        rt::particles_step();
        rt::particles_draw(s, canvas);
    }
    state.counters["live"] = rt::particle_count(s);
}
BENCHMARK(particles_step_and_draw_40k_sprites)->Unit(benchmark::kMillisecond);

void particles_step_and_draw_40k_pixels(benchmark::State& state)
{
    rt::PartSystem s = curtain(true);
    PictureCanvas canvas;
    for (auto _ : state) {
        rt::particles_step();
        rt::particles_draw(s, canvas);
        benchmark::DoNotOptimize(canvas.ink.data());
    }
    state.counters["live"] = rt::particle_count(s);
}
BENCHMARK(particles_step_and_draw_40k_pixels)->Unit(benchmark::kMillisecond);

} // namespace
