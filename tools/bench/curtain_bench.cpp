// The game-over blood curtain with the game's own particle types and pictures, drawn by the real renderer: a whole
// world step (particles, drawing) with a given number of curtain particles alive, give or take a tenth.
#include "core/particle_systems.hpp"
#include "effects/particles/builders.hpp"
#include "effects/particles/damage_types.hpp"

#include "drive/harness.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/world.hpp"

#include <benchmark/benchmark.h>

namespace {

struct Curtain {
    drive::Harness harness;
    rt::PartEmitter top;

    Curtain()
    {
        rt::RoomPlan plan;
        plan.name = "room_curtain_bench";
        plan.layers.push_back({rt::LayerData{.name = "Instances", .depth = 0}, {}});
        rt::world().goto_room(rt::define_room(plan));
        effects_create_particles();
        start();
    }
    // As the game-over sequence does it: the top edge of the view, 15 drops at once and 5 more every step.
    void start()
    {
        rt::particle_system_clear(g::menu_system1);
        rt::particle_emitters_destroy_all(g::menu_system1);
        top = rt::particle_emitter_create(g::menu_system1);
        rt::particle_emitter_region(top, 0, 384, 0, 1, rt::RegionShape::rectangle, rt::RegionDistribution::linear);
        rt::particle_emitter_burst(top, pt::blood_gameover, 15);
        rt::particle_emitter_stream(top, pt::blood_gameover, 5);
    }
    int live() const { return rt::particle_count(g::menu_system1); }
    void grow_to(int count)
    {
        while (live() < count) rt::world().step();
    }
};

void curtain_world_step(benchmark::State& state)
{
    const int low = int(state.range(0)), high = low + low / 10;
    Curtain c;
    c.grow_to(low);
    long long total = 0, steps = 0;
    for (auto _ : state) {
        rt::world().step();
        (void)rt::last_picture(); // drawn, as the window would show it
        total += c.live();
        ++steps;
        if (c.live() > high) {
            state.PauseTiming();
            c.start();
            c.grow_to(low);
            state.ResumeTiming();
        }
    }
    state.counters["live"] = double(total) / double(steps ? steps : 1);
}
// 38,000 is the load the game was designed for; the curtain itself holds about 84,000 when it ends.
BENCHMARK(curtain_world_step)->Arg(38000)->Arg(76000)->Unit(benchmark::kMillisecond);

// The curtain as the game runs it: 180 steps from the first drop until the pause menu clears it.
void curtain_whole_180_steps(benchmark::State& state)
{
    Curtain c;
    int peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.start();
        state.ResumeTiming();
        for (int i = 0; i < 180; ++i) rt::world().step();
        peak = c.live();
    }
    state.counters["live_at_180"] = peak;
}
BENCHMARK(curtain_whole_180_steps)->Unit(benchmark::kMillisecond);

} // namespace
