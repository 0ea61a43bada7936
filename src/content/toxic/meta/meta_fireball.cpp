// The fire tendrils' fireball, its burning trail and the patch it leaves on a wall.
#include "combat/terrain_classes.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/circle_wave.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/gfx/sprite_size.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

// A ball charges in place, then flies a curve, dropping a trail piece behind it at each step.
// hit_wall runs in both phases and swaps the ball for a patch on the wall. The patch plays two
// animations in turn, then spreads a row of the same trail pieces away from the wall; of the three
// classes, only the trail hurts the hero. Whoever creates a piece sets its speed, angles or scale
// after rt::create returns. All three stand still while g::monster_pause is set.
MK_CLASS(meta_fireball, rt::Instance)
MK_CLASS(meta_fireball_trail, rt::Instance)
MK_CLASS(meta_fireball_wall, rt::Instance)

namespace {
const rt::Sound snd_caco_attack_2{"snd_caco_attack_2"}, snd_big_impact1{"snd_big_impact1"};
constexpr double trail_depth = 90;
constexpr double trail_drift = 0.1;
constexpr double out_of_room = 64; // a ball this far past the room's edge is gone
} // namespace

// ---- The ball

meta_fireball::meta_fireball()
{
    sprite = spr_meta_fireball;
    image_speed = 0;
}

void meta_fireball::on_create()
{
    // The exact position is kept beside x and y, which hold whole pixels; slow or slanted moves
    // would lose their fractions there.
    float_x = x;
    float_y = y;
    se = rt::particle_emitter_create(g::se_system1);
}

void meta_fireball::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (state == charging) {
        image = frame / idle_speed;
        if (image >= frame_count()) {
            frame = 0;
            image = frame_count() - 2;
            state = going;
            create_circle_wave(x, y, 2, 12, 4, 16);
            create_circle_wave(x, y, 5, 12, 2, 24);
            current_angle = start_angle;
            rt::play_sound_at(snd_caco_attack_2, x, y, {120, 450, 1}, {.priority = 25});
        }
    } else {
        // The charge has played the whole sprite once; flight swaps between its last two frames, 6
        // and 7 of a sprite with 8.
        image = frame_count() - 2 + (frame / go_frames) % 2;
        fly();
    }
    if (hit_wall()) return;
    // A ball that has flown out of the room burns nothing more.
    const double w = rt::world().room_width(), h = rt::world().room_height();
    if (x < -out_of_room || x > w + out_of_room || y < -out_of_room || y > h + out_of_room) destroy();
}

void meta_fireball::fly()
{
    if (current_angle != go_angle) {
        // The turn goes one rot_side at a time, at most rot_delta times a step, and ends on an
        // exact match. That needs a rot_side of 1 or -1 and whole angles from 0 to 359: from 190
        // by +1 it passes 359, wraps to 0 and stops, 170 degrees on. Speed grows only once the
        // turn is done.
        for (int d = 0; d < rot_delta && current_angle != go_angle; ++d) {
            current_angle += rot_side;
            if (current_angle >= 360) current_angle -= 360;
            if (current_angle < 0) current_angle += 360;
        }
    } else if (current_speed < max_speed) {
        current_speed += speed_delta;
    }
    fx::burst(se, fx::ellipse(x - 10, y - 10, x + 10, y + 10), pt::meta_fireball_particle,
              static_cast<int>(current_speed) / 5 + 1);
    // Made before the move, so the fire stays where the ball was; its drift needs the move's
    // direction and is set last.
    auto* trail = rt::create_at_depth<meta_fireball_trail>(x, y, trail_depth);
    const double before = float_x;
    float_x += current_speed * rt::dcos(current_angle);
    float_y -= current_speed * rt::dsin(current_angle);
    x = rt::round(float_x);
    y = rt::round(float_y);
    if (trail) trail->x_speed = -trail_drift * rt::sign(float_x - before);
}

bool meta_fireball::hit_wall()
{
    wall* w = place<wall>(x, y);
    if (!w) return false;
    const rt::Box b = w->box();
    // Straight up, at 90, counts as right. A ball going left meets the wall's right side, and its
    // patch is mirrored.
    const bool going_left = current_angle > 90 && current_angle <= 270;
    if (auto* patch = rt::create<meta_fireball_wall>(going_left ? b.right : b.left, y, layer()))
        patch->xscale = going_left ? -1 : 1;
    destroy();
    return true;
}

void meta_fireball::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The trail

meta_fireball_trail::meta_fireball_trail()
{
    sprite = spr_meta_fireball_trail;
    image_speed = 0;
}

void meta_fireball_trail::on_create()
{
    float_x = x;
    xscale = rt::choose({-1.0, 1.0});
    yscale = rt::choose({-1.0, 1.0});
}

void meta_fireball_trail::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / burn_speed;
    if (image >= frame_count()) return destroy();
    if (burning()) meta::hurt_on_touch(*this);
    if (x_speed != 0) {
        float_x += x_speed;
        x = rt::round(float_x);
    }
}

// ---- The patch on the wall

meta_fireball_wall::meta_fireball_wall()
{
    sprite = spr_meta_fireball_wall;
    image_speed = 0;
}

void meta_fireball_wall::on_create() { se = rt::particle_emitter_create(g::se_system1); }

void meta_fireball_wall::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    // The first time the animation runs out the blast begins, the second time the patch ends; the
    // reset below starts the blast at its first frame.
    if (image < frame_count()) return;
    frame = 0;
    image = 0;
    if (!exploding) {
        exploding = true;
        sprite = spr_meta_fireball_explode;
        frame_speed = explode_speed;
        const double into_room = facing() > 0 ? 180 : 0;
        pt::meta_fireball_wall_particle->set_direction(into_room, into_room);
        fx::burst(se, fx::ellipse(box()), pt::meta_fireball_wall_particle, 100);
        rt::play_sound_at(snd_big_impact1, x, y, {120, 450, 1}, {.priority = 25});
        return;
    }
    // The blast is over: a row of fire spreads back into the room, as long from either wall.
    const int n = rt::sprite_width(spr_meta_fireball_explode) / 16 - 2;
    // A sprite 96 wide gives 4 pieces, 24, 40, 56 and 72 pixels from the patch, drifting at 0.1 to
    // 0.4 a step, so the row stretches as it burns.
    for (int i = 0; i < n; ++i)
        if (auto* t = rt::create_at_depth<meta_fireball_trail>(x - facing() * (24 + 16 * i), y, trail_depth))
            t->x_speed = -facing() * trail_drift * (i + 1);
    destroy();
}

void meta_fireball_wall::on_clean_up() { rt::particle_emitter_destroy(se); }
