// Particle types: shared records that game code builds once and may change at any time. A particle copies what
// it needs from its type when it is born, so a later change (a re-aim, a new sprite) shows only on particles
// made after it.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"

#include <array>
#include <cstdint>

namespace rt {

struct ParticleType;

/// A particle type as a value that fields and globals hold. Types are never destroyed; an empty or unknown
/// handle reads and writes a scratch record, so using it has no effect.
class PartType {
public:
    constexpr PartType() = default;
    static constexpr PartType from_id(int id)
    {
        PartType t;
        t.id_ = id;
        return t;
    }
    constexpr int id() const { return id_; }
    explicit operator bool() const;
    ParticleType* operator->() const;
    ParticleType& operator*() const { return *operator->(); }
    friend constexpr bool operator==(PartType a, PartType b) { return a.id_ == b.id_; }

private:
    std::int32_t id_ = -1;
};

/// Built-in shapes, drawn when a type has no sprite. Sizes at scale 1: a pixel is 1 px, the others 5 px across.
enum class ParticleShape : std::uint8_t { pixel, square, disk, ring, line, plus };

/// What a particle keeps from its type for its whole life. A particle born after any of these changed keeps
/// the new values; one born before keeps the old.
struct ParticleTraits {
    Sprite sprite;                              ///< drawn when set; otherwise `shape`
    ParticleShape shape = ParticleShape::pixel; ///<
    bool animate = false;                       ///< the frames play
    bool stretch = false;                       ///< with `animate`: first frame at birth, last at death
    bool random_frame = false;                  ///< each particle starts at a random frame

    double speed_incr = 0;   ///< px per step, per step; the speed stops at 0, it never reverses
    double speed_wiggle = 0; ///< px per step, amplitude of an oscillation added to the speed
    double dir_incr = 0;     ///< degrees per step, counter-clockwise
    double dir_wiggle = 0;   ///< degrees, amplitude of an oscillation added to the direction
    double gravity_amount = 0;
    double gravity_dir = 270; ///< degrees: 0 right, 90 up, 270 down
    double orient_incr = 0;
    double orient_wiggle = 0;
    bool orient_relative = false; ///< the drawing angle adds the direction of motion
    double size_incr = 0;
    double size_wiggle = 0;

    /// Colours over life: one, two or three inks spread evenly from birth to death. `clear` in the first
    /// means none set: a sprite keeps its own colours, a shape is white.
    std::array<Ink, 3> inks = {clear, clear, clear};
    std::uint8_t ink_count = 1;
    /// Opacity over life, in the same way; drawn as an ordered dither.
    std::array<float, 3> alphas = {1, 1, 1};
    std::uint8_t alpha_count = 1;

    /// Particles of `step_type` made where a particle stands on every step of its life, and of
    /// `death_type` when it dies. A count with a fraction is cut toward zero; -k makes one with a chance of 1 in k.
    double step_count = 0;
    PartType step_type;
    double death_count = 0;
    PartType death_type;

    bool operator==(const ParticleTraits&) const = default;
};

/// A particle type record: the ranges that each birth draws from, and the traits a particle keeps.
/// Every range may be given high to low; directions and angles are in degrees and may run past 360 or below 0.
struct ParticleType : ParticleTraits {
    int life_min = 100, life_max = 100; ///< steps, both included
    double speed_min = 0, speed_max = 0;
    double dir_min = 0, dir_max = 0;
    double orient_min = 0, orient_max = 0;
    double size_min = 1, size_max = 1;

    ParticleType& set_sprite(Sprite s, bool animate_, bool stretch_, bool random_frame_)
    {
        sprite = s, animate = animate_, stretch = stretch_, random_frame = random_frame_;
        return *this;
    }
    /// Draws a built-in shape instead of a sprite.
    ParticleType& set_shape(ParticleShape s)
    {
        sprite = Sprite{}, shape = s;
        return *this;
    }
    ParticleType& set_life(int min, int max)
    {
        life_min = min, life_max = max;
        return *this;
    }
    ParticleType& set_speed(double min, double max, double incr = 0, double wiggle = 0)
    {
        speed_min = min, speed_max = max, speed_incr = incr, speed_wiggle = wiggle;
        return *this;
    }
    ParticleType& set_direction(double min, double max, double incr = 0, double wiggle = 0)
    {
        dir_min = min, dir_max = max, dir_incr = incr, dir_wiggle = wiggle;
        return *this;
    }
    ParticleType& set_gravity(double amount, double dir)
    {
        gravity_amount = amount, gravity_dir = dir;
        return *this;
    }
    ParticleType& set_orientation(double min, double max, double incr = 0, double wiggle = 0, bool relative = false)
    {
        orient_min = min, orient_max = max, orient_incr = incr, orient_wiggle = wiggle, orient_relative = relative;
        return *this;
    }
    ParticleType& set_size(double min, double max, double incr = 0, double wiggle = 0)
    {
        size_min = min, size_max = max, size_incr = incr, size_wiggle = wiggle;
        return *this;
    }
    /// Colours are mapped to the nearest of the 16 inks.
    ParticleType& set_colour(Colour c1) { return set_inks({nearest_ink(c1), clear, clear}, 1); }
    ParticleType& set_colour(Colour c1, Colour c2) { return set_inks({nearest_ink(c1), nearest_ink(c2), clear}, 2); }
    ParticleType& set_colour(Colour c1, Colour c2, Colour c3)
    {
        return set_inks({nearest_ink(c1), nearest_ink(c2), nearest_ink(c3)}, 3);
    }
    ParticleType& set_inks(std::array<Ink, 3> i, int count)
    {
        inks = i, ink_count = static_cast<std::uint8_t>(count < 1 ? 1 : count > 3 ? 3 : count);
        return *this;
    }
    ParticleType& set_alpha(double a1) { return set_alphas({float(a1), 1, 1}, 1); }
    ParticleType& set_alpha(double a1, double a2) { return set_alphas({float(a1), float(a2), 1}, 2); }
    ParticleType& set_alpha(double a1, double a2, double a3)
    {
        return set_alphas({float(a1), float(a2), float(a3)}, 3);
    }
    ParticleType& set_alphas(std::array<float, 3> a, int count)
    {
        alphas = a, alpha_count = static_cast<std::uint8_t>(count < 1 ? 1 : count > 3 ? 3 : count);
        return *this;
    }
    ParticleType& set_step(double count, PartType type)
    {
        step_count = count, step_type = type;
        return *this;
    }
    ParticleType& set_death(double count, PartType type)
    {
        death_count = count, death_type = type;
        return *this;
    }
};

/// A new type with every field unset.
PartType particle_type_create();
int particle_type_count();

} // namespace rt
