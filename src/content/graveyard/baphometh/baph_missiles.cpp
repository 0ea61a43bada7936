/*
 * Moves and detonates what the boss throws, by step counters that stand still while
 * g::monster_pause is set. A hand missile is tied to the boss while it forms, then flies by itself
 * and leaves a baph_explosion where it meets terrain. The orbs share charge(), which runs the
 * countdown, the warning, the blast and the orb's end; their subclasses set frame_go and
 * explosion_size after the base on_create() has run. Bursts and blasts do their damage through
 * separate monster_hitbox instances.
 */
#include "content/graveyard/baphometh/baph_missiles.hpp"

#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/player_playable.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/baphometh/baphometh.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(baph_missile, monster_projectile)
MK_CLASS(baph_explosion, rt::Instance)
MK_CLASS(baphometh_ball, rt::Instance)
MK_CLASS(baph_big_missile, baphometh_ball)
MK_CLASS(baph_deathtrap, baphometh_ball)
MK_CLASS(baph_corpse, rt::Instance)

namespace {
const rt::Sound snd_master_explosion{"snd_master_explosion"};
const rt::Sound snd_dynamite_explosion{"snd_dynamite_explosion"};
const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
constexpr rt::Colour light_green = rt::palette_colours[rt::ega::light_green];
constexpr rt::Colour green = rt::palette_colours[rt::ega::green];
constexpr rt::Falloff near_falloff{120, 400, 1};

baphometh* the_boss() { return rt::first<baphometh>(); }
} // namespace

// ---- the hand missile

void baph_missile::setup(rt::ClassSetup& c)
{
    c.collides<&baph_missile::touch_wall>();
    c.collides<&baph_missile::touch_platform>();
    c.collides<&baph_missile::touch_hero>();
}

void baph_missile::on_create()
{
    image_speed = 0;
    float_x = old_x = x;
    float_y = old_y = y;
    // The offset from the boss is kept so that the forming missile can follow it. A parked boss
    // has a negative x and would give a useless offset.
    if (baphometh* b = the_boss(); b && !b->parked()) start_x = x - b->x;
    emitter = rt::particle_emitter_create(g::se_system1);
    timers[out_of_play] = 5;
}

void baph_missile::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void baph_missile::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    const int frames = std::max(1, frame_count());
    // Until the last picture is reached, at three steps a picture, the missile goes sideways with
    // the boss. Keeping old_x and old_y level with it makes the trail start where it is let go.
    if (frame / 3 < frames - 1) {
        image = frame / 3;
        if (baphometh* b = the_boss(); b && !b->parked()) float_x = b->x + start_x;
        old_x = float_x, old_y = float_y;
    } else {
        image = frames - 1;
        const double moved = rt::point_distance(old_x, old_y, float_x, float_y);
        fx::burst(emitter, fx::line(old_x, old_y, float_x, float_y), pt::baph_trai1, std::ceil(moved));
        old_x = float_x, old_y = float_y;
    }
    if (frame < frame_go) float_y -= 0.5;
    rt::Instance* h = combat::hero();
    if (frame == frame_go && h) {
        player_x = h->x;
        const double dir = rt::point_direction(float_x, float_y, h->x, h->y + 8);
        x_speed = rt::lengthdir_x(0.3, dir);
        y_speed = rt::lengthdir_y(0.3, dir);
        rt::play_sound_at(snd_baph_attack_1, x, y, near_falloff);
    }
    if (frame >= frame_go) {
        // The bend goes by how far the hero has moved since the launch, not by where the missile
        // is. A hero 40 px right of player_x adds 0.02 to x_speed each step.
        if (h && std::abs(h->x - player_x) > 16) x_speed -= 0.0005 * (player_x - h->x);
        if (rt::collision_point<wall>(float_x + 2 * x_speed, y)) x_speed = 0; // it slides down a wall
        float_x += x_speed;
        float_y += y_speed;
        // Both axes grow together, which keeps the heading, and both stop once x_speed reaches 4
        // or y_speed 5. Launched straight down at 0.3, it grows for 30 steps to about 5.2.
        if (x_speed < x_speed_max && y_speed < y_speed_max) x_speed *= 1.1, y_speed *= 1.1;
    }
    x = rt::round(float_x);
    y = rt::round(float_y);
    // A missile that has flown clear of the room is spent, whichever way it went.
    const rt::Box b = box();
    if (b.right < 0 || b.bottom < 0 || b.left >= rt::world().room_width() || b.top >= rt::world().room_height())
        destroy();
}

void baph_missile::touch_terrain(const rt::Instance& terrain)
{
    if (frame < frame_go || !exists()) return; // still forming in the claw
    // The burst stands one pixel above the terrain's top, even when a side was met. The exists()
    // test above keeps a second contact from making a second burst.
    rt::create<baph_explosion>(x, terrain.box().top - 1, layer());
    destroy();
}

void baph_missile::touch_wall(wall& w) { touch_terrain(w); }

void baph_missile::touch_platform(platform& p) { touch_terrain(p); }

void baph_missile::touch_hero(player_playable& hero)
{
    // frame is not tested, so a missile still forming hurts too. It passes through an invulnerable
    // hero and lives on.
    if (!exists() || combat::facts(hero).invul) return;
    combat::hurt_hero(hero);
    destroy();
}

// ---- its burst

void baph_explosion::on_create()
{
    image_speed = 0;
    rt::play_sound_at(snd_master_explosion, x, y, near_falloff);
}

