#include "world/hard_remove.hpp"

#include "combat/breakable.hpp"
#include "combat/spawning.hpp"

MK_CLASS(hard_remove, rt::Instance)

namespace {
const rt::Sprite spr_trigger_box{"spr_trigger_box"};
}

hard_remove::hard_remove()
{
    sprite = spr_trigger_box;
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
    done = true;
    piece.destroy();
    destroy();
}
