/*
 * Carries a small zombie from its grave to its remains. The grave waits until the hero is near or
 * it is told to open, counts frame up to arise_time, then puts an arisen in its place and destroys
 * itself. The arisen climbs out, after which act() moves it between standing, walking, turning and
 * punching by state_counter. One palette row passes from grave to arisen to corpse, so the colours
 * match throughout.
 */
#include "content/graveyard/monsters/arisen.hpp"

#include "combat/gore.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "monsters/cultist/cultist.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(arisen, monster)
MK_CLASS(arisen_arise, monster_appear)
MK_CLASS(arisen_corpse, rt::Instance)

namespace {
const rt::Sound snd_bark_medium{"snd_bark_medium"};

/// The palette an arisen wears, or its hit flash and elite colours over it.
rt::PaletteRow arisen_look(const monster& m, int my_palette)
{
    const rt::PaletteRow shared = m.enemy_hit_palette_swap();
    return shared.palette ? shared : rt::PaletteRow{spr_arisen_palette, my_palette};
}
} // namespace

arisen::arisen() { sprite = spr_arisen_arise1; }

void arisen::on_create()
{
    monster::on_create();
    small = true;
    hp_max = hp = 3;
    x_speed = 0.1;
    corpse = rt::Class::of<arisen_corpse>();
    turning_rate = 12;
    state = rising;
    state_cd = 20 + rt::irandom(60);
    spawner = rt::Class::of<arisen_arise>();
    arise_speed = 5;
    attack_cd = 40;
    float_x = x;
    sprite_array = {{spr_arisen_stand, {}}, {spr_arisen_walk, {}}, {spr_arisen_turn, {}}, {spr_arisen_arise1, {}}, {},
                    {spr_arisen_attack, {}}};
    elite_create();
}

void arisen::new_whim() { state_cd = 45 + rt::irandom(90); }

void arisen::act()
{
    switch (state) {
    case rising: rise(); break;
    case walking:
        // At 0.1 px a step a rounded x alone would never move, so the sum builds up in float_x and
        // x shifts about once in ten steps. Code that moves x by other means must copy it back to
        // float_x.
        float_x += x_speed * facing();
        x = rt::round(float_x);
        shamble(8);
        break;
    case standing: shamble(20); break;
    case turning: turn_around(); break;
    case punching: punch(); break;
    default: break;
    }
}

void arisen::rise()
{
    image = state_counter / arise_speed;
    // With ten images at five steps each this ends on count 49, before the index can pass the last
    // image.
    if (state_counter >= arise_speed * frame_count() - 1) enter(standing);
}

void arisen::shamble(int steps_per_image)
{
    image = (state_counter / steps_per_image) % std::max(1, frame_count());
    if (state_counter >= state_cd) {
        // A whim: now and then it turns about; otherwise it sets off or stops.
        state_counter = 0;
        // irandom includes its upper bound, so 8, 9 and 10 out of eleven values make it turn.
        if (rt::irandom(10) > 7) {
            enter(turning);
        } else {
            state = state == walking ? standing : walking;
            new_whim();
        }
        return;
    }
    enemy_turn_check();
    if (state == turning) return;
    rt::Instance* h = combat::hero();
    // The count restarts at each whim, so no punch comes in the first 40 steps after one.
    if (!h || state_counter < attack_cd) return;
    // Positive means in front, whichever way it faces: at x 130 facing left, a hero at 100 gives
    // -1 * -30 = 30, within reach.
    const double ahead = facing() * (h->x - x);
    if (ahead > 4 && ahead < 64 && std::abs(h->box().bottom - box().bottom) <= 16) enter(punching);
}

void arisen::turn_around()
{
    image = 0;
    const double before = xscale;
    enemy_turn(walking);
    // An unchanged xscale means the turn is still under way; the rest runs only on the step it
    // flips.
    if (xscale == before) return;
    float_x = x;
    new_whim();
    if (rt::one_in(2)) {
        enter(standing);
        new_whim();
    }
}

