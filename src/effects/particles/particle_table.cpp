/*
 * Fills the runtime particle types from table rows, in two passes over the same span: define first
 * stores a created type in the handle of each row, then apply copies the row's fields through the
 * type's setters. Handles are globals reached through pointers in the rows, so a link between
 * types is resolved when apply runs, not when the table is written. forget empties those handles
 * again.
 */
#include "effects/particles/particle_table.hpp"

#include <stdexcept>
#include <string>

namespace fx {

void apply(const Row& row)
{
    // The first star yields the global handle, the second the type it holds, so the handle must be
    // filled before this line.
    rt::ParticleType& t = **row.type;
    // The six modes become three flags: cycle_rand gives animate and random without stretch,
    // anim_rand sets all three, still sets none.
    bool animate = row.frames == anim || row.frames == cycle || row.frames == anim_rand || row.frames == cycle_rand;
    bool stretch = row.frames == anim || row.frames == anim_rand;
    bool random = row.frames == rand || row.frames == anim_rand || row.frames == cycle_rand;
    t.set_sprite(row.sprite, animate, stretch, random);
    t.set_life(row.life.min, row.life.max);
    t.set_speed(row.speed.min, row.speed.max, row.speed.incr, row.speed.wiggle);
    // The change per step is fixed at 0 because Aim has no field for it.
    t.set_direction(row.dir.min, row.dir.max, 0, row.dir.wiggle);
    t.set_gravity(row.gravity.amount, row.gravity.dir);
    t.set_orientation(row.orient.min, row.orient.max, row.orient.incr, row.orient.wiggle, false);
    t.set_size(row.size.min, row.size.max, row.size.incr, row.size.wiggle);
    if (const Children& c = row.children; c.type) {
        // A child of a later family would be linked before it exists, and its particles would never appear.
        if (!*c.type) throw std::logic_error("a particle type links a child that is not made yet");
        if (c.at_death)
            t.set_death(c.count, *c.type);
        else
            t.set_step(c.count, *c.type);
    }
}

void define(std::span<const Row> rows)
{
    // Creation has its own pass because a row may link a type that stands further down; in a
    // single pass apply would find that child's handle empty and throw.
    for (const Row& row : rows) *row.type = rt::particle_type_create();
    for (const Row& row : rows) apply(row);
}

void forget(std::span<const Row> rows)
{
    for (const Row& row : rows) *row.type = {};
}

} // namespace fx
