/*
 * Gives the practice targets their reactions on top of the breakable and monster bases. A dummy's
 * hit runs from take_damage through dummy_hit into the base class and starts a wobble; when the
 * hit flash ends, end_hit_flash breaks a dummy with no hp left, and timers then sink and destroy
 * it. The derived dummies vary sprites and hp, and the armoured one also cuts the damage. The meat
 * refills its hp instead of breaking.
 */
#include "hub/training_targets.hpp"

#include "combat/hero_link.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/particles/particle_type.hpp"

#include <cmath>

MK_CLASS(tutorial_dummy, breakable_wood)
MK_CLASS(tutorial_dummy2, tutorial_dummy)
MK_CLASS(tutorial_dummy3, tutorial_dummy)
MK_CLASS(tutorial_dummy_armored, tutorial_dummy)
MK_CLASS(tutorial_imp, monster)
MK_CLASS(tutorial_meat, monster)
MK_CLASS(tutorial_target, breakable)

namespace {
// A large depth draws further back; a broken dummy takes it before it starts to sink.
constexpr int behind_the_scene = 600;
constexpr int wobble_time = 40;
} // namespace

// ---- Dummies

tutorial_dummy::tutorial_dummy()
{
    sprite = spr_tutorial_dummy;
    image_speed = 0;
}

void tutorial_dummy::on_create()
{
    breakable_wood::on_create();
    hp = hp_max = 2;
    summoned = false;
    in_background = false;
    image_speed = 0;
}

void tutorial_dummy::on_step()
{
    // Whole-number division: at 10 frames per image, counts 10 to 19 show picture 1 and 20 to 29
    // picture 2. Speed 2 therefore changes the picture every 5 steps, speed 1 every 10.
    image = wobble_frame / frames_per_image;
    wobble_frame += wobble_speed;
}

void tutorial_dummy::wobble(int speed)
{
    wobble_speed = speed;
    timers[wobble_slow] = wobble_time;
    const rt::Instance* hero = combat::hero();
    const double hx = hero ? hero->x : x;
    // The facing factor keeps the rocking direction right for a mirrored dummy. With the dummy at
    // 200 and the hero at 150, an unmirrored one gets 50 and starts at frame 10, a mirrored one
    // gets -50 and starts at 30. Without a hero the side is 0, which also starts at 30.
    const double side = (xscale < 0 ? -1 : 1) * (x - hx);
    wobble_frame = side > 0 ? 10 : 30;
}

void tutorial_dummy::dummy_hit()
{
    breakable_wood::take_damage();
    // Tested after the base hit, so it looks at the hp left: the sprite changes at 1 of 2, 1 of 3
    // or 2 of 4.
    if (hp <= hp_max / 2) sprite = damaged_sprite;
    wobble(2);
}

void tutorial_dummy::take_damage()
{
    if (hp <= 0) return;
    dummy_hit();
}

void tutorial_dummy::on_timer(int n)
{
    switch (n) {
    case wobble_slow:
        // The wobble stops only on a picture number divisible by 4, so it ends in the rest pose.
        // From frame 10 it runs about 40 steps at speed 2 (to 90) and 40 at speed 1 (to 130,
        // picture 13); checks 10 steps apart then pass 14 and 15 and stop at 16.
        if (wobble_speed > 1) {
            --wobble_speed;
            timers[wobble_slow] = wobble_time;
        } else if ((wobble_frame / frames_per_image) % 4 == 0) {
            wobble_speed = 0;
            wobble_frame = 0;
        } else {
            timers[wobble_slow] = 10;
        }
        break;
    case sink:
        y += 1;
        timers[sink] = down_speed;
        break;
    case gone:
        rt::particle_emitter_destroy(se);
        destroy();
        break;
    default: breakable_wood::on_timer(n);
    }
}

// Does not call the base version, so it has to clear the hit state itself before deciding whether
// the dummy breaks.
void tutorial_dummy::end_hit_flash()
{
    hit = false;
    damage = 0;
    if (hp > 0) return;
    my_particle = pt::wood_splinter;
    burst(8 * wood_scale);
    sprite = broken_sprite;
    wobble_speed = 0;
    wobble_frame = 0;
    set_depth(behind_the_scene);
    summoned = true;
    timers[sink] = down_speed;
    // Eight sinking periods, about 8 px: 80 steps at the default down_speed of 10, 32 at the
    // range's 4.
    timers[gone] = 8 * down_speed;
}

