// What shuts an arena's ways in and out: a gate or drawbridge, an exit door, a shutter (a moving wall that drops
// into the passage) or a fence (a lightning field with its unstable wall). Their parents are fixed by what they
// are, so a barrier is a handle that holds the piece and answers `open()` and `close()` for each kind.
#pragma once
#include "runtime/instance.hpp"

struct gate_piece;
struct exit_door;
struct lightning_field;
struct wall_unstable;

class Barrier {
public:
    Barrier() = default;
    static Barrier gate(gate_piece* g);
    static Barrier door(exit_door* d);
    /// A moving wall that shuts by sinking `drop` px at `shut_speed` at most and opens by rising as far at
    /// `open_speed`.
    static Barrier shutter(rt::Instance* wall, double drop, double shut_speed = 0.5, double open_speed = 0.5);
    /// A raised fence: closing it is raising it, so `close()` leaves it be. `open()` takes its wall away and
    /// sends the field out unless it is already flickering out.
    static Barrier fence(lightning_field* field, wall_unstable* wall);

    void open() const;
    void close() const;
    /// Whether the handle holds a piece that still exists.
    explicit operator bool() const { return piece_.get() != nullptr; }

private:
    void set(bool open) const;

    enum class Kind { none, gate, door, shutter, fence };
    Kind kind_ = Kind::none;
    rt::Ref<> piece_, wall_;
    double drop_ = 0, shut_speed_ = 0, open_speed_ = 0;
};
