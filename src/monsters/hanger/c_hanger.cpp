/*
 * Runs a hanging monster that lowers a claw on a hose to the height of the hero. wait checks the
 * cooldown, the column below and the line of sight, then fixes claw_range and enters claw_down;
 * claw_up brings the claw home and restarts the cooldown. The claw is a separate instance, linked
 * both ways through claw and parent. Its height comes from claw_y, which place_claw derives from
 * claw_movement_curve.
 */
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "monsters/hanger/hangers.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(c_hanger, monster)
MK_CLASS(c_hanger_claw, hanger_grip)

namespace {
const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
const rt::Sprite spr_c_hanger_idle{"spr_c_hanger_idle"}, spr_c_hanger_idle_w{"spr_c_hanger_idle_w"};
const rt::Sprite spr_c_hanger_attack{"spr_c_hanger_attack"}, spr_c_hanger_attack_w{"spr_c_hanger_attack_w"};
const rt::Sprite spr_c_hanger_hose{"spr_c_hanger_hose"};
const rt::Sprite spr_c_hanger_claw{"spr_c_hanger_claw"};
} // namespace

c_hanger::c_hanger() { sprite = spr_c_hanger_idle; }

void c_hanger::on_create()
{
    monster::on_create();
    hp_max = hp = 3;
    corpse = rt::Class::of<c_hanger_corpse>();
    in_background = true;
    state = idle;
    // The cooldown begins full, so the first attack needs no waiting.
    attack_cd_max = attack_cd = 240;
    claw = {};
    claw_y_start = 11;
    claw_y = 0;
    claw_range_max = claw_range = 120;
    // An angle in degrees: 180 is the claw at home, 0 fully lowered.
    claw_movement_curve = 180;
    // Goes into 180 exactly 24 times, so the curve lands on 0 and 180; a step that doesn't divide
    // it would overshoot the limits tested in act.
    claw_movement_delta = 7.5;
    sprite_array = {{spr_c_hanger_idle, spr_c_hanger_idle_w},
                    {},
                    {},
                    {spr_c_hanger_attack, spr_c_hanger_attack_w},
                    {spr_c_hanger_attack, spr_c_hanger_attack_w}};
    elite_create();
}

void c_hanger::count() { attack_cd = std::min(attack_cd + 1, attack_cd_max); }

void c_hanger::act()
{
    constexpr int lowered = 80;
    switch (state) {
    case idle: wait(); break;
    case claw_down:
        enemy_image_index_cycle(lowered);
        // The check on claw keeps a second one from being made while the first is still out.
        if (state_counter == 1 && !claw) {
            rt::play_sound_on(monster_emitter, snd_imp_fireball);
            if (auto* c = rt::create<c_hanger_claw>(x, y + claw_y_start, monster_effects_layer)) {
                c->parent = this;
                claw = c;
            }
        }
        place_claw();
        // The curve reaches 0 after 24 steps, and the claw then hangs at its lowest point for the
        // rest of the 80.
        if (claw_movement_curve > 0) claw_movement_curve -= claw_movement_delta;
        if (state_counter == lowered) enter(claw_up);
        break;
    case claw_up:
        enemy_image_index_cycle(lowered);
        place_claw();
        if (claw_movement_curve < 180) claw_movement_curve += claw_movement_delta;
        // Normally ends on the second test, when the claw is home after about 25 steps; the count
        // is the upper limit.
        if (state_counter >= lowered || claw_y == claw_y_start) {
            if (rt::Instance* c = claw.get()) c->destroy();
            claw = {};
            attack_cd = 0;
            enter(idle);
        }
        break;
    default: break;
    }
}

void c_hanger::wait()
{
    enemy_image_index_cycle(80);
    rt::Instance* h = combat::hero();
    if (!h) return;
    // Its dangling mouth bites whoever brushes it, but only while the claw is home.
    if (h->meets_rectangle(x - 6, y + 16, x + 5, y + 21)) combat::hurt_hero(*h);
    if (attack_cd < attack_cd_max) return;
    if (h->meets_rectangle(x - 16, y, x + 15, y + claw_y_start + claw_range_max) &&
        !combat::wall_on_line(x, y, h->x, h->y)) {
        // Stops the claw level with the hero's y: for a hero 80 below, the range is 69 and the
        // lowest claw_y is 11 + 69 = 80.
        claw_range = std::min(claw_range_max, h->y - y - claw_y_start);
        enter(claw_down);
    }
}

void c_hanger::place_claw()
{
    // Half a cosine wave: the claw eases out and in.
    claw_y = rt::round(claw_y_start + 0.5 * claw_range * (1 + rt::dcos(claw_movement_curve)));
    if (rt::Instance* c = claw.get()) c->y = y + claw_y;
}

void c_hanger::on_draw()
{
    const rt::PaletteRow palette = enemy_hit_palette_swap();
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .yscale = yscale, .palette = palette});
    // The hose starts 10 below the origin and is stretched by claw_y - 10, so it lengthens with
    // the claw.
    if (claw) rt::draw_sprite(spr_c_hanger_hose, 0, x, y + 10, {.yscale = claw_y - 10, .palette = palette});
    if (elite_type > 0) {
        const int i = elite_sign_i;
        rt::draw_sprite(spr_elite_sign, (i / 4) % 2, x, box().top - 12 + i / 31);
    }
}

c_hanger_claw::c_hanger_claw() { sprite = spr_c_hanger_claw; }

void c_hanger_claw::on_step()
{
    if (g::monster_pause) return;
    // The cast is unchecked, so parent must be a c_hanger, as set in claw_down.
    auto* p = static_cast<c_hanger*>(parent.get());
    if (!p || !p->exists()) {
        destroy();
        return;
    }
    if (p->x < 0) x = p->x; // carried off the stage by a beast's grab
    y = p->y + p->claw_y;
    frame += 1;
    image = (frame / frame_speed) % std::max(1, frame_count());
    // grip() is reached only when the claw overlaps the hero, and its result decides whether he is
    // hurt.
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && grip()) combat::hurt_hero(*h);
}

void c_hanger_claw::on_timer(int n)
{
    if (n == give_up) {
        if (auto* p = static_cast<c_hanger*>(parent.get())) {
            p->enter(c_hanger::idle);
            // Clears the link before the claw goes, so the hanger is free to make a new one.
            p->claw = {};
        }
        destroy();
        return;
    }
    hanger_grip::on_timer(n);
}
