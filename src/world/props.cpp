/*
 * Bone piles and wooden pieces share one course of damage: take_damage lowers hp, starts the flash
 * and passes the hit to touching pieces of the same family, and end_hit_flash later either clears
 * the flash or breaks the piece. The `hit` flag both lights the piece and keeps a hit from running
 * back through the group. Each piece owns a particle emitter, aimed anew at its box before a
 * burst, and a size scale that sets how much debris flies. The derived pieces add a hazard, a
 * solid wall or an early end to a door's opening.
 */
#include "world/props.hpp"

#include "combat/core_link.hpp"
#include "combat/gore.hpp"
#include "combat/player.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/random.hpp"
#include "world/door_pairs.hpp"
#include "world/terrain_blocks.hpp"

#include <cmath>

MK_CLASS(breakable_bone, breakable)
MK_CLASS(breakable_bone1_hazard, breakable_bone)
MK_CLASS(breakable_wood, breakable)
MK_CLASS(wood_wall, breakable_wood)
MK_CLASS(forest_wooden_cover1, breakable_wood)

namespace {

void shrunk_region(rt::PartEmitter& se, const rt::Box& b, rt::RegionShape shape)
{
    // Makes the emitter again if it is gone, as after a clearing of the particle system's
    // emitters; the caller's handle is updated through the reference.
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    // Drawn in by 4 px on each side: a box from 100 to 116 emits from 104 to 112.
    fx::Region inside = fx::rectangle(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4);
    inside.shape = shape;
    fx::aim(se, inside);
}

void draw_prop(const rt::Instance& self, bool flash)
{
    rt::draw_sprite(self.sprite, self.image, self.x, self.y,
                    {.xscale = self.xscale,
                     .yscale = self.yscale,
                     .angle = self.angle,
                     .alpha = self.alpha,
                     .palette = flash ? rt::PaletteRow{spr_lighten_palette_props, 1} : rt::PaletteRow{}});
}

/// Every other piece of the family touching `self` that is not flashing takes the same hit, once.
template <class Family> void pass_on(Family& self, double dmg, bool with_melee)
{
    // The caller must have set its own `hit` first: each neighbour's take_damage comes back here,
    // and without the flag two touching pieces would hit each other without end. This way a blow
    // spreads through a whole row of touching pieces.
    for (rt::Instance* i : rt::world().all_touching(self, rt::Class::of<Family>())) {
        auto& other = static_cast<Family&>(*i);
        if (other.hit) continue;
        other.damage = dmg;
        if (with_melee && self.melee_cd) {
            other.melee_cd = true;
            // The time left is copied too, so the neighbour's release falls due together with this
            // piece's.
            other.timers[breakable::melee_release] = static_cast<int>(self.timers[breakable::melee_release]);
        }
        other.take_damage();
    }
}

} // namespace

// Rounded up, so any box with an area gives at least 1: 16 by 16 gives 1, 32 by 24 gives 2.
int prop_scale(const rt::Box& b) { return static_cast<int>(std::ceil(std::abs(b.width() * b.height() / 384.0))); }

// ---- Bone piles

void breakable_bone::on_create()
{
    breakable::on_create();
    hp = hp_max = 6;
    summoned = true;
    in_background = true;
    bone_scale = prop_scale(box());
    se = rt::particle_emitter_create(g::se_system1);
}

void breakable_bone::burst(double big, double small)
{
    shrunk_region(se, box(), rt::RegionShape::rectangle);
    rt::particle_emitter_burst(se, pt::boneshard_big, big);
    rt::particle_emitter_burst(se, pt::boneshard_small, small);
}

void breakable_bone::take_damage()
{
    if (hp <= 0) return;
    // Whole points, and at least one: 3.7 counts as 3 and 0.2 as 1.
    damage = std::max(1.0, std::floor(damage));
    if (damage <= armor) {
        // Armour holds: sparks fly away from the hero, and nothing is passed on.
        const player* hero = the_hero();
        const bool left_of_hero = !hero || x <= hero->x;
        shrunk_region(se, box(), rt::RegionShape::ellipse);
        for (rt::PartType t : {pt::armor1, pt::armor3, pt::armor2}) {
            // The particle types are shared by all pieces, so the direction is set anew before
            // every burst.
            if (left_of_hero)
                t->set_direction(120, 180);
            else
                t->set_direction(0, 60);
        }
        rt::particle_emitter_burst(se, pt::armor1, 12);
        rt::particle_emitter_burst(se, pt::armor3, 12);
        rt::particle_emitter_burst(se, pt::armor2, 3);
        return;
    }
    const double dealt = damage;
    // Capped at what is left, so hp stops at exactly 0: with 6 hp and armor 1, a hit of 4 leaves 3
    // and a hit of 8 leaves 0.
    hp -= std::min(hp, damage - armor);
    hit = true;
    // A killed piece flashes for 1 step instead of 4. It is not destroyed here, so it still exists
    // while pass_on goes through its neighbours.
    timers[hit_flash] = hp <= 0 ? 1 : 4;
    burst(2 + bone_scale, 10 + 6 * bone_scale);
    pass_on<breakable_bone>(*this, dealt, true);
}