void baph_explosion::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / 2;
    if (frame == 3)
        if (auto* h = rt::create<monster_hitbox>(x - 16, y - 32, layer())) {
            h->xscale = h->yscale = 2;
            h->timers[0] = 4;
        }
    if (frame >= frame_count() * 2) destroy();
}

// ---- the orb

baphometh* baphometh_ball::boss() const { return the_boss(); }

void baphometh_ball::on_create()
{
    image_speed = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void baphometh_ball::on_clean_up()
{
    rt::surface_free(highlight);
    rt::particle_emitter_destroy(emitter);
}

void baphometh_ball::charge()
{
    frame += 1;
    // An orb that starts as spr_baph_missile plays that look first, without sparks, warning or
    // blast. frame is not reset when the sprite changes, so this time counts toward frame_go.
    if (sprite == spr_baph_missile) {
        image = frame / 3;
        if (frame >= frame_count() * 3) sprite = spr_baph_exploder;
        return;
    }
    image = frame / 4;
    if (rt::one_in(5)) {
        const double dx = rt::random_range(20, 80) * rt::choose({-1.0, 1.0});
        const double dy = rt::random_range(20, 80) * rt::choose({-1.0, 1.0});
        create_lightning({.from = {x, y},
                          .to = {x + dx, y + dy},
                          .cycles = 1,
                          .duration = 2,
                          .colour = rt::choose({rt::c_white, light_green}),
                          .segment = 24});
    }
    warning = frame == frame_go - 15 || frame == frame_go - 14;
    // The blast needs frame to equal frame_go exactly, so code that alters frame must leave it
    // below that value.
    if (frame == frame_go && !explosion) {
        explosion = true;
        if (auto* h = rt::create<monster_hitbox>(x, y, layer())) {
            h->sprite = spr_empty_hitbox_center_round;
            h->xscale = h->yscale = explosion_size;
            h->timers[0] = 8;
        }
        highlight_on = true;
        rt::play_sound_at(snd_dynamite_explosion, x, y, near_falloff);
    }
    // The orb destroys itself here, ten steps into the blast, so a caller of charge() must test
    // exists() before going on.
    if (frame >= frame_go + 10) {
        highlight_on = false;
        explosion = false;
        const double r = 8 * explosion_size;
        fx::burst(emitter, fx::rectangle(x - r, y - r, x + r, y + r), pt::baph_death, 100);
        destroy();
    }
}

void baphometh_ball::on_step()
{
    if (g::monster_pause) return;
    charge();
}

void baphometh_ball::on_draw()
{
    if (highlight_on) {
        if (!rt::surface_exists(highlight)) highlight = rt::surface_create(rt::view_width, rt::view_height);
        rt::surface_copy_picture(highlight);
        rt::draw_surface(highlight, rt::view().x, rt::view().y, {.palette = {spr_lighten_palette, 1}});
    }
    rt::draw_sprite(sprite, image, x, y);
    if (explosion) {
        static constexpr rt::Colour colours[] = {light_green, rt::c_white, green, rt::c_white, green};
        // The ten steps of the blast share five colours, two steps each: at frame_go + 5 the index
        // is 5 / 2 = 2.
        const int i = std::clamp((frame - frame_go) / 2, 0, 4);
        rt::draw_circle(x, y, 8 * explosion_size, rt::Paint(colours[i]));
    }
    if (warning) rt::draw_circle(x, y, 3 * explosion_size, rt::Paint(rt::c_white));
}

// ---- the great missile

void baph_big_missile::setup(rt::ClassSetup& c) { c.collides<&baph_big_missile::touch_hero>(); }

void baph_big_missile::on_create()
{
    baphometh_ball::on_create();
    frame_go = 150;
    const baphometh* b = boss();
    explosion_size = 16 + 2 * (b ? b->dif_mult : 0);
    float_x = x, float_y = y;
}

void baph_big_missile::on_step()
{
    if (g::monster_pause) return;
    // Calling baphometh_ball::on_step() as well would count each step twice.
    charge();
    if (!exists()) return;
    if (frame <= 60) {
        if (baphometh* b = boss(); b && !b->parked()) float_x = b->x;
    } else {
        float_y += y_speed;
        // The fall eases out: from 8 px a step it covers about 79 px in 42 steps, then creeps on
        // at just under 0.1.
        if (y_speed > 0.1) y_speed *= 0.9;
    }
    x = rt::round(float_x);
    y = rt::round(float_y);
}

void baph_big_missile::touch_hero(player_playable& hero)
{
    // A touch cuts the wait short: the next charge() brings frame to frame_go. The upper limit
    // keeps a touch during the blast from winding the count back and starting it again.
    if (!explosion && frame < frame_go - 1 && !combat::facts(hero).invul) frame = frame_go - 1;
}

// ---- the bomb

void baph_deathtrap::on_create()
{
    baphometh_ball::on_create();
    frame_go = 100;
    const baphometh* b = boss();
    explosion_size = 12 + 4 * (b ? b->dif_mult : 0);
}

void baph_deathtrap::on_destroy()
{
    // charge() destroys the bomb ten steps after its blast begins, so the boss outlasts the flash
    // and ends here.
    if (baphometh* b = boss()) b->blown_up();
}

// ---- the remains

void baph_corpse::on_create()
{
    x = rt::round(x), y = rt::round(y);
    const double mid = y - 40;
    for (int i = 0; i < 10; ++i) {
        const double px = x + rt::random_range(-4, 4), py = mid + rt::random_range(-4, 4);
        if (auto* m = rt::create<meat_gib>(px, py, layer()))
            m->h_move = rt::random_range(-4, 4), m->v_move = rt::random_range(-6, 1);
    }
    destroy();
}
