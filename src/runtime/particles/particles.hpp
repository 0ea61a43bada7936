// Particle systems and emitters. Every system holds its own particles; the world calls `particles_step` once
// per step after built-in motion and draws each system at its depth through `particles_draw`.
//
// Handles of systems and emitters are never reused: once destroyed, a handle is stale and every call with it
// does nothing (queries answer empty). A snapshot keeps the emitters (runtime/particles/kept_emitters.hpp),
// not the particles nor the systems.
#pragma once
#include "runtime/particles/particle_type.hpp"

#include <cstdint>
#include <vector>

namespace rt {

class PartSystem {
public:
    constexpr PartSystem() = default;
    constexpr PartSystem(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    constexpr std::uint32_t slot() const { return slot_; }
    constexpr std::uint32_t generation() const { return generation_; }
    friend constexpr bool operator==(PartSystem, PartSystem) = default;

private:
    std::uint32_t slot_ = 0, generation_ = 0; // generation 0 is never alive
};

class PartEmitter {
public:
    constexpr PartEmitter() = default;
    constexpr PartEmitter(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    constexpr std::uint32_t slot() const { return slot_; }
    constexpr std::uint32_t generation() const { return generation_; }
    friend constexpr bool operator==(PartEmitter, PartEmitter) = default;

private:
    std::uint32_t slot_ = 0, generation_ = 0;
};

// ---- Randomness ------------------------------------------------------------------------------------------

/// The generator every birth draws from: returns a real in [0, 1). Plug the world's seeded generator here
/// so that the same seed gives the same particles. Until then a built-in generator serves.
using ParticleRandom = double (*)(void* context);
void set_particle_random(ParticleRandom next, void* context);
/// Seeds the built-in generator (and makes it the one in use).
void particles_seed(std::uint64_t seed);

// ---- Systems ---------------------------------------------------------------------------------------------

PartSystem particle_system_create(double depth = 0);
/// Removes its particles and destroys its emitters.
void particle_system_destroy(PartSystem s);
bool particle_system_exists(PartSystem s);
/// A lower depth draws in front.
void particle_system_depth(PartSystem s, double depth);
double particle_system_get_depth(PartSystem s);
void particle_system_visible(PartSystem s, bool visible);
/// A frozen system skips `particles_step`: its particles and streams stand still and are still drawn.
void particle_system_frozen(PartSystem s, bool frozen);
bool particle_system_is_frozen(PartSystem s);
/// Shifts where the whole system draws.
void particle_system_offset(PartSystem s, double x, double y);
/// Removes every particle at once (no death children).
void particle_system_clear(PartSystem s);
int particle_count(PartSystem s);
/// Every emitter that exists, in every system: what a long run watches for growth.
int particle_emitter_count();
/// Updates one system by hand, frozen or not.
void particle_system_update(PartSystem s);

/// Makes particles of a type at a point. Counts as for `ParticleTraits::step_count`.
void particles_burst(PartSystem s, double x, double y, PartType type, double count);

/// One step of every system that is not frozen: particles move, age, make their children and die; then the
/// emitters stream.
void particles_step();

struct SystemAtDepth {
    double depth;
    PartSystem system;
};
/// Every live system, deepest first (the order to draw in); equal depths keep creation order. The list is
/// rebuilt by the next call.
const std::vector<SystemAtDepth>& particle_systems_by_depth();

/// Forgets every type, system and emitter. Old system and emitter handles go stale; old type handles may name
/// types made afterwards. For tests and a fresh start.
void particles_reset();

// ---- Emitters --------------------------------------------------------------------------------------------

enum class RegionShape : std::uint8_t { rectangle, ellipse, diamond, line };
/// Where in a region particles start: evenly, clustered toward the centre, or pushed toward the edge.
enum class RegionDistribution : std::uint8_t { linear, gaussian, inverse_gaussian };

/// A new emitter of a system with a point region at (0, 0).
PartEmitter particle_emitter_create(PartSystem s);
bool particle_emitter_exists(PartEmitter e);
/// Bounds in room pixels, in either order; a line runs from (left, top) to (right, bottom).
void particle_emitter_region(PartEmitter e, double left, double right, double top, double bottom, RegionShape shape,
                             RegionDistribution distribution);
void particle_emitter_burst(PartEmitter e, PartType type, double count);
/// Makes `count` particles every step its system updates, until cleared or destroyed.
void particle_emitter_stream(PartEmitter e, PartType type, double count);
/// Stops the stream; the region stays.
void particle_emitter_clear(PartEmitter e);
void particle_emitter_destroy(PartEmitter e);
void particle_emitters_destroy_all(PartSystem s);

// ---- Drawing ---------------------------------------------------------------------------------------------

/// What particles need of the renderer. Coordinates are room pixels; the implementation applies the view.
class ParticleCanvas {
public:
    virtual ~ParticleCanvas() = default;
    /// One pixel of a shape; the engine has already dithered it.
    virtual void put_pixel(int x, int y, Ink ink) = 0;
    /// A sprite frame at its origin, scaled, turned `angle` degrees counter-clockwise, flat-tinted when `ink` is
    /// not `clear`, with `alpha` below 1 as an ordered dither. Frames wrap.
    virtual void draw_sprite(Sprite sprite, int frame, double x, double y, double scale, double angle, Ink ink,
                             double alpha) = 0;
    /// The same frame, unscaled and unturned, at each of n places (xs[i] + ox, ys[i] + oy), in that order: the
    /// pixels of as many draw_sprite calls. Trails of thousands of particles come this way.
    virtual void draw_sprites(Sprite sprite, int frame, const float* xs, const float* ys, std::size_t n, double ox,
                              double oy, Ink ink, double alpha)
    {
        for (std::size_t i = 0; i < n; ++i)
            draw_sprite(sprite, frame, double(xs[i]) + ox, double(ys[i]) + oy, 1, 0, ink, alpha);
    }
    virtual int sprite_frames(Sprite sprite) { return 1; }
};

/// The canvas that `particles_draw(system)` uses; none set draws nothing.
void set_particle_canvas(ParticleCanvas* canvas);
/// Draws one system, oldest particles first. Hidden or stale systems draw nothing.
void particles_draw(PartSystem s);
void particles_draw(PartSystem s, ParticleCanvas& canvas);

} // namespace rt
