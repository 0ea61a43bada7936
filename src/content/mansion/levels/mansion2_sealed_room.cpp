/*
 * Shuts the hero in with a ghost wall, waits for the screen to empty, opens the far door and takes
 * the wall down once a player_exit exists. Touching the trigger starts the chain through the seal
 * timer, and each wave books the next. The wall's sprite is only its look: a separate block makes
 * it solid and goes when it goes.
 */
#include "content/mansion/levels/mansion2_sealed_room.hpp"

#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/levels/mansion2.hpp"
#include "content/mansion/monsters/specimen.hpp"
#include "core/globals.hpp"
#include "world/exit_door.hpp"
#include "world/player_exit.hpp"
#include "world/terrain_blocks.hpp"

MK_CLASS(mansion2_sealed_room, level_event)
MK_CLASS(mansion_ghost_wall1, rt::Instance)

namespace {
const rt::Sprite spr_mansion_ghost_wall{"spr_mansion_ghost_wall"};
constexpr double ghost_wall_depth = 150;
} // namespace

mansion_ghost_wall1::mansion_ghost_wall1() { sprite = spr_mansion_ghost_wall; }

void mansion_ghost_wall1::on_create()
{
    const rt::Box b = box();
    // The block is measured in 16 px tiles: a box of 32 by 96 gives 2 by 6.
    block = world::lay<wall_unstable>(b.left, b.top, b.width() / 16, b.height() / 16, layer());
}

void mansion_ghost_wall1::on_destroy()
{
    if (rt::Instance* b = block.get()) b->destroy();
}

void mansion2_sealed_room::on_touch(player&)
{
    // Once the wall stands, walking through the trigger again raises no second wall.
    if (!ghost_wall.get()) timers[seal] = 2;
}

void mansion2_sealed_room::on_wave(int n)
{
    const player* h = the_hero();
    switch (Wave(n)) {
    case seal:
        // The view must already be past x - 32, the left limit set below, so that limit cuts
        // nothing off the screen.
        if (!wait_until(h && h->x > x && rt::view().x > x - 32, 5)) return;
        // A touch can arm seal again before the wall exists; this keeps a late run from raising a
        // second.
        if (ghost_wall.get()) return;
        if (auto* w = rt::create<mansion_ghost_wall1>(x - 48, y - 16, layer())) {
            w->set_depth(ghost_wall_depth);
            ghost_wall = w;
        }
        g::view_l = x - 32;
        glide();
        then(cleared, 240);
        break;
    case cleared:
        // Monsters still appearing count too, or the door could open before they arrive.
        if (!wait_until(none_on_screen<monster>() && none_on_screen<monster_appear>())) return;
        then(unseal, 120);
        break;
    case unseal:
        mansion::open_door("mansion2_door5");
        then(gone, 5);
        break;
    case gone:
        // The wall stands until the hero has gone through a door.
        if (!wait_until(rt::exists<player_exit>(), 2)) return;
        if (mansion_ghost_wall1* w = ghost_wall.get()) w->destroy();
        finish();
        break;
    }
}
