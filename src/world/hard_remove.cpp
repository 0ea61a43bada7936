/*
 * Takes a breakable or a spawn marker through two collision handlers that share one removal, which
 * ends both the piece and this marker.
 */
#include "world/hard_remove.hpp"

#include "combat/breakable.hpp"
#include "combat/spawning.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(hard_remove, rt::Instance)

namespace {
}

hard_remove::hard_remove()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void hard_remove::setup(rt::ClassSetup& c)
{
    c.collides<&hard_remove::remove_breakable>();
    c.collides<&hard_remove::remove_marker>();
}

void hard_remove::remove_breakable(breakable& piece)
{
    if (done) return;
    piece.summoned = true; // its destruction pays no kill score
    remove(piece);
}

void hard_remove::remove_marker(monster_appear& piece)
{
    if (!done) remove(piece);
}

void hard_remove::remove(rt::Instance& piece)
{
    // Set before anything is destroyed, so later collisions in the same step change nothing.
    done = true;
    piece.destroy();
    destroy();
}
