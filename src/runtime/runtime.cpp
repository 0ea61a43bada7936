/*
 * Loads the game's data and connects input, particles and audio to the world's step and drawing.
 * start_runtime checks for double registrations, wires the services, seeds the generators, loads
 * sprites, fonts and audio, and declares the rooms last. From then on the world calls the wired
 * functions: input before a step, particles and audio after motion, and particle_depth_items while
 * drawing. That one lists particle systems as depth items, which come back through
 * draw_particle_system and reach the picture through PictureParticles.
 */
#include "runtime/runtime.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/data.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/raster.hpp"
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
        // The slot goes in the high 32 bits and the generation in the low, so slot 3, generation 5
        // travels as 0x300000005 and draw_particle_system splits it the same way.
        std::uint64_t packed = static_cast<std::uint64_t>(s.system.slot()) << 32 | s.system.generation();
        into.push_back({s.depth, &draw_particle_system, static_cast<std::intptr_t>(packed)});
    }
}

// Particles draw into the picture like everything else, in room pixels through the view.
struct PictureParticles final : ParticleCanvas {
    void put_pixel(int x, int y, Ink ink) override
    {
        // draw_point's work for a whole, opaque pixel: a room's sparks and drops ask for thousands a frame.
        if (raster::deferring()) return raster::defer([=, this] { put_pixel(x, y, ink); });
        const raster::Target t = raster::target();
        if (!t.image) return;
        Image& image = *t.image;
        const int px = raster::to_pixel(x - t.dx), py = raster::to_pixel(y - t.dy);
        // The row is indexed directly, so a pixel off any edge of the image has to be dropped
        // here.
        if (px >= 0 && py >= 0 && px < image.width && py < image.height) image.row(py)[px] = ink;
    }
    void draw_sprite(Sprite sprite, int frame, double x, double y, double scale, double angle, Ink ink,
                     double alpha) override
    {
        if (scale == 1 && angle == 0) return rt::draw_sprite_plain(sprite, frame, x, y, ink, alpha);
        Look look;
        look.xscale = look.yscale = scale;
        look.angle = angle;
        look.alpha = alpha;
        if (ink != clear) look.flat = Paint(ink);
        rt::draw_sprite(sprite, frame, x, y, look);
    }
    void draw_sprites(Sprite sprite, int frame, const float* xs, const float* ys, std::size_t n, double ox, double oy,
                      Ink ink, double alpha) override
    {
        rt::draw_sprites_plain(sprite, frame, xs, ys, n, ox, oy, ink, alpha);
    }
    int sprite_frames(Sprite sprite) override
    {
        const SpriteData* data = sprite_data(sprite);
        // Unknown sprites and those without frames count as one frame, so the answer is never
        // below 1.
        return data && data->frame_count > 0 ? data->frame_count : 1;
    }
};

double effects_random(void*) { return effects_rng().unit(); }

void input_step() { input().begin_step(); }

void wire_services()
{
    add_service(Phase::before_step, &input_step);
    add_service(Phase::after_motion, &particles_step);
    add_service(Phase::after_motion, &audio_step);
    add_depth_items(&particle_depth_items);
    set_particle_random(&effects_random, nullptr);
    // Static because the particle code is handed its address and draws through it long after this
    // function returns.
    static PictureParticles canvas;
    set_particle_canvas(&canvas);
}

} // namespace

void start_runtime(const RuntimeOptions& options)
{
    if (const std::vector<std::string>& twice = registry_conflicts(); !twice.empty()) {
        std::string message = "code registered twice:";
        for (const std::string& line : twice) message += "\n  " + line;
        throw StartError(message);
    }
    static std::once_flag wired;
    // add_service appends without looking for duplicates, so wiring again on a second start would
    // step particles and audio twice per world step.
    std::call_once(wired, wire_services);
    std::uint64_t seed = options.seed;
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed_generators(seed);
    std::filesystem::path data = options.data_dir.empty() ? find_data_dir() : options.data_dir;
    try {
        load_sprites(data);
        load_fonts(data);
        load_audio(data);
    } catch (const DataError&) {
        // Passes a DataError on unchanged; other exceptions derived from std::exception become one
        // below, keeping their message.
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