void arisen::punch()
{
    constexpr int grunt = 1, reach_back = 48, lunge_end = 52, strike = 54, strike_life = 8, done = 80;
    if (state_counter == grunt) rt::play_sound_on(monster_emitter, snd_zombie_punch);
    // Integer division gives images 0 to 5 up to step 47, then 6 to 13 by step 79; step 54, when
    // the hitbox appears, shows 6 + 48 / 32 = 7.
    if (state_counter < reach_back)
        image = 6 * state_counter / reach_back;
    else
        image = std::min(13, 6 + 8 * (state_counter - reach_back) / (done - reach_back));
    if (state_counter >= reach_back && state_counter < lunge_end) enemy_push_x(facing());
    if (state_counter == strike) {
        rt::play_sound_on(monster_emitter, snd_bark_medium);
        if (auto* b = rt::create<monster_hitbox>(x, y - 16, monster_effects_layer)) {
            b->xscale = 4 * facing();
            b->yscale = 2;
            b->timers[0] = strike_life;
        }
    }
    if (state_counter >= done) {
        // The lunge can shift x while float_x stands still; without this the next walking step
        // would snap it back.
        float_x = x;
        enter(standing);
        new_whim();
    }
}

void arisen::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .yscale = yscale, .alpha = alpha, .palette = arisen_look(*this, my_palette)});
    if (elite_type > 0) rt::draw_sprite(spr_elite_sign, (elite_sign_i / 4) % 2, x, box().top - 12 + elite_sign_i / 31);
}

void arisen::end_hit_flash()
{
    // Its remains keep its rags' colours, so it lays them down itself.
    if (hp <= 0 && (status == plain || hp_max > 20) && corpse) {
        if (auto* c = rt::create<arisen_corpse>(x, box().bottom, layer_start)) {
            c->xscale *= xscale;
            c->my_palette = my_palette;
        }
        // Emptied before the base class runs, so that no second corpse can be made from it.
        corpse = {};
    }
    monster::end_hit_flash();
}

// ---- The grave

arisen_arise::arisen_arise() { sprite = spr_arisen_arise0; }

void arisen_arise::on_create()
{
    monster_appear::on_create();
    my_palette = rt::irandom(std::max(1, rt::palette_rows(spr_arisen_palette)) - 1);
    arise_distance = 128;
    arise_time = 5 * std::max(1, frame_count());
    auto_rise = true;
}

void arisen_arise::on_timer(int n)
{
    if (n != wake) return monster_appear::on_timer(n);
    active = true;
    visible = true;
    rt::play_sound_at(snd_arisen_digout, x, y, {120, 400, 1}, {.priority = 10});
}

void arisen_arise::on_user(int n)
{
    if (n == spawn_op) return hand_over();
    monster_appear::on_user(n);
}

void arisen_arise::on_step()
{
    rt::Instance* h = combat::hero();
    // Waking comes before the pause check, so a grave can open during a pause but digs no further
    // until it ends.
    if (auto_rise && !active && h) {
        const rt::View& v = rt::view();
        if (x >= v.x && x <= v.right() && y >= v.y && y <= v.bottom() &&
            rt::point_distance(x, y, h->x, h->y) < arise_distance)
            on_timer(wake);
    }
    if (!active || g::monster_pause) return;
    frame += 1;
    // Two counts a step when clear, one with the hero on it: eight images give an arise_time of
    // 40, which takes 20 steps or 40.
    if (!h || !overlaps(*h)) frame += 1; // a hero standing on the grave holds it down
    image = frame_count() * frame / arise_time;
    if (frame >= arise_time) hand_over();
}

void arisen_arise::hand_over()
{
    if (rt::Instance* t = trigger.get()) t->x = x;
    const int palette = my_palette;
    auto* a = static_cast<arisen*>(rt::Class::of<arisen>().create(x, y, rt::layer_or_create("Monsters", 100),
                                                                  [&](rt::Instance& fresh) { fresh.xscale = xscale; }));
    // The newcomer may already be gone when creation returns, so it is tested before its fields
    // are set; the grave goes either way.
    if (a && a->exists()) {
        a->my_palette = palette;
        if (spawner_set) a->spawner = cls();
        monster = a;
    }
    destroy();
}

void arisen_arise::on_draw()
{
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .palette = {spr_arisen_palette, my_palette}});
}

// ---- The remains

arisen_corpse::arisen_corpse() { sprite = spr_arisen_corpse; }

void arisen_corpse::on_create()
{
    x = rt::round(x);
    image_speed = 0;
    frame = 0;
    frame_speed = 5;
}

void arisen_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    // With six images at five steps each, frame 25 shows the last one and frame 26 leaves it as
    // the stain.
    if (frame > frame_speed * (frame_count() - 1)) {
        // The last image is a heap of bones and grey rags, the same in every palette.
        gib_piece::stain(sprite, frame_count() - 1, x, y, xscale);
        destroy();
    }
}

void arisen_corpse::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .yscale = yscale, .palette = {spr_arisen_palette, my_palette}});
}