tutorial_dummy2::tutorial_dummy2()
{
    sprite = spr_tutorial_dummy2;
    damaged_sprite = spr_tutorial_dummy2_w;
    broken_sprite = spr_tutorial_dummy2_dead;
}

void tutorial_dummy2::on_create()
{
    tutorial_dummy::on_create();
    // Set after the parent's on_create, which would otherwise put the hp back to 2.
    hp = hp_max = 3;
    my_particle = pt::plastic_piece;
}

tutorial_dummy3::tutorial_dummy3()
{
    sprite = spr_tutorial_dummy3;
    damaged_sprite = spr_tutorial_dummy3_w;
    broken_sprite = spr_tutorial_dummy3_dead;
}

void tutorial_dummy3::on_create()
{
    tutorial_dummy::on_create();
    hp = hp_max = 4;
    my_particle = pt::ice_piece;
}

tutorial_dummy_armored::tutorial_dummy_armored()
{
    sprite = spr_tutorial_dummy_armored;
    damaged_sprite = spr_tutorial_dummy_a_w;
    broken_sprite = spr_tutorial_dummy_dead;
}

void tutorial_dummy_armored::on_create()
{
    tutorial_dummy::on_create();
    hp = hp_max = 2;
    armor = 1;
}

void tutorial_dummy_armored::take_damage()
{
    // Rounded up after losing a point: 1 becomes 0 and only rocks the dummy, 1.5 and 2 both become
    // 1. The result is stored back so that the base hit works with the reduced damage.
    damage = std::ceil(damage - 1);
    if (hp > 0) {
        if (damage > 0)
            dummy_hit();
        else
            wobble(1);
    }
    const rt::Instance* hero = combat::hero();
    const bool hero_left = !hero || hero->x < x;
    // Two fans 120 degrees wide, centred on 360 and 180, so the sparks fly opposite ways depending
    // on the hero's side.
    const double lo = hero_left ? 300 : 120, hi = hero_left ? 420 : 240;
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    const rt::Box b = box();
    fx::aim(se, fx::rectangle(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4));
    for (auto [type, count] : {std::pair{pt::armor1, 12}, std::pair{pt::armor3, 12}, std::pair{pt::armor2, 3}}) {
        // The direction is kept in the particle type, not in the burst, so it is set before each
        // one.
        type->set_direction(lo, hi);
        rt::particle_emitter_burst(se, type, count);
    }
}

// ---- The imp: a still target behind ten points of armour.

tutorial_imp::tutorial_imp()
{
    sprite = spr_tutorial_imp;
    image_speed = 0;
}

void tutorial_imp::on_create()
{
    monster::on_create();
    hp = hp_max = 4;
    armor = 10;
    image_speed = 0;
    timers[next_image] = 30;
}

void tutorial_imp::on_timer(int n)
{
    monster::on_timer(n);
    if (n == next_image) {
        // The lower bound of 1 keeps fmod from dividing by zero when there are no frames.
        image = std::fmod(image + 1, std::max(1, frame_count()));
        timers[next_image] = 30;
    }
}

// ---- The meat

tutorial_meat::tutorial_meat()
{
    sprite = spr_tutorial_meat;
    image_speed = 0;
}

void tutorial_meat::on_create()
{
    monster::on_create();
    hp = hp_max = full;
    // Measured from where the meat is created; on_step lowers it 1 px a step, so it hangs in place
    // after 38 steps.
    destination_y = y + drop;
    image_speed = 0;
    timers[next_image] = 30;
}

void tutorial_meat::on_step()
{
    if (y < destination_y) y += 1;
    hp = hp_min = full;
    monster::on_step();
}

void tutorial_meat::on_timer(int n)
{
    monster::on_timer(n);
    if (n == next_image) {
        image = std::fmod(image + 1, std::max(1, frame_count()));
        timers[next_image] = 45;
    }
}

// A hit heavier than the meat's hp would leave it at 0 until the next step's reset, and the flash's end would
// then kill it: the hit is paid in full, and the meat is whole again at once.
void tutorial_meat::take_damage()
{
    monster::take_damage();
    if (hp <= 0) {
        hp = hp_min = full;
        if (hit) timers[hit_flash] = 4;
    }
}

// ---- The one-hit target

tutorial_target::tutorial_target() { sprite = spr_tutorial_target; }

void tutorial_target::on_create()
{
    breakable::on_create();
    hp = hp_max = 1;
    summoned = false;
}

void tutorial_target::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .palette = hit ? rt::PaletteRow{spr_lighten_palette, 1} : rt::PaletteRow{}});
}
