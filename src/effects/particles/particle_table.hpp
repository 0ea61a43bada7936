// Particle types as rows of a table. Each family of the game's particle types is one table, written with the
// values exactly as set; a builder makes every type of its table and then sets each one's fields, so that a
// child named by a row of the same table already exists when its parent links it.
#pragma once
#include "runtime/particles/particle_type.hpp"

#include <span>

namespace fx {

/// How a particle shows its sprite's frames: still at the first frame, `anim` (spread over its life),
/// `cycle` (one frame a step, looping), and each with a random first frame.
enum Frames : std::uint8_t { still, anim, cycle, rand, anim_rand, cycle_rand };

/// Life in steps, both ends included; one number when both are equal.
struct Life {
    int min = 100, max = 100;
    constexpr Life() = default;
    constexpr Life(int steps) : min(steps), max(steps) {}
    constexpr Life(int shortest, int longest) : min(shortest), max(longest) {}
};

/// Start speed in px per step, its change every step and the amplitude of its wiggle.
struct Speed {
    double min = 0, max = 0, incr = 0, wiggle = 0;
    constexpr Speed() = default;
    constexpr Speed(double v) : min(v), max(v) {}
    constexpr Speed(double slowest, double fastest, double change = 0, double wiggle_ = 0)
        : min(slowest), max(fastest), incr(change), wiggle(wiggle_)
    {
    }
};

/// Start direction in degrees (0 right, 90 up), and the amplitude of its wiggle.
struct Aim {
    double min = 0, max = 0, wiggle = 0;
    constexpr Aim() = default;
    constexpr Aim(double d) : min(d), max(d) {}
    constexpr Aim(double from, double to, double wiggle_ = 0) : min(from), max(to), wiggle(wiggle_) {}
};

struct Pull {
    double amount = 0, dir = 270;
};
constexpr Pull down(double amount) { return {amount, 270}; }
constexpr Pull up(double amount) { return {amount, 90}; }

/// Particles of another type made where a particle stands, every step of its life or once at its death.
struct Children {
    double count = 0;
    rt::PartType* type = nullptr;
    bool at_death = false;
};
constexpr Children step(double count, rt::PartType& type) { return {count, &type, false}; }
constexpr Children death(double count, rt::PartType& type) { return {count, &type, true}; }

/// Drawing angle and scale, for the two glass showers that tumble.
struct Turn {
    double min = 0, max = 0, incr = 0, wiggle = 0;
};
struct Scale {
    double min = 1, max = 1, incr = 0, wiggle = 0;
};

/// A row's type: the global that holds its handle, and its name. `MK_PART(blood1)` names `pt::blood1`.
struct Type {
    rt::PartType* handle;
    const char* name;
    rt::PartType& operator*() const { return *handle; }
};
#define MK_PART(name_)                                                                                                 \
    ::fx::Type { &::pt::name_, #name_ }

struct Row {
    Type type;
    rt::Sprite sprite;
    Frames frames = still;
    Life life;
    Speed speed;
    Aim dir;
    Pull gravity;
    Children children;
    Turn orient;
    Scale size;
};

/// Makes the type of every row, then sets every row's fields, top to bottom. A child must be made already,
/// by this table or an earlier builder: its handle is emptied before the builders run (`forget`).
void define(std::span<const Row> rows);
/// Empties the handle of every row.
void forget(std::span<const Row> rows);

/// Sets one type to the values of its row (also what a test compares a built type against).
void apply(const Row& row);

} // namespace fx
