/*
 * Runs a spirit that attacks from a fixed spot with expanding rings. The spawn point plays the
 * first images and creates the banshee, whose on_create picks up the count there. From then on
 * spirit::on_step raises state_counter and calls act, which goes from appearing to idle, to
 * screaming and back to idle. The scream creates banshee_attack instances that keep no link to the
 * banshee: they grow, test for the hero and destroy themselves.
 */
#include "monsters/ghost/banshee.hpp"

#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

MK_CLASS(banshee, spirit)
MK_CLASS(banshee_appear, spirit_spawn)
MK_CLASS(banshee_attack, rt::Instance)

namespace {
const rt::Sprite spr_banshee_appear{"spr_banshee_appear"};
const rt::Sprite spr_banshee_idle{"spr_banshee_idle"};
const rt::Sprite spr_banshee_scream{"spr_banshee_scream"};
constexpr rt::Colour light_red = rt::make_colour(0xFF, 0x55, 0x55), dark_red = rt::make_colour(0xAA, 0x00, 0x00);
} // namespace

banshee::banshee() { sprite = spr_banshee_appear; }
banshee_appear::banshee_appear() { sprite = spr_banshee_appear; }

void banshee_appear::on_create()
{
    spirit_spawn::on_create();
    spawn_distance = 130;
    spawn_speed = 7;
}

rt::Class banshee::spawn_class() const { return rt::Class::of<banshee_appear>(); }

void banshee::on_create()
{
    monster::on_create();
    small = true;
    float_ = true;
    spawn_speed = 7;
    // The spawn point hands over at frame 21, after 3 images of 7 steps, so counting on from 22
    // keeps image 3 next in line. Both spawn_speed values must agree for this.
    state_counter = 3 * spawn_speed + 1;
    image = 3;
    attack_cd = 0, attack_cd_max = 60;
    attack_distance = 100;
    state = appearing;
    // It never moves, so its voice is placed once.
    rt::set_emitter_position(monster_emitter, x, y);
    in_background = true;
    sprite_array = {{spr_banshee_idle, {}}, {}, {}, {spr_banshee_appear, {}}, {}, {spr_banshee_scream, {}}};
}

void banshee::act()
{
    switch (state) {
    case appearing:
        image = state_counter / spawn_speed;
        if (state_counter >= spawn_speed * frame_count() - 1) enter(idle);
        break;
    case idle: {
        if (state_counter >= 120) state_counter = 0;
        image = state_counter / 60;
        if (attack_cd < attack_cd_max) attack_cd += 1;
        rt::Instance* h = combat::hero();
        // attack_cd stays full while the hero is away, so the scream starts on the first idle step
        // that finds him in range.
        if (attack_cd >= attack_cd_max && h && rt::point_distance(x, y, h->x, h->y) < attack_distance) enter(screaming);
        break;
    }
    case screaming: scream(); break;
    default: break;
    }
}

void banshee::scream()
{
    constexpr int wind_up = 60, scream_end = 84, done = 126;
    const int c = state_counter;
    const int last = frame_count() - 1;
    if (c < wind_up)
        image = std::floor(6.0 * c / wind_up);
    else if (c < scream_end)
        image = ((c - wind_up) / 2) % 2 == 0 ? last : last - 1;
    else
        image = 5 - std::floor(6.0 * (c - scream_end) / (done - scream_end));
    if (c == wind_up) rt::play_sound_on(monster_emitter, snd_banshee_scream);
    // Counts 65, 71, 77 and 83 pass, so one scream sends out four rings.
    if (c > wind_up && c < scream_end && c % 6 == 5) rt::create<banshee_attack>(x, y, monster_effects_layer);
    if (c >= done) {
        enter(idle);
        attack_cd = 0;
    }
}

// ---- banshee_attack

void banshee_attack::on_create()
{
    circle_step = 0;
    circle_r = 4;
    circle_color = rt::c_white;
}

void banshee_attack::on_step()
{
    if (g::monster_pause) return;
    // Tested before the growth below: the ring reaches step 19 in one call, then hurts and goes in
    // the next.
    if (circle_step >= circle_step_max) {
        // Only the full ring hurts: anyone within its reach at that moment.
        if (rt::Instance* h = combat::hero()) {
            const rt::Box b = h->box();
            // Measures to the nearest point of the hero's box, not to his origin, so touching his
            // edge is enough.
            const double nx = std::clamp(x, double(b.left), double(b.right - 1));
            const double ny = std::clamp(y, double(b.top), double(b.bottom - 1));
            if (rt::point_distance(x, y, nx, ny) <= circle_r) combat::hurt_hero(*h);
        }
        destroy();
        return;
    }
    circle_step += 1;
    // The radius runs from 9 at step 1 to 4 + 5 * 19 = 99 at step 19. The ring is white through
    // step 6, light red from 7 and dark red from 13.
    circle_r = 4 + circle_inc * circle_step;
    circle_color = circle_step > 2 * circle_step_max / 3.0 ? dark_red
                   : circle_step > circle_step_max / 3.0   ? light_red
                                                           : rt::c_white;
}

void banshee_attack::on_draw() { rt::draw_circle(x, y, circle_r, circle_color, true); }
