// A crowd in a real room: room_mansion3 entered as a run enters it, its own monsters copied along their floors
// until it holds the given number of monsters (0: the room as it is), and a whole world step (their hooks,
// collisions, drawing) timed with them there. Later missions have rooms of hundreds of monsters; the frame must
// grow with their number, not its square.
#include "scenes.hpp"

#include "combat/monster.hpp"
#include "combat/player_playable.hpp"
#include "drive/harness.hpp"
#include "missions/level_data.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/world.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

/// Copies of the room's own monsters, each a little way beside the one it copies, on its floor, until the room
/// holds `total` monsters.
void crowd(int total)
{
    const std::vector<rt::Instance*> placed = rt::Class::of<monster>().list();
    if (placed.empty()) return;
    const int kinds = static_cast<int>(placed.size());
    for (int k = 0, more = total - kinds; k < more; ++k) {
        const rt::Instance& model = *placed[static_cast<std::size_t>(k % kinds)];
        const int round = k / kinds;
        const double dx = (round % 2 ? -1 : 1) * (8.0 + 6.0 * round);
        model.cls().create(model.x + dx, model.y, model.layer());
    }
}

void mansion3_crowd_step(benchmark::State& state)
{
    drive::Harness h;
    const bench::Scene scene{.room = "room_mansion3", .mission = missions::mission_of("room_mansion3")};
    if (!bench::enter_scene_room(h, scene)) {
        state.SkipWithError("room_mansion3 is not baked or would not be entered");
        return;
    }
    crowd(static_cast<int>(state.range(0)));
    h.steps(60); // they land and find their feet
    // The hero is hit and knocked about as usual, but keeps his health so that the run is not cut short.
    const double hp = rt::first<player_playable>() ? rt::first<player_playable>()->hp : 0;
    for (auto _ : state) {
        rt::world().step();
        (void)rt::last_picture(); // drawn, as the window would show it
        if (player_playable* hero = rt::first<player_playable>()) hero->hp = std::max(hero->hp, hp);
    }
    state.counters["monsters"] = rt::count<monster>();
    state.counters["instances"] = static_cast<double>(rt::world().instance_total());
}
BENCHMARK(mansion3_crowd_step)->Arg(0)->Arg(400)->Arg(800)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);

/// Monsters out of play cost nothing but their place: the crowd of 1,120 inside the room (0) and moved, whole,
/// beyond the room's right edge (1).
void mansion3_crowd_out_of_bounds(benchmark::State& state)
{
    drive::Harness h;
    const bench::Scene scene{.room = "room_mansion3", .mission = missions::mission_of("room_mansion3")};
    if (!bench::enter_scene_room(h, scene)) {
        state.SkipWithError("room_mansion3 is not baked or would not be entered");
        return;
    }
    crowd(1120);
    if (state.range(0) == 1)
        for (rt::Instance* m : rt::Class::of<monster>().list()) m->x += rt::world().room_width() + 2000;
    h.steps(60);
    for (auto _ : state) rt::world().step();
    state.counters["monsters"] = rt::count<monster>();
}
BENCHMARK(mansion3_crowd_out_of_bounds)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

/// Cultists laid in a 1,400-px band of the landing's floor beyond its gate, far from the hero and so inactive,
/// beside the room's own monsters.
void mansion3_inactive_band(benchmark::State& state)
{
    drive::Harness h;
    const bench::Scene scene{.room = "room_mansion3", .mission = missions::mission_of("room_mansion3")};
    if (!bench::enter_scene_room(h, scene)) {
        state.SkipWithError("room_mansion3 is not baked or would not be entered");
        return;
    }
    const rt::Class cultist = rt::Class::find("cultist1");
    const rt::Layer layer = rt::layer_or_create("Monsters", 100);
    const int n = static_cast<int>(state.range(0));
    for (int k = 0; k < n; ++k) cultist.create(1300 + 1400.0 * k / n, 1152, layer);
    h.steps(60);
    for (auto _ : state) rt::world().step();
    int active = 0;
    for (rt::Instance* m : rt::Class::of<monster>().list()) active += static_cast<monster*>(m)->active;
    state.counters["monsters"] = rt::count<monster>();
    state.counters["active"] = active;
}
BENCHMARK(mansion3_inactive_band)->Arg(1000)->Arg(2000)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
