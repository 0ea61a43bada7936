/*
 * Holds a monster during a beast's maul and settles what becomes of it. The dummy copies the
 * monster's look and hit points, then a repeating timer takes one point at a time, shakes the body
 * and pays the hero in blood and Wrath charge for the teeth spent. When the points run out, finish
 * tears the monster apart; when the hero lets go early, release_target gives it back with what is
 * left. The boss variant changes the hit points and both endings, so that its monster is handed
 * back with damage instead of being torn apart.
 */
#include "heroes/beast/grab_dummies.hpp"

#include "combat/core_link.hpp"
#include "combat/gore.hpp"
#include "combat/hero_effects.hpp"
#include "combat/melee_confirm.hpp"
#include "combat/monster.hpp"
#include "effects/burst.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include "effects/particles/damage_types.hpp"

#include <algorithm>
#include <cmath>

using combat::artifact;

MK_CLASS(beast_target_dummy, rt::Instance)
MK_CLASS(beast_boss_dummy, beast_target_dummy)
MK_CLASS(reptile_charge_se, rt::Instance)

beast_hero* beast_in_play()
{
    // Null when there is no hero or the hero is not a beast, so callers have to test it.
    player* p = the_hero();
    return p && p->is<beast_hero>() ? static_cast<beast_hero*>(p) : nullptr;
}

// Takes over the hero's charging_target at once, which is how the maul finds the dummy. The look
// and hit points come later through adopt; the first tick waits damage_speed steps, 10 without a
// hero.
void beast_target_dummy::on_create()
{
    summoned = true;
    summoned_target = small = false;
    armor = 0;
    in_background = true;
    draw_red = 0;
    blood_point = 0;
    special_palette = spr_elite_palette;
    image_speed = 0;
    monster_layer = rt::layer_or_create("Monsters", 100);
    blood = rt::particle_emitter_create(g::blood_system1);
    spray_box();
    beast_hero* hero = beast_in_play();
    damage_speed = hero ? hero->charge_damage_speed : 10;
    if (hero) {
        hero->charging_target = this;
        set_depth(hero->depth() + 1);
    }
    rt::play_sound(snd_beast_charge_attack, {.priority = 40});
    rt::create<reptile_charge_se>(x, y, hero ? hero->player_effects_layer : rt::Layer{});
    timers[tick] = damage_speed;
    timers[spray_timer] = 2;
}

// A summoned monster gives no charge and no blood. The spray area is measured again because the
// new sprite changes the box.
void beast_target_dummy::adopt(monster& m)
{
    target_id = &m;
    sprite = m.sprite;
    image = m.image;
    xscale = m.xscale;
    yscale = m.yscale;
    ult_charge = m.summoned ? 0 : m.ult_charge;
    no_blood = m.summoned;
    elite_type = m.elite_type;
    take_hit_points(m);
    spray_box();
}

// Doubled because one point goes each tick and pay falls on even counts: a monster with 3 points
// lasts 6 ticks and can pay at 4, 2 and 0.
void beast_target_dummy::take_hit_points(const monster& m)
{
    hp = 2 * m.hp;
    hp_max = 2 * m.hp_max;
    hp_min = 2 * std::min(m.hp_min, m.hp_max);
}

// Not doubled and capped at 16, so a boss is held for 16 ticks at most, however many points it
// has.
void beast_boss_dummy::take_hit_points(const monster& m)
{
    hp = std::min(m.hp, 16.0);
    hp_max = 16;
    hp_min = std::min(m.hp_min, 16.0);
}

// The id test tells a dummy that has not adopted anything yet from one whose monster is gone.
void beast_target_dummy::on_begin_step()
{
    // A monster taken away by other code while held: the dummy lets go, and the hero hops off.
    if (target_id.id() != 0 && !target_id.get()) destroy();
}

// Insets the box by a tenth plus 1 px a side: 40 px wide loses 5 at each end. It is called again
// before each spray because the shake moves the body.
void beast_target_dummy::spray_box()
{
    const rt::Box b = box();
    const int sx = 1 + b.width() / 10, sy = 1 + b.height() / 10;
    part_l = b.left + sx;
    part_r = b.right - sx;
    part_t = b.top + sy;
    part_b = b.bottom - sy;
    fx::aim(blood, fx::rectangle(part_l, part_t, part_r, part_b));
}