void breakable_bone::end_hit_flash()
{
    hit = false;
    damage = 0;
    if (hp > 0) return;
    // One gib for each point of bone_scale, thrown upward; a scale of 2 also bursts 11 big and 40
    // small shards.
    for (int i = 0; i < bone_scale; ++i) {
        auto* gib = rt::create<bone_gib>(x, y, layer());
        gib->h_move = rt::random_range(-2, 2);
        gib->v_move = -rt::random_range(0, 3);
    }
    burst(5 + 3 * bone_scale, 20 + 10 * bone_scale);
    rt::particle_emitter_destroy(se);
    destroy();
}

void breakable_bone::on_draw() { draw_prop(*this, hit); }

void breakable_bone::on_clean_up() { rt::particle_emitter_destroy(se); }

void breakable_bone1_hazard::on_create()
{
    breakable_bone::on_create();
    timers[lay_hazard] = 1;
}

void breakable_bone1_hazard::on_timer(int n)
{
    // The base handler runs first for every timer, so the flash and the other inherited timers
    // keep working.
    breakable_bone::on_timer(n);
    if (n != lay_hazard) return;
    // A mirrored piece lies on the other side of its origin, so the hazard shifts by 16 px: at
    // 200, 300 it is laid at 200, 284, or at 184, 300 when both scales are negative.
    const double hx = x - (xscale < 0 ? 16 : 0), hy = y - 16 + (yscale < 0 ? 16 : 0);
    hazard = rt::create<::hazard>(hx, hy, layer());
}

// ---- Wooden pieces

void breakable_wood::on_create()
{
    breakable::on_create();
    hp = hp_max = 6;
    summoned = true;
    in_background = true;
    wood_scale = prop_scale(box());
    my_particle = pt::wood_splinter;
    se = rt::particle_emitter_create(g::se_system1);
    shrunk_region(se, box(), rt::RegionShape::rectangle);
}

void breakable_wood::burst(double count)
{
    shrunk_region(se, box(), rt::RegionShape::rectangle);
    rt::particle_emitter_burst(se, my_particle, count);
}

// Same course as the bone piles, but without armour: every hit on a standing piece costs at least
// 1 hp, and the melee flag is not handed on.
void breakable_wood::take_damage()
{
    if (hp <= 0) return;
    damage = std::max(1.0, std::floor(damage));
    hp -= std::min(hp, damage);
    hit = true;
    timers[hit_flash] = hp <= 0 ? 1 : 4;
    burst(3 + 2 * wood_scale);
    pass_on<breakable_wood>(*this, damage, false);
}

void breakable_wood::end_hit_flash()
{
    hit = false;
    damage = 0;
    if (hp > 0) return;
    burst(5 * wood_scale);
    rt::particle_emitter_destroy(se);
    destroy();
}

void breakable_wood::on_draw() { draw_prop(*this, hit); }

void breakable_wood::on_clean_up() { rt::particle_emitter_destroy(se); }

void wood_wall::on_create()
{
    breakable_wood::on_create();
    summoned = true;
    const rt::Box b = box();
    const double sx = xscale < 0 ? -1 : 1, sy = yscale < 0 ? -1 : 1;
    // The wall is scaled from the box in units of 16 px and keeps the signs of the boards' own
    // scale: a box of 32 by 48 with negative xscale gives -2 and 3.
    wall = world::lay<wall_unstable>(x, y, sx * (b.width() / 16), sy * (b.height() / 16), layer());
}

// Breaking the boards ends the door's opening at once.
void forest_wooden_cover1::on_destroy()
{
    // Calls the door's handler for timer 0 directly instead of waiting for it; boards with no door
    // under them do nothing.
    if (rt::Instance* door = world::door_under(*this)) door->on_timer(0);
}
