/*
 * Drives a spirit that chases the hero and bites in a short dash. spirit::on_step calls act once
 * per active step; act moves between idling and drifting on a timer, and either one turns into a
 * lunge when the hero is within 48 pixels. Movement adds up in float_x and float_y, and x and y
 * are rounded from them. The colorless flag travels between spawn point and eyemouth through
 * hand_over and hand_back, so it outlives a return to the spawn point.
 */
#include "monsters/ghost/eyemouth.hpp"

#include "combat/hero_link.hpp"
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

MK_CLASS(eyemouth, spirit)
MK_CLASS(eyemouth_spawn, spirit_spawn)

namespace {
const rt::Sprite spr_eyemouth_appear{"spr_eyemouth_appear"};
const rt::Sprite spr_eyemouth_idle{"spr_eyemouth_idle"};
const rt::Sprite spr_eyemouth_move{"spr_eyemouth_move"};
const rt::Sprite spr_eyemouth_attack{"spr_eyemouth_attack"};
constexpr int colourless_row = 5;
} // namespace

eyemouth::eyemouth() { sprite = spr_eyemouth_appear; }
eyemouth_spawn::eyemouth_spawn() { sprite = spr_eyemouth_appear; }

rt::Class eyemouth::spawn_class() const { return rt::Class::of<eyemouth_spawn>(); }

void eyemouth::hand_back(spirit_spawn& s) const
{
    if (s.is<eyemouth_spawn>()) static_cast<eyemouth_spawn&>(s).colorless = colorless;
}

void eyemouth::on_create()
{
    monster::on_create();
    small = true;
    float_ = true;
    spawn_speed = 8;
    idle_time = 180;
    move_time = 480;
    move_speed = 1;
    attack_direction = 0;
    state = appearing;
    // Gives (8 - 2) * 3 + 1 = 19, one past the 18 frames the spawn point plays at its own speed of
    // 6. The appearing divides by 6 as well, so it goes on from image 3.
    state_counter = (spawn_speed - 2) * 3 + 1;
    colorless = false;
    summoned_palette = colourless_row;
    in_background = true;
    sprite_array = {{spr_eyemouth_idle, {}},  {spr_eyemouth_move, {}}, {}, {spr_eyemouth_appear, {}}, {},
                    {spr_eyemouth_attack, {}}};
}

bool eyemouth::hero_within(double d) const
{
    rt::Instance* h = combat::hero();
    return h && rt::point_distance(x, y, h->x, h->y) < d;
}

void eyemouth::act()
{
    const int images = std::max(1, frame_count());
    switch (state) {
    case appearing:
        visible = true;
        // Images change every 6 counts but the state lasts 8 per image, so the last image is held
        // until the end.
        image = std::min(images - 1, state_counter / 6);
        if (state_counter >= spawn_speed * images) state = idle; // the count goes on: a short first idle
        break;
    case idle:
        image = (state_counter % (images * 15)) / 15;
        if (hero_within(48))
            enter(lunging);
        else if (state_counter >= idle_time)
            enter(drifting);
        break;
    case drifting: {
        // Straight through walls and floors at the hero.
        rt::Instance* h = combat::hero();
        const double dir = h ? rt::point_direction(x, y, h->x, h->y) : 0;
        // Picks one of eight images, each centred on a multiple of 45 degrees: 90 gives 112 / 45,
        // so image 2, while 350 gives 8 and wraps to 0.
        image = rt::wrap(static_cast<int>(std::floor((dir + 22) / 45)), 8);
        // The images already show the direction, so a mirroring left by an earlier lunge is
        // undone.
        xscale = 1;
        // Fractions are kept in float_x: at 45 degrees a step is about 0.71 pixels, which would
        // round to a whole pixel each time if added to x.
        float_x += rt::lengthdir_x(move_speed, dir);
        float_y += rt::lengthdir_y(move_speed, dir);
        x = rt::round(float_x), y = rt::round(float_y);
        if (hero_within(48))
            enter(lunging);
        else if (state_counter >= move_time)
            enter(idle);
        break;
    }
    case lunging: lunge(); break;
    default: break;
    }
}

void eyemouth::lunge()
{
    const int a = 4 * (frame_count() - 1), c = state_counter;
    rt::Instance* h = combat::hero();
    // The aim is taken once, so the hero can sidestep the dash during the wind-up.
    if (c == 1 && h) {
        attack_direction = rt::point_direction(x, y, h->x, h->y);
        xscale = h->x < x ? -1 : 1;
    }
    // With a single image a is 0 and this branch is not taken, which also avoids the division by
    // zero.
    if (c < a) image = std::floor(static_cast<double>(frame_count()) * c / a);
    if (c == a) rt::play_sound_on(monster_emitter, snd_eyemouth_bark);
    if (c >= a && c < a + 10) {
        // The bite: a dash that slows from 10 px to 1, the only moment it hurts.
        const double d = 10 - (c - a);
        // The ten steps add up to 10 + 9 + ... + 1 = 55 pixels.
        float_x += rt::lengthdir_x(d, attack_direction);
        float_y += rt::lengthdir_y(d, attack_direction);
        x = rt::round(float_x), y = rt::round(float_y);
        image = frame_count() - 1;
        if (h && h->meets_rectangle(x - 4, y - 4, x + 3, y + 3)) combat::hurt_hero(*h);
    }
    if (c >= a + 10 && c < a + 40) image = 5 - std::floor(6.0 * (c - a - 10) / 30);
    if (c >= a + 40) enter(idle);
}

void eyemouth::on_draw()
{
    rt::PaletteRow row = enemy_hit_palette_swap();
    // The hit palette wins over the colourless one, so a colourless eyemouth still shows its hits.
    if (colorless && !hit) row = {spr_summon_palette, colourless_row};
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .yscale = yscale, .alpha = alpha, .palette = row});
}

// ---- eyemouth_spawn

void eyemouth_spawn::on_create()
{
    spirit_spawn::on_create();
    spawn_range = 120;
    spawn_speed = 6;
    colorless = false;
}

rt::Sound eyemouth_spawn::spawn_sound() const { return snd_enemy_appear; }

void eyemouth_spawn::hand_over(monster& m) const
{
    spirit_spawn::hand_over(m);
    if (m.is<eyemouth>()) static_cast<eyemouth&>(m).colorless = colorless;
}

void eyemouth_spawn::on_draw()
{
    if (!visible) return;
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale,
                     .palette = colorless ? rt::PaletteRow{spr_summon_palette, colourless_row} : rt::PaletteRow{}});
}
