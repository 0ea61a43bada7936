// The hunter's grenade and its blast.
#include "combat/aim.hpp"
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/gunner/gunner.hpp"
#include "heroes/gunner/gunner_shots.hpp"
#include "heroes/hunter/hunter.hpp"
#include "heroes/hunter/hunter_shots.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cstdlib>

void hunter_grenade::setup(rt::ClassSetup& c)
{
    c.collides<&hunter_grenade::touch_wall>();
    c.collides<&hunter_grenade::touch_breakable>();
}

void hunter_grenade::on_create()
{
    rt::Box b = box();
    gren_se = rt::particle_emitter_create(g::se_system2);
    fx::burst(gren_se, fx::ellipse(b), pt::cow_shot, 5);
    // The limit for a grenade that touches nothing: after 120 steps on_timer destroys it directly,
    // without burst(), so no blast follows.
    timers[dud] = 120;
    player* hero = the_hero();
    shot_side = hero ? hero->attack_dir : 1;
    damage = 4 + gunners::a(art::demon_skull);
    if (hero && hero->empower == 0 && gunners::a(art::blessed_shotshells) && gunners::a(art::barrel_of_doom))
        damage += 1;
    double f = gunners::sign(shot_side);
    xscale = f;
    // Speeds are in pixels per step, with y growing downwards. Aimed up, the -3 loses 0.05 a step,
    // so the grenade climbs for 60 steps, 91.5 px in all, while moving 150 px forward.
    switch (aim::stance(shot_side)) {
    case aim::up: h_speed = 2.5 * f, v_speed = -3; break;
    case aim::down: h_speed = 2.5 * f, v_speed = 2; break;
    default: h_speed = 4 * f, v_speed = -0.5; break;
    }
    image_speed = 1;
}

void hunter_grenade::on_step()
{
    rt::Box b = box();
    fx::burst(gren_se, fx::ellipse(b), pt::cow_shot, 5);
    x += h_speed;
    y += v_speed;
    v_speed += grav;
}

void hunter_grenade::burst()
{
    // The blast takes over the grenade's damage after its creation, which is early enough because
    // it reads the value only when it makes its hit boxes.
    if (auto* blast = rt::create<hunter_grenade_explosion>(x, y, layer())) blast->damage = damage;
    destroy();
}

void hunter_grenade::on_timer(int n)
{
    if (n == dud) destroy();
}

void hunter_grenade::on_clean_up()
{
    rt::particle_emitter_destroy(gren_se);
    gren_se = {};
}

void hunter_grenade_explosion::on_create()
{
    ult_se = rt::particle_emitter_create(g::se_system2);
    fx::burst(ult_se, fx::ellipse(x - 8, y - 8, x + 8, y + 8), pt::hunter_explosion, 50);
    rt::play_sound_at(snd_dynamite_explosion, x, y, {120, 400}, {.priority = 20});
    frame = 0;
    // on_step picks the image from `frame`, so the sprite's own animation must stand still.
    image_speed = 0;
}

void hunter_grenade_explosion::on_step()
{
    int frames = std::max(1, frame_count());
    ++frame;
    // With 8 sprite frames at 3 steps each the blast ends at frame 21, so the last image is never
    // shown. An empty or single-frame sprite gives a limit of 0 and ends on the first step.
    if (frame >= frame_rate * (frames - 1)) {
        destroy();
        return;
    }
    image = rt::div(frame, frame_rate);
    // Image 3 lasts three steps, frames 9 to 11, and each of them creates a box. The sprite needs
    // at least five frames, or the blast is destroyed before it reaches this image.
    if (image == 3) {
        if (auto* box = rt::create<charged_hitbox>(x, y, layer())) {
            box->sprite = spr_empty_hitbox_center_round;
            box->xscale = box->yscale = 6;
            box->damage = damage;
        }
    }
}

void hunter_grenade_explosion::on_draw()
{
    int frames = std::max(1, frame_count());
    rt::Colour ring = image < frames - 4 ? rt::make_colour(170, 170, 170) : rt::make_colour(85, 85, 85);
    rt::draw_circle(x, y, 24 + 10 * image, ring, true);
    draw_self();
}

void hunter_grenade_explosion::on_clean_up()
{
    rt::particle_emitter_destroy(ult_se);
    ult_se = {};
}

MK_CLASS(hunter_grenade, rt::Instance)
MK_CLASS(hunter_grenade_explosion, rt::Instance)