// Blood flies away from the hero, in degrees: -30 to 60 on its right, mirrored to 120 to 210 on
// its left. With no hero the right side is used.
void beast_target_dummy::away_range(double& lo, double& hi) const
{
    const beast_hero* hero = beast_in_play();
    const bool right_of_hero = !hero || x > hero->x;
    lo = right_of_hero ? -30 : 120;
    hi = right_of_hero ? 60 : 210;
}

void beast_target_dummy::on_timer(int n)
{
    switch (n) {
    case tick: {
        hp -= 1;
        beast_hero* hero = beast_in_play();
        // Odd and even ticks shift the body by opposite amounts, so each pair cancels and the
        // dummy does not drift.
        const bool odd = static_cast<long>(hp) % 2 != 0;
        x += (odd ? 2 : -2) * xscale;
        draw_red = odd ? 0 : 1;
        // Points below the monster's earlier lowest are the ones that pay. With 3 points and a
        // lowest of 2 the dummy starts at 6 with hp_min 4, so the tick to 4 is free and those to 2
        // and 0 pay.
        if (!odd && hp < hp_min && hero) pay_tick(*hero);
        // At 0 the tick is not set again; the end timer from pay_tick takes over.
        if (hp != 0) {
            timers[tick] = damage_speed;
            rt::play_sound(snd_beast_charge_attack, {.priority = 40});
            if (auto* se = rt::create<reptile_charge_se>(x, y, hero ? hero->player_effects_layer : rt::Layer{}))
                se->xscale = odd ? -1 : 1;
        }
        double lo, hi;
        away_range(lo, hi);
        spray_box();
        pt::blood1->set_direction(lo, hi);
        pt::blood2->set_direction(lo, hi);
        rt::particle_emitter_burst(blood, pt::blood1, 30);
        rt::particle_emitter_burst(blood, pt::blood2, 20);
        rt::particle_emitter_burst(blood, pt::blood3, 20);
        rt::particle_emitter_burst(blood, pt::blood4, 20);
        if (auto* drop = rt::create<blood_gib>(rt::random_range(part_l, part_r), rt::random_range(part_t, part_b),
                                               monster_layer))
            drop->launch(rt::random_range(lo + 30, hi - 30));
        break;
    }
    case end: finish(); break;
    case spray_timer: {
        // A thin jet, 2 degrees wide, in a new random direction every 4 steps.
        const int a = rt::irandom(359);
        spray_box();
        pt::blood1->set_direction(a - 1, a + 1);
        rt::particle_emitter_burst(blood, pt::blood1, 30);
        rt::particle_emitter_burst(blood, pt::blood2, 10);
        timers[spray_timer] = 4;
        break;
    }
    default: break;
    }
}

// Each paid tick costs one tooth of 600, so full teeth cover six, and the gauge stops at 0. The
// blood is doubled for a hero at 0 hit points with last_breath, while blood_point keeps the plain
// sum for finish.
void beast_target_dummy::pay_tick(beast_hero& hero)
{
    const double doubled = hero.hp == 0 && artifact(combat::last_breath) ? 2 : 1;
    hero.beast_blood += ult_charge * doubled;
    hero.teeth = std::max(0.0, hero.teeth - hero.tooth);
    hero.maul_tick_paid();
    blood_point += ult_charge;
    // For an ordinary monster this undoes the doubling, so the killing charge is counted against
    // its own maximum.
    if (hp <= 0) hp_max /= 2;
    // The Wrath rule as for a monster that is not summoned: a summoned one is worth nothing anyway.
    player_ult_charge(ChargeTarget{.summoned = false,
                                   .small = false,
                                   .hp = hp,
                                   .hp_max = hp_max,
                                   .ult_charge = ult_charge,
                                   .elite_type = elite_type,
                                   .x = x,
                                   .y = y},
                      1);
    // The short delay lets the hero begin its hop, as maul sees the empty hit points before the
    // body bursts.
    if (hp <= 0) timers[end] = 2;
}

void beast_target_dummy::on_user(int n)
{
    if (n == release_target_op) release_target();
}

void beast_target_dummy::park_monster_here(monster& m) const
{
    m.x = m.float_x = x;
    m.y = m.float_y = y;
}

