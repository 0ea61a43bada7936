// Inside the particle engine: frozen traits, the structure-of-arrays pools and the tables of systems and
// emitters. Only the engine's own files include this.
#pragma once
#include "runtime/particles/particles.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace rt::particle_store {

/// Wiggles are one sine period over this many steps, each particle at its own phase.
constexpr int wiggle_period = 16;
extern const std::array<float, wiggle_period> wave;

/// Births beyond this many live particles in one system are dropped: a type that is its own child cannot
/// eat the machine.
constexpr std::size_t max_particles = 1u << 18;

/// The traits of a type as they stood when particles were born, with what the update derives from them.
/// Shared by every particle born while the type was unchanged; freed when the last of them dies.
struct Traits {
    ParticleTraits values;
    int type = -1;
    int live = 0;
    float speed_incr = 0, speed_wiggle = 0;
    float gx = 0, gy = 0;
    float turn_cos = 1, turn_sin = 0;
    std::array<float, wiggle_period> wiggle_cos{}, wiggle_sin{};
    float orient_incr = 0, size_incr = 0;
    bool slows = false, turns = false, falls = false, wiggles_speed = false, wiggles_dir = false;
    bool any_wiggle = false, changes_look = false;
    bool drifts = false; // only moves on in a straight line and ages: no change of speed, turn, look or children
    int frames = 1;      // sprite frames, looked up once per draw
    std::uint64_t frames_stamp = 0;
};

/// Particles of one system, one array per field.
struct Pool {
    std::vector<float> x, y, speed, hx, hy, angle, scale;
    std::vector<std::int32_t> age, life;
    std::vector<std::uint32_t> traits;
    std::vector<std::uint16_t> frame0; // the random start frame as a fraction of 65536
    std::vector<std::uint8_t> phase;
    std::size_t n = 0;

    /// Room for k more; returns the index of the first.
    std::size_t grow(std::size_t k);
    /// Appends all of `other` and empties it.
    void take(Pool& other);
};

struct TypeEntry {
    ParticleType record;
    int traits = -1;
    std::uint64_t checked = 0; // the update pass in which `traits` was last found current
};

struct System {
    std::uint32_t generation = 0;
    bool alive = false;
    double depth = 0;
    bool visible = true, frozen = false;
    double offset_x = 0, offset_y = 0;
    Pool pool;
    std::vector<std::uint32_t> emitters; // slots, in creation order
};

struct Emitter {
    std::uint32_t generation = 0;
    bool alive = false;
    std::uint32_t system = 0;
    double left = 0, right = 0, top = 0, bottom = 0;
    RegionShape shape = RegionShape::rectangle;
    RegionDistribution distribution = RegionDistribution::linear;
    PartType stream_type;
    double stream_count = 0;
};

struct Store {
    std::deque<TypeEntry> types;
    std::vector<std::unique_ptr<Traits>> traits;
    std::vector<std::uint32_t> free_traits;
    std::vector<std::unique_ptr<System>> systems;
    std::vector<Emitter> emitters;
    std::vector<std::uint32_t> free_emitters;
    std::uint32_t serial = 0;      // generations of systems and emitters, never reused
    std::uint64_t pass = 1;        // update passes; 0 means never checked
    bool updating = false;         // no game code runs while set, so types cannot change
    std::uint64_t draw_serial = 0; // draw calls
    Pool nursery;                  // children born during an update, joined after it
    std::vector<SystemAtDepth> by_depth;
    ParticleCanvas* canvas = nullptr;
};

Store& store();

/// A real in [0, 1) from the generator in use.
double random01();

System* find(PartSystem s);
Emitter* find(PartEmitter e);

/// The frozen traits a particle of this type takes if born now; -1 for an unknown type.
int current_traits(int type);
/// The number of particles a count stands for, drawing the chance of a negative one.
std::size_t count_of(double count);
/// One particle with these traits at a point, its ranges drawn from its type.
void birth(Pool& pool, std::uint32_t traits_index, float x, float y);
void release(std::uint32_t traits_index);

/// A start position in an emitter's region.
void region_point(const Emitter& e, double& x, double& y);

} // namespace rt::particle_store
