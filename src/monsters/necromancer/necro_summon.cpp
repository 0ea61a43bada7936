/*
 * Moves a summon through three phases: rising at its spot, crossing the floor or the air, and
 * sinking back. While it rises or sinks its body is parked at -1000, and x_start and y_start hold
 * the place where it is drawn. A hit, a bite or the master's absence only sets life to life_time,
 * which the next moving step turns into summon_destroy(). The derived kinds change speeds and
 * sprites on top of this cycle, and the blood kind replaces sink() with a burst.
 */
#include "monsters/necromancer/necro_summon.hpp"

#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/elite_types.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(necro_summon, breakable)
MK_CLASS(necro_summon2, necro_summon)
MK_CLASS(elite_blood_summon, necro_summon)
MK_CLASS(elite_blood_summon2, elite_blood_summon)

namespace {
const rt::Sprite spr_necro_summon_appear{"spr_necro_summon_appear"};
const rt::Sprite spr_necro_summon_move{"spr_necro_summon_move"};
const rt::Sprite spr_necro_summon2_appear{"spr_necro_summon2_appear"};
const rt::Sprite spr_necro_summon2_move{"spr_necro_summon2_move"};
constexpr rt::Colour blood_red = rt::palette_colours[rt::ega::light_red];
} // namespace

necro_summon::necro_summon()
{
    sprite = spr_necro_summon_appear;
    appear_look = spr_necro_summon_appear;
    move_look = spr_necro_summon_move;
}

void necro_summon::on_create()
{
    breakable::on_create();
    summoned = true;
    x_start = x, y_start = y;
    rt::Instance* h = combat::hero();
    xscale = h && x > h->x ? -1 : 1; // it sets out toward the hero's side
    x_speed = 0.3 * xscale, y_speed = 0;
    // Despite the word, summoning is false while it rises and turns true once it moves.
    summoning = desummoning = false;
    summon_speed = 10;
    life = 0, life_time = 900;
    damage_timer = 0;
    frame = 0;
    sprite = appear_look;
    park();
}

void necro_summon::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    // This repeats on every step without a master, but a summon still rising finishes its rise
    // first, since life is only checked once it moves.
    if (!rt::exists<necromancer>()) end_hit_flash(); // its master is gone: it sinks away
    if (desummoning) return sink();
    // The body returns to its spot just for the overlap test and is parked again. With six frames
    // at summon_speed 10 the rise needs 60 ticks: 30 steps at two a step, or 60 with the hero on
    // it.
    if (!summoning) {
        // Rising where it was called; twice as fast unless the hero stands on the spot.
        x = x_start, y = y_start;
        rt::Instance* h = combat::hero();
        const bool stood_on = h && overlaps(*h);
        park();
        if (!stood_on) frame += 1;
        image = frame / summon_speed;
        if (frame >= summon_speed * frame_count()) {
            summoning = true;
            sprite = move_look;
            frame = 0;
            // park() left float_x and float_y at -1000, so they are reset too, or the next step
            // would send it back there.
            x = float_x = x_start;
            y = float_y = y_start;
        }
        return;
    }
    float_x += x_speed;
    x = rt::round(float_x);
    if (y_speed != 0) {
        float_y += y_speed;
        y = rt::round(float_y);
    }
    image = frame / 8;
    const rt::Box b = box();
    const double f = xscale < 0 ? -1 : 1, lead = f > 0 ? b.right - 1 : b.left;
    // The ledge test is for walkers: a summon with vertical speed may cross gaps. lead is the last
    // pixel inside the front edge, as the box's right side lies one past it.
    if (combat::wall_at(lead + 2 * f, b.bottom - 2) ||
        (y_speed == 0 && !combat::wall_at(lead, b.bottom) && !combat::platform_at(lead, b.bottom)))
        return summon_destroy();
    if (++life >= life_time) return summon_destroy();
    // A bite: nine steps in a row at the hero.
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) {
        damage_timer += 1;
        // Renewed on each step of contact, so the count is cleared only after the touch breaks.
        // The bite sets life to its limit, so the next step ends the walk before a second bite.
        timers[touch_lapse] = 2;
        if (damage_timer > 8) {
            combat::hurt_hero(*h);
            life = life_time;
        }
    }
}

void necro_summon::sink()
{
    image = (frame_count() - 1) - frame / summon_speed;
    if (frame >= summon_speed * frame_count()) destroy();
}

// The order matters: frame_count() needs the appear sprite in place, and the spot must be copied
// before park() overwrites x and y.
void necro_summon::summon_destroy()
{
    life = life_time;
    desummoning = true;
    summon_speed = 5;
    sprite = appear_look;
    image = frame_count() - 1;
    x_start = x, y_start = y;
    frame = 0;
    park();
}

void necro_summon::on_timer(int n)
{
    if (n == touch_lapse)
        damage_timer = 0;
    else
        breakable::on_timer(n);
}