void beast_target_dummy::finish()
{
    rt::play_sound(snd_beast_attack_confirm, {.priority = 50});
    beast_hero* hero = beast_in_play();
    if (!no_blood && hero) {
        const double a7 = artifact(combat::rich_kills);
        const double doubled = hero->hp == 0 && artifact(combat::last_breath) ? 2 : 1;
        // The closing bonus is half of blood_point cut to a whole number, or all of it plus 1 with
        // rich_kills: 5 gives 2 or 6.
        hero->beast_blood += doubled * (a7 + std::trunc(blood_point / (2 - a7)));
    }
    if (monster* m = target_id.get()) {
        // Moved before it is destroyed, so that whatever its end leaves behind appears at the
        // dummy.
        park_monster_here(*m);
        m->destroy(); // torn apart: the kill pays, no corpse is left
    }
    double lo, hi;
    away_range(lo, hi);
    spray_box();
    pt::blood1->set_direction(lo, hi);
    pt::blood2->set_direction(lo, hi);
    rt::particle_emitter_burst(blood, pt::blood1, 50);
    rt::particle_emitter_burst(blood, pt::blood2, 25);
    rt::particle_emitter_burst(blood, pt::blood3, 25);
    rt::particle_emitter_burst(blood, pt::blood4, 25);
    for (int i = 0; i < 5; ++i) {
        if (auto* drop = rt::create<blood_gib>(rt::random_range(part_l, part_r), rt::random_range(part_t, part_b),
                                               monster_layer))
            drop->launch(rt::random_range(lo + 30, hi - 30));
    }
    const int pieces = blood_point > 4 ? 6 : 4;
    for (int i = 0; i < pieces; ++i) {
        if (auto* meat = rt::create<meat_gib>(x, y, monster_layer)) {
            // The two speeds share 4 px a step: 1 sideways leaves 3 vertical, each with its own
            // random sign.
            const double r = rt::random_range(0, 4);
            meat->h_move = rt::choose({-1.0, 1.0}) * r;
            meat->v_move = rt::choose({-1.0, 1.0}) * (4 - r);
        }
    }
    if (hero && artifact(combat::wrath_on_kill)) {
        // The step drains 2 at a time, so every blood point is worth 200 steps of Wrath.
        hero->empower = 400 * blood_point;
        rt::create<player_empower>(hero->x, hero->y, hero->player_effects_layer);
    }
    destroy();
}

void beast_target_dummy::release_target()
{
    if (monster* m = target_id.get()) {
        park_monster_here(*m);
        // Back to the monster's scale, rounded up so a half-taken point is returned: 5 left of 6
        // gives 3.
        m->hp = std::ceil(hp / 2);
        // With nothing left, the monster gets 1 point and a damage event, so it dies through its
        // own damage handling.
        if (m->hp <= 0) {
            m->hp = 1;
            m->on_user(breakable::take_damage_op);
        }
        // Keeps the lowest mark current, so points already paid for do not pay again in a later
        // grab.
        m->hp_min = std::min(m->hp_min, m->hp);
    }
    destroy();
}

void beast_boss_dummy::release_target()
{
    if (monster* m = target_id.get()) {
        park_monster_here(*m);
        m->timers[breakable::hit_flash] = 1;
        double lost = hp_max - hp;
        if (m->elite_type > 0) {
            // An elite loses half, cut to a whole number: a hold from 16 down to 10 costs it 3 and
            // not 6.
            lost = std::trunc(lost / 2);
            m->hp = std::max(0.0, m->hp - lost);
        } else {
            // A maul carried to the end takes 18 points instead of 16.
            if (lost >= hp_max) lost += 2;
            if (m->hp - lost <= 0) {
                m->hp = 1;
                m->damage = 1;
                m->on_user(breakable::take_damage_op);
            } else {
                m->hp -= lost;
            }
        }
        m->hp_min = std::min(m->hp_min, m->hp);
    }
    destroy();
}

// Replaces the tearing apart: a boss goes through the same release as after an early let-go, so it
// survives if it has points left.
void beast_boss_dummy::finish()
{
    release_target();
    rt::play_sound(snd_beast_attack_confirm, {.priority = 50});
}

void beast_target_dummy::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale, .angle = angle};
    // The hit flash goes before the elite colours, which return on the next odd tick.
    if (draw_red)
        look.palette = {spr_monster_hit_palette, 1};
    else if (elite_type > 0)
        look.palette = {special_palette, elite_type};
    rt::draw_sprite(sprite, image, x, y, look);
}

void beast_target_dummy::on_clean_up() { rt::particle_emitter_destroy(blood); }

// Scattered by up to 4 px on each axis so that repeated slashes do not land on one spot.
void reptile_charge_se::on_create()
{
    x += rt::irandom_range(-4, 4);
    y += rt::irandom_range(-4, 4);
    image_speed = 0.5;
}
