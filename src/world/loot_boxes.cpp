/*
 * Cycles a crate between rest and rattle, and on its destruction puts loot in its place and
 * removes the plank, which is an instance of its own.
 */
#include "world/loot_boxes.hpp"

#include "effects/particles/monster_types.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/gold_pickups.hpp"
#include "world/switches.hpp"
#include "world/terrain_blocks.hpp"

#include <cmath>

MK_CLASS(lootbox0, breakable_wood)
MK_CLASS(lootbox1, lootbox0)

void lootbox0::on_create()
{
    breakable_wood::on_create();
    hp = hp_max = 4;
    loot = rt::Class::of<bonus_score_01>();
    loot_silver = rt::Class::of<bonus_silver_1>();
    platform = world::lay<platform_unstable>(box().left, y, 2 * xscale, 1, world::walls_layer());
    image_speed = 0;
    timers[rattle] = 240;
}

void lootbox0::on_timer(int n)
{
    if (n == rattle) {
        image = 0;
        image_speed = 1;
        return;
    }
    breakable_wood::on_timer(n);
}

void lootbox0::on_animation_end()
{
    image_speed = 0;
    image = 0;
    timers[rattle] = 120 + rt::irandom(121);
}

void lootbox0::on_destroy()
{
    breakable_wood::on_destroy();
    const rt::Box b = box();
    const bool silver = spot_number > 0;
    rt::Instance* drop = (silver ? loot_silver : loot).create(x, b.bottom, rt::layer_or_create("Bonuses", 150));
    // Comes before the early return, so the plank goes even when no loot was created.
    platform.destroy();
    if (!drop) return;
    // Lines up the bottoms of the two boxes: with the crate's at 200 and the drop's at 206, lift
    // is 6 and the drop moves up by 6.
    const int lift = drop->box().bottom - b.bottom;
    drop->y -= lift;
    // The cast is unchecked, so loot_silver must name a class derived from bonus_silver_4.
    if (silver) static_cast<bonus_silver_4*>(drop)->spot_number = spot_number;
}

void lootbox1::on_create()
{
    lootbox0::on_create();
    my_particle = pt::plastic_piece;
}
