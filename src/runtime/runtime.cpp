#include "runtime/runtime.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/data.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/input/input.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <chrono>
#include <mutex>

namespace rt {
namespace {

void draw_particle_system(std::intptr_t slot_and_generation)
{
    auto packed = static_cast<std::uint64_t>(slot_and_generation);
    particles_draw(PartSystem(static_cast<std::uint32_t>(packed >> 32), static_cast<std::uint32_t>(packed)));
}

void particle_depth_items(std::vector<DepthItem>& into)
{
    for (const SystemAtDepth& s : particle_systems_by_depth()) {
        std::uint64_t packed = static_cast<std::uint64_t>(s.system.slot()) << 32 | s.system.generation();
        into.push_back({s.depth, &draw_particle_system, static_cast<std::intptr_t>(packed)});
    }
}

double world_random(void*) { return rng().unit(); }

void input_step() { input().begin_step(); }

void wire_services()
{
    add_service(Phase::before_step, &input_step);
    add_service(Phase::after_motion, &particles_step);
    add_service(Phase::after_motion, &audio_step);
    add_depth_items(&particle_depth_items);
    set_particle_random(&world_random, nullptr);
}

} // namespace

void start_runtime(const RuntimeOptions& options)
{
    static std::once_flag wired;
    std::call_once(wired, wire_services);
    std::uint64_t seed = options.seed;
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    rng().reseed(seed);
    std::filesystem::path data = options.data_dir.empty() ? find_data_dir() : options.data_dir;
    try {
        load_sprites(data);
        load_fonts(data);
        load_audio(data);
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& e) {
        throw DataError(e.what());
    }
    declare_rooms(data);
}

void stop_runtime()
{
    stop_all();
    particles_reset();
}

} // namespace rt
