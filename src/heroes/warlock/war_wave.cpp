// The fire wave: a charged hit box that rolls on for its life instead of vanishing after two steps.
#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/warlock/war_spells.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

using combat::artifact;

namespace {
const rt::Sprite spr_war_spirit3_attack_h{"spr_war_spirit3_attack_h"},
    spr_war_spirit3_attack_u{"spr_war_spirit3_attack_u"}, spr_war_spirit3_attack_d{"spr_war_spirit3_attack_d"};
const rt::Sound snd_war_shwoomp2{"snd_war_shwoomp2"};
constexpr int opening_end = 8, loop_first = 2, closing_first = 5; // frames of the opening, loop and closing
} // namespace

war_charged_attack::war_charged_attack() { sprite = spr_war_spirit3_attack_h; }

void war_charged_attack::setup(rt::ClassSetup& c) { c.collides<&war_charged_attack::touch_wall>(); }

void war_charged_attack::on_create()
{
    charged_hitbox::on_create();
    // The base on_create runs first, so the values below replace its own. The frame count ends
    // this wave, so timer 0 is not needed.
    timers[0].cancel();
    x_speed = y_speed = 2 + artifact(art::curved_horn);
    float_x = x, float_y = y;
    sprite_h = spr_war_spirit3_attack_h, sprite_u = spr_war_spirit3_attack_u, sprite_d = spr_war_spirit3_attack_d;
    frame = 0;
    // Speed and life trade off: when artifact gives 1 for the horn, the wave rolls 14 steps at 3
    // instead of 20 at 2, about 42 pixels against 40. Life must stay above opening_end, since
    // on_step tests the opening first.
    life = 20 - 6 * artifact(art::curved_horn);
    part_n = 3;
    damage = 2 + 2 * artifact(art::wizard_mask);
    status = 0;
    image_speed = 0;
    attack_se = rt::particle_emitter_create(g::se_system2);
    rt::play_sound_at(snd_war_shwoomp2, x, y, {120, 400, 1});
}

void war_charged_attack::on_clean_up() { rt::particle_emitter_destroy(attack_se); }

void war_charged_attack::on_step()
{
    // Both speeds start positive, so a level wave needs y_speed set to 0 after creation.
    sprite = y_speed > 0 ? sprite_d : y_speed < 0 ? sprite_u : sprite_h;
    ++frame;
    if (frame <= opening_end) {
        image = rt::div(frame, frame_speed);
    } else if (frame >= life) {
        part_n = 1;
        image = closing_first + rt::div(frame - life, frame_speed);
        if (image >= frame_count()) {
            destroy();
            return;
        }
    } else {
        image = loop_first + rt::mod(rt::div(frame, frame_speed), 4);
    }
    // The exact place is kept apart from the rounded one, so fractions of a pixel add up.
    float_x += x_speed, float_y += y_speed;
    x = rt::round(float_x), y = rt::round(float_y);
    rt::Box b = box();
    fx::burst(attack_se, fx::rectangle(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4), pt::war_fire1, part_n);
}

void war_charged_attack::touch_wall(wall&)
{
    // Without this return, a contact during the closing would set frame back to life and start the
    // closing again.
    if (frame >= life) return;
    if (corners_in_wall(*this) >= 2) {
        // The third contact in a row with two or more corners inside walls skips straight to the
        // closing.
        if (++collision_limit >= collision_threshold) frame = life;
    } else {
        collision_limit = 0;
    }
}

MK_CLASS(war_charged_attack, charged_hitbox)
