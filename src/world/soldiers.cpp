/*
 * Steps two shooting soldiers and a radio operator through hand-timed animations. For the shooters
 * `frame` counts steps and the image is derived from it, so setting `frame` is how they jump
 * between idling and action. Both look for monsters through in_line and share the tracer and
 * muzzle flash. The gunner leaves the harm to a hitbox, while the sniper strikes his target
 * directly.
 */
#include "world/soldiers.hpp"

#include "combat/hitboxes.hpp"
#include "combat/melee_confirm.hpp"
#include "combat/monster.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/particles/particle_type.hpp"
#include "runtime/random.hpp"

#include <algorithm>

MK_CLASS(soldier_tracer, rt::Instance)
MK_CLASS(order_soldier, rt::Instance)
MK_CLASS(order_soldier_minigun, order_soldier)
MK_CLASS(order_soldier_sniper, order_soldier)
MK_CLASS(order_soldier_radio, rt::Instance)

namespace {
constexpr rt::Colour tracer_yellow = rt::palette_colours[rt::ega::yellow];
}

void soldier_tracer::on_draw() { rt::draw_line(x, y, x2, y2, rt::nearest_ink(tracer_yellow), width); }

monster* order_soldier::in_line(double reach) const
{
    return rt::collision_rectangle<monster>(x, y - 12, x + facing() * reach, y + 12);
}

void order_soldier::tracer(double from_x, double to_x, double to_y, double width) const
{
    auto* t = rt::create_at_depth<soldier_tracer>(from_x, y, depth() - 1);
    t->x2 = to_x, t->y2 = to_y, t->width = width;
}

void order_soldier::muzzle_flash(double mx, double my, int sparks) const
{
    // Gives 344 to 374 degrees facing right and 165 to 195 facing left. The particle type is
    // shared, so the direction is set before each burst.
    const double ahead = facing() > 0 ? 359 : 180;
    pt::face_flame->set_direction(ahead - 15, ahead + 15);
    rt::particles_burst(g::se_system2, mx, my, pt::face_flame, sparks);
}

void order_soldier_minigun::on_step()
{
    frame += 1;
    const double reach = attack_range * 16.0;
    if (idle) {
        image = rt::div(frame, idle_speed);
        // With idle_speed 60 he looks for a target only once every 120 steps.
        if (image < 2) return;
        if (in_line(reach)) {
            idle = false;
            attack_cycles = attack_cycles_max;
            image = 2;
            // Starts the count at the first action frame: 4 steps, which divided by attack_speed 2
            // is image 2.
            frame = 2 * attack_speed;
        } else {
            image = 0;
            frame = 0;
        }
        return;
    }
    image = rt::div(frame, attack_speed);
    // Tested on the step count, not the image, which would hold for 2 steps and fire twice. Each
    // loop restarts at 4 and so passes 8 once.
    if (frame == 4 * attack_speed) burst();
    if (image <= frame_count() - 1) return;
    // One loop of fire done: a monster in the band keeps it going, six empty loops in a row end it.
    attack_cycles = in_line(reach) ? attack_cycles_max : attack_cycles - 1;
    if (attack_cycles <= 0) {
        idle = true;
        frame = 0;
        image = 0;
    } else {
        frame = 2 * attack_speed;
        image = 2;
    }
}

void order_soldier_minigun::burst()
{
    const double reach = attack_range * 16.0, far_x = x + facing() * reach, far_y = y + rt::irandom_range(-4, 4);
    tracer(x, far_x, far_y, 1);
    rt::play_sound_at(snd_soldier_minigun, x, y, {120, 400});
    muzzle_flash(x, y, 20);
    rt::particles_burst(g::se_system2, far_x, far_y, pt::imp_se2, 8);
    auto* box = rt::create<charged_hitbox>(x, y - 12, layer());
    // The sign of the scale turns the hitbox to the side he faces.
    box->xscale = attack_range * facing();
    box->yscale = 1.5;
}

void order_soldier_sniper::on_step()
{
    frame += 1;
    if (idle) {
        image = rt::div(frame, idle_speed);
        if (image < 2) return;
        // He holds this frame while aiming. `frame` is not reset, so the line is checked on every
        // step from 80 on.
        image = 1;
        monster* target = in_line(600);
        if (target && !target->hit) {
            monster_target = target;
            // The count needs 15 sightings in a row: with the first at step 80, the shot falls at
            // step 94. A step without a target, or with one whose `hit` is set, starts the idle
            // over.
            if (++shot_delay >= shot_delay_max) shoot(*target);
        } else {
            shot_delay = 0;
            image = 0;
            frame = 0;
        }
        return;
    }
    image = rt::div(frame, attack_speed);
    if (image > frame_count() - 1) {
        idle = true;
        frame = 0;
        image = 0;
        monster_target.reset();
    }
}

void order_soldier_sniper::shoot(monster& target)
{
    idle = false;
    image = 2;
    frame = 2 * attack_speed;
    const double mx = x + facing() * 48;
    tracer(mx, target.x, target.y, 2);
    order_soldier::muzzle_flash(mx, y, 30);
    rt::particles_burst(g::se_system2, target.x, target.y, pt::imp_se2, 16);
    rt::play_sound_at(snd_beast_attack_confirm, x, y, {200, 800});
    // The damage must be in place before the event that deals it is run.
    target.damage = 90;
    target.on_user(breakable::take_damage_op);
    shot_delay = 0;
}

void order_soldier_radio::on_step()
{
    // Idling takes about 60 steps for its two frames, so the first spell of 7 loops lasts about
    // 420 steps. Later spells draw their length at random.
    image += idle ? speed : 5 * speed;
    if (idle && image >= 2) {
        image = 0;
        if (--idle_cycles <= 0) {
            idle = false;
            idle_cycles = rt::irandom_range(1, 8);
        }
    } else if (!idle && image >= frame_count()) {
        image = 0;
        if (--write_cycles <= 0) {
            idle = true;
            write_cycles = rt::irandom_range(1, 4);
        }
    }
}