void necro_summon::take_damage()
{
    // Any hit, even one of nothing, flashes it; the flash's end sends it back into the ground.
    hit = true;
    timers[hit_flash] = 4;
}

void necro_summon::end_hit_flash()
{
    hit = false;
    damage = 0;
    life = life_time;
}

void necro_summon::on_draw()
{
    const rt::PaletteRow white = hit ? rt::PaletteRow{spr_monster_hit_palette, 1} : rt::PaletteRow{};
    const bool buried = !summoning || desummoning;
    rt::draw_sprite(sprite, image, buried ? x_start : x, buried ? y_start : y,
                    {.xscale = xscale, .yscale = yscale, .palette = white});
}

// ---- the flying skull

necro_summon2::necro_summon2()
{
    sprite = appear_look = spr_necro_summon2_appear;
    move_look = spr_necro_summon2_move;
}

void necro_summon2::on_create()
{
    necro_summon::on_create();
    // x and y are already parked here, so the aim is taken from the start point. Without a hero it
    // keeps the walker's sideways speed.
    if (rt::Instance* h = combat::hero()) {
        const double d = rt::point_direction(x_start, y_start, h->x, h->y + 8);
        x_speed = rt::lengthdir_x(0.7, d);
        y_speed = rt::lengthdir_y(0.7, d);
    }
}

// ---- the blood elite's summons

void elite_blood_summon::on_create()
{
    necro_summon::on_create();
    // Set after the base call, which would put back 900 steps and a speed of 0.3. At most 150
    // steps of 0.6 take it 90 pixels, where the plain walker can cover 270.
    life_time = 150;
    x_speed = xscale * 0.6;
    summon_speed = 8;
    exploding = false;
    explode_radius = 5;
    kill_trigger = true;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void elite_blood_summon::on_step()
{
    if (g::monster_pause) return;
    const bool buried = !summoning || desummoning;
    const double cx = buried ? x_start : x, cy = buried ? y_start : y;
    if (rt::irandom(3) == 0 && !exploding) {
        // While buried the box sits at -1000, so just its size is used.
        const rt::Box b = box();
        const double w = b.width() / 2.0, hgt = b.height();
        fx::burst(emitter, fx::rectangle(cx - w, cy - hgt / 2, cx + w, cy + hgt / 2), pt::elite_blood_explosion, 1);
    }
    necro_summon::on_step();
}

void elite_blood_summon::end_hit_flash()
{
    // hit must be read before the base clears it. When the master's absence brings it here
    // unstruck, kill_trigger stays set and it still bursts.
    if (hit) kill_trigger = false; // struck, it only sinks
    necro_summon::end_hit_flash();
}

void elite_blood_summon::sink()
{
    if (!kill_trigger) return necro_summon::sink();
    constexpr int burst = 2, gone = 6;
    image = (frame_count() - 1) - frame / summon_speed;
    // The burst comes on the second step of sinking and the summon goes on the sixth, without
    // playing its sprite to the end. A radius of 5 gives a circle of 40 pixels.
    if (frame == burst) {
        exploding = true;
        const double r = explode_radius * 8;
        rt::play_sound_at(snd_medium_impact_1, x_start, y_start, {120, 400, 1}, {.priority = 30});
        fx::burst(emitter, fx::ellipse(x_start - r, y_start - r, x_start + r, y_start + r),
                  {{pt::elite_blood_start, 80}, {pt::elite_blood_explosion, 12}});
        if (auto* b = rt::create<monster_hitbox>(x_start, y_start, layer())) {
            b->sprite = spr_empty_hitbox_center_round;
            b->xscale = b->yscale = explode_radius;
            b->timers[0] = 8;
        }
    }
    if (frame >= gone) destroy();
}

void elite_blood_summon::on_draw()
{
    const bool buried = !summoning || desummoning;
    const rt::PaletteRow look = hit ? rt::PaletteRow{spr_monster_hit_palette, 1} : rt::PaletteRow{spr_elite_palette, 7};
    if (!exploding)
        rt::draw_sprite(sprite, image, buried ? x_start : x, buried ? y_start : y,
                        {.xscale = xscale, .yscale = yscale, .palette = look});
    else
        rt::draw_circle(x_start, y_start, explode_radius * 8, blood_red);
}

void elite_blood_summon::on_clean_up() { rt::particle_emitter_destroy(emitter); }

elite_blood_summon2::elite_blood_summon2()
{
    sprite = appear_look = spr_necro_summon2_appear;
    move_look = spr_necro_summon2_move;
}

void elite_blood_summon2::on_create()
{
    elite_blood_summon::on_create();
    life_time = 90;
    if (rt::Instance* h = combat::hero()) {
        const double d = rt::point_direction(x_start, y_start, h->x, h->y + 8);
        x_speed = rt::lengthdir_x(1, d);
        y_speed = rt::lengthdir_y(1, d);
    }
}
