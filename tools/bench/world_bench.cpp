// The runtime under load: a room of 3,000 instances, 100 of them moving and colliding.
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"

#include <benchmark/benchmark.h>

namespace {

// The sprite is registered once, on the first call, and all three bench classes share the result,
// so every instance has the same 16 by 16 box.
rt::Sprite bench_square()
{
    static rt::Sprite s = [] {
        rt::SpriteData shape;
        shape.name = "bench_square";
        shape.width = shape.height = 16;
        shape.box_right = shape.box_bottom = 16;
        shape.pixels.assign(16 * 16, rt::ega::dark_grey);
        return rt::add_sprite(shape);
    }();
    return s;
}

} // namespace

/// Terrain: most of a room's instances.
struct bench_wall : rt::Instance {
    bench_wall()
    {
        sprite = bench_square();
        // Walls are left out of the picture but keep their sprite, which gives them the box the
        // walkers test against.
        visible = false;
    }
    static void setup(rt::ClassSetup& c) { c.indexed(); }
};
MK_CLASS(bench_wall, rt::Instance)

/// Scenery that does nothing but stand there.
struct bench_prop : rt::Instance {
    bench_prop() { sprite = bench_square(); }
};
MK_CLASS(bench_prop, rt::Instance)

/// A walker that falls onto the floor, turns at walls and probes ahead like a monster.
struct bench_walker : rt::Instance {
    double dir = 1;
    int bumps = 0;
    bench_walker() { sprite = bench_square(); }
    void on_step() override
    {
        // Falls 2 a step until a wall lies 1 below: floors are at 160 and a walker starts at 130,
        // so its 16-high box has 14 to drop, about 7 steps.
        if (!place_meeting<bench_wall>(x, y + 1)) y += 2;
        // The point is 4 beyond the leading edge (x + 20 going right, x - 4 going left) and 4
        // below the feet, so a missing floor turns the walker before it steps off. High in the air
        // the point finds no floor either, and dir flips each step without moving x.
        if (place_meeting<bench_wall>(x + dir * 2, y) || !rt::collision_point<bench_wall>(x + 8 + dir * 12, y + 20))
            dir = -dir;
        else
            x += dir * 2;
        // The results are dropped on purpose: these are pure query load, 20 for each walker, so
        // 2,000 a step for 100 walkers.
        for (int probe = 0; probe < 20; ++probe) rt::collision_point<bench_wall>(x + probe * 4, y + 17);
    }
    void touch(bench_walker&) { ++bumps; }
    static void setup(rt::ClassSetup& c) { c.collides<&bench_walker::touch>(); }
};
MK_CLASS(bench_walker, rt::Instance)

namespace {

void build_room()
{
    rt::particles_reset(); // what an earlier benchmark left alive is not this room's
    rt::world().clear();
    // The class_name strings below must match the classes given to MK_CLASS above.
    rt::RoomPlan plan;
    plan.name = "bench_room";
    plan.width = 4800;
    plan.height = 1200;
    rt::LayerPlan walls{rt::LayerData{.name = "Walls", .depth = 0}, {}};
    rt::LayerPlan props{rt::LayerData{.name = "Props", .depth = 10}, {}};
    rt::LayerPlan monsters{rt::LayerData{.name = "Monsters", .depth = -10}, {}};
    int made = 0;
    // Six floors of 300 walls make 1,800; with 1,100 props and 100 walkers the room holds 3,000.
    // Each floor spans 0 to 4800, the full room width.
    for (int floor = 0; floor < 6; ++floor)
        for (int col = 0; col < 300 && made < 1800; ++col, ++made)
            walls.instances.push_back({.class_name = "bench_wall", .x = col * 16.0, .y = 160.0 + floor * 192});
    for (int i = 0; i < 1100; ++i) props.instances.push_back({.class_name = "bench_prop", .x = i * 4.0, .y = 100});
    // Walkers are dealt to the floors in turn, so neighbours on one floor start 6 * 45 = 270
    // apart.
    for (int i = 0; i < 100; ++i)
        monsters.instances.push_back({.class_name = "bench_walker", .x = 40.0 + i * 45, .y = 130.0 + (i % 6) * 192});
    plan.layers = {walls, props, monsters};
    rt::world().goto_room(rt::define_room(plan));
}

void room_step(benchmark::State& state)
{
    // Built before the loop, so it is not timed; the steps then run on from one another in the
    // same room.
    build_room();
    for (auto _ : state) {
        rt::world().step();
        (void)rt::last_picture(); // drawn, as the window would show it
    }
    state.counters["instances"] = static_cast<double>(rt::world().instance_total());
}
BENCHMARK(room_step)->Unit(benchmark::kMillisecond);

void room_snapshot(benchmark::State& state)
{
    build_room();
    for (auto _ : state) benchmark::DoNotOptimize(rt::world().snapshot());
}
BENCHMARK(room_snapshot)->Unit(benchmark::kMillisecond);

void room_restore(benchmark::State& state)
{
    build_room();
    // One snapshot serves every iteration, and nothing steps the world in between, so only restore
    // is timed.
    rt::Snapshot shot = rt::world().snapshot();
    for (auto _ : state) rt::world().restore(shot);
}
BENCHMARK(room_restore)->Unit(benchmark::kMillisecond);

} // namespace
