// The cerberus's lobbed fireball and its blast.
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/monsters/cerberus.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/colour.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

MK_CLASS(cerberus_fireball, monster_projectile)
MK_CLASS(cerberus_explosion, rt::Instance)

namespace {
const rt::Sprite spr_cerberus_fireball{"spr_cerberus_fireball"};
// The longest flight, in steps, for a fireball that meets nothing.
constexpr int life = 1200;
} // namespace

cerberus_fireball::cerberus_fireball() { sprite = spr_cerberus_fireball; }

void cerberus_fireball::setup(rt::ClassSetup& c)
{
    c.collides<&cerberus_fireball::touch_wall>();
    c.collides<&cerberus_fireball::touch_hero>();
}

void cerberus_fireball::on_create()
{
    v_move = -2;
    explode = false;
    explode_y = -1;
    float_x = x, float_y = y;
    frame = 0;
    image_speed = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void cerberus_fireball::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void cerberus_fireball::on_step()
{
    if (g::monster_pause || explode) return;
    fx::burst(emitter, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::gargoyle_fire_se, 1);
    // A high shot starting at -3 climbs until v_move reaches 0 after 24 steps; the fall is capped
    // at 4.
    if (v_move < 4) v_move += 0.125;
    // Falling onto a platform at or below the height it was aimed at, it bursts there.
    const double nx = x + h_move, ny = y + v_move;
    // Testing the next position bursts the ball before it sinks in. While it rises, or is still
    // above destination, it passes through platforms.
    if (v_move > 0 && ny >= destination) {
        if (auto* p = rt::collision_rectangle<platform>(nx - 4, ny - 4, nx + 4, ny + 4)) {
            explode_y = p->y;
            burst();
            return;
        }
    }
    // The fractions live in float_x and float_y: a low shot at 1.2 px a step, added to an x that
    // is rounded each time, would advance only 1.
    float_x += h_move, float_y += v_move;
    x = rt::round(float_x), y = rt::round(float_y);
    frame += 1;
    image = frame / 8;
    if (frame >= life) destroy();
}

void cerberus_fireball::touch_wall(wall& w)
{
    if (explode) return;
    // A ball above the wall's y counts as landing on top and gets its blast there; from the side
    // or below, -1 leaves only sparks and smoke.
    explode_y = y < w.y ? w.y : -1;
    burst();
}

// An invulnerable hero does not stop the ball; it flies on through him.
void cerberus_fireball::touch_hero(player& h)
{
    // The hero takes his hit from it in this same pass; it bursts once the pass is over.
    if (explode || combat::facts(h).invul) return;
    explode = true;
    // With no surface set, a direct hit adds no blast that could hurt him as well.
    explode_y = -1;
}

void cerberus_fireball::on_end_step()
{
    if (explode) burst();
}

void cerberus_fireball::burst()
{
    explode = true;
    if (explode_y >= 0) {
        fx::burst(emitter, fx::line(x - 4, explode_y - 1, x + 4, explode_y), pt::cerberus_explosion_particle, 36);
        rt::create<cerberus_explosion>(x, explode_y, layer());
        rt::play_sound_at(snd_master_explosion, x, explode_y, {120, 450, 1}, {.priority = 20});
    } else {
        rt::particle_emitter_burst(emitter, pt::cerberus_explosion_particle, 10);
    }
    rt::particle_emitter_burst(emitter, pt::imp_se2, 30);
    destroy();
}

// ---- the blast

cerberus_explosion::cerberus_explosion()
{
    sprite = {};
    visible = true;
}

void cerberus_explosion::on_create()
{
    circle_r = 4, circle_inc = 2;
    circle_step = 0, circle_step_max = 16;
    circle_color = rt::c_white;
    circle_color_extra = rt::palette_colours[rt::ega::yellow];
}

void cerberus_explosion::on_step()
{
    if (g::monster_pause) return;
    circle_step += 1;
    // The radius is 6 on the first step, 24 on the tenth and 36 on the sixteenth, when the blast
    // is removed.
    circle_r = 4 + circle_inc * circle_step;
    if (circle_step >= 6)
        circle_color = rt::palette_colours[rt::ega::yellow], circle_color_extra = rt::palette_colours[rt::ega::brown];
    if (circle_step >= 11) circle_color = rt::palette_colours[rt::ega::brown];
    // Harm ends after step 10, at radius 24. The outer ring turns brown on step 11, the first
    // harmless one, so the colour tells the player when it is over.
    if (circle_step <= 10)
        if (rt::Instance* h = combat::hero(); h && h->meets_circle(x, y, circle_r)) combat::hurt_hero(*h);
    if (circle_step >= circle_step_max) destroy();
}

void cerberus_explosion::on_draw()
{
    rt::draw_circle(x, y, circle_r, circle_color, true);
    // The inner ring keeps three quarters of the radius, 18 px inside a ring of 24.
    rt::draw_circle(x, y, rt::round(circle_r * 0.75), circle_color_extra, true);
}
