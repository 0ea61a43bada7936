/*
 * Gives gates, exit doors, shutters and fences one open and close, so that an arena need not know
 * which it holds. Each named constructor stores a piece together with its kind, and `set` uses
 * that kind to cast the piece back and act on it. An empty handle does nothing.
 */
#include "world/barrier.hpp"

#include "combat/terrain_classes.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/lightning_field.hpp"
#include "world/moving_pieces.hpp"

Barrier Barrier::gate(gate_piece* g)
{
    Barrier b;
    b.kind_ = Kind::gate, b.piece_ = g;
    return b;
}

Barrier Barrier::door(exit_door* d)
{
    Barrier b;
    b.kind_ = Kind::door, b.piece_ = d;
    return b;
}

Barrier Barrier::shutter(rt::Instance* wall, double drop, double shut_speed, double open_speed)
{
    Barrier b;
    b.kind_ = Kind::shutter, b.piece_ = wall;
    b.drop_ = drop, b.shut_speed_ = shut_speed, b.open_speed_ = open_speed;
    return b;
}

Barrier Barrier::fence(lightning_field* field, wall_unstable* wall)
{
    Barrier b;
    b.kind_ = Kind::fence, b.piece_ = field, b.wall_ = wall;
    return b;
}

void Barrier::open() const { set(true); }

void Barrier::close() const { set(false); }

void Barrier::set(bool open) const
{
    rt::Instance* p = piece_.get();
    switch (kind_) {
    case Kind::none: break;
    case Kind::gate:
        // The cast relies on the kind and the piece having been set together; a null piece is
        // skipped.
        if (auto* g = static_cast<gate_piece*>(p)) open ? g->open() : g->close();
        break;
    case Kind::door:
        if (auto* d = static_cast<exit_door*>(p)) open ? d->open() : d->close();
        break;
    case Kind::shutter:
        // The target is counted from where the wall stands now, so closing and opening must
        // alternate. With a drop of 64, closing at y 100 aims at 164 and opening there returns to
        // 100, but a second close would aim at 228.
        if (p) wall_moving_set(p, p->x, p->y + (open ? -drop_ : drop_), 0, open ? open_speed_ : shut_speed_);
        break;
    case Kind::fence:
        // Raised is shut. A field already told to go keeps its own time: telling it again would start its
        // flicker over.
        if (!open) break;
        if (p && !p->timers[lightning_field::shut_down].running() && !p->timers[lightning_field::gone].running())
            p->timers[lightning_field::shut_down] = 1;
        // The wall goes at once, without waiting for the field's shutdown.
        wall_.destroy();
        break;
    }
}
