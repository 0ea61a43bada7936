/*
 * Gives the ice gate a lock that takes several hits, and lets a ladder down by a lever. The lever
 * only sets the ladder's timer. From then on the ladder lowers itself a little each step, taking
 * its rung platforms and a hero standing on it along by the same distance.
 */
#include "content/town/levels/street1_props.hpp"

#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"
#include "world/terrain_blocks.hpp"

MK_CLASS(street1_gate_ice, gate_lock1)
MK_CLASS(street1_ladder, rt::Instance)
MK_CLASS(street1_lever_ladder, lever_active)

// ---- the ice gate

void street1_gate_ice::on_create()
{
    gate_lock1::on_create();
    hp = hp_max = 1;
    my_side = -1;
    toughness = 4;
}

// With my_side -1, an unflipped gate accepts a hero to its right and a flipped one a hero to its
// left. Exactly level with it, or without a hero, the answer is no.
bool street1_gate_ice::hero_on_open_side() const
{
    const player* hero = the_hero();
    return hero && my_side * xscale * (x - hero->x) > 0;
}

void street1_gate_ice::take_damage()
{
    if (!hero_on_open_side()) return;
    // From 4, three hits are swallowed with only a flash and the fourth reaches the base class.
    if (--toughness > 0) {
        constexpr int flash = 4;
        hit = true;
        damage = 0;
        timers[hit_flash] = flash;
        return;
    }
    gate_lock1::take_damage();
}

void street1_gate_ice::on_destroy()
{
    rt::particles_burst(g::se_system1, x, y, pt::ice_piece, 12);
    gate_lock1::on_destroy();
}

// ---- the ladder

void street1_ladder::on_create()
{
    image_speed = 0;
    const rt::SpriteData* d = rt::sprite_data(sprite);
    const double height = d ? d->box_bottom - d->box_top : 16; // the rails' height, not the outline's
    move_dest = y + height - 16;
    // A height of 64 gives four rungs, at y, y + 16, y + 32 and y + 48; a remainder under 16 px
    // gets none.
    for (int k = 0; k < static_cast<int>(height) / 16; ++k) {
        auto* rung = world::lay<platform_unstable>(x, y + 16 * k, 2, 1, rt::find_layer("Walls"));
        rung->mobile = true;
        rungs.emplace_back(rung);
    }
}

void street1_ladder::on_timer(int n)
{
    if (n != lower) return;
    if (!moving_sound) moving_sound = rt::play_sound(snd_moving_wall2, {.priority = 30, .loop = true});
    if (player* hero = the_hero()) {
        const rt::Box b = box(), h = hero->box();
        const bool standing_on = hero->grounded != player::in_air && h.left >= b.left && h.right <= b.right &&
                                 rt::collision_rectangle<street1_ladder>(h.left, h.top, h.right - 1, h.bottom) == this;
        if (standing_on) {
            // Both y and real_y move, or the hero's two positions would drift apart.
            hero->y += move_speed;
            hero->real_y += move_speed;
        }
    }
    y += move_speed;
    for (auto& r : rungs)
        if (platform_unstable* rung = r.get()) rung->y += move_speed;
    if (!lowered())
        timers[lower] = 1;
    else
        rt::stop(moving_sound);
}

// Ends the looping sound if the ladder goes while still moving.
void street1_ladder::on_clean_up() { rt::stop(moving_sound); }

// ---- the lever

void street1_lever_ladder::on_destroy()
{
    lever_active::on_destroy();
    if (auto* ladder = rt::first<street1_ladder>()) ladder->timers[street1_ladder::lower] = let_down_after;
}
