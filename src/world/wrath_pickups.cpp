/*
 * Handles pickups that act on the hero's health or wrath, and the dispensers that supply the wrath
 * ones. A pickup applies its effect in touch_hero, sends a burst from an emitter fitted to its box
 * and destroys itself; the shield and the wrath pickup stay in place when the hero can't use them.
 * Dispensers play an appearing animation and create a bonus_sp from a timer started along with it.
 */
#include "world/wrath_pickups.hpp"

#include "combat/artifacts.hpp"
#include "combat/hero_effects.hpp"
#include "combat/player_playable.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/mage/mage_effects.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(bonus, rt::Instance)
MK_CLASS(bonus_glowing, bonus)
MK_CLASS(bonus_hp_cross, bonus_glowing)
MK_CLASS(bonus_hp_shield, bonus_glowing)
MK_CLASS(bonus_sp, bonus)
MK_CLASS(special_appear_infinite, rt::Instance)
MK_CLASS(special_appear_once, special_appear_infinite)

namespace {
constexpr int extra_cross_heal = art::reliquary; // the artifact that doubles the cross
constexpr int wrath_boost1 = art::drop_of_fire, wrath_boost2 = art::ounce_of_flame;
constexpr int shine_wait = 150;
} // namespace

// ---- The base

void bonus::setup(rt::ClassSetup& c) { c.collides<&bonus::touched>(); }

// Aims the emitter afresh on each call, so bursts follow the pickup's present box. The area is 2
// px smaller on each side: a box from 100 to 116 emits between 102 and 114.
rt::PartEmitter& bonus::emitter()
{
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system2);
    const rt::Box b = box();
    fx::aim(se, fx::rectangle(b.left + 2, b.top + 2, b.right - 2, b.bottom - 2));
    return se;
}

void bonus::take()
{
    rt::particle_emitter_burst(emitter(), pt::player_hit, 30);
    destroy();
}

void bonus::touch_hero(player_playable&) { take(); }

// irandom(10) can return 0; the added 1 keeps the delay between 1 and 11 steps.
void bonus_glowing::on_create() { timers[glow] = 1 + rt::irandom(10); }

void bonus_glowing::on_timer(int n)
{
    if (n != glow) return;
    rt::particle_emitter_burst(emitter(), pt::silver_glow, 1);
    timers[glow] = 1 + rt::irandom(10);
}

// ---- Health

bonus_hp_cross::bonus_hp_cross()
{
    sprite = spr_bonus_hp_cross;
    image_speed = 0;
}

void bonus_hp_cross::on_create()
{
    bonus_glowing::on_create();
    image_speed = 0;
    timers[shine] = shine_wait;
}

void bonus_hp_cross::on_timer(int n)
{
    // Without the base call the silver glow would stop, since this override receives its timer
    // too.
    bonus_glowing::on_timer(n);
    if (n == shine) image_speed = 0.25; // baked at one image a step
}

void bonus_hp_cross::on_animation_end()
{
    image_speed = 0;
    image = 0;
    // Closes the cycle: 150 steps at rest, one run of the shine, then rest again.
    timers[shine] = shine_wait;
}

void bonus_hp_cross::touch_hero(player_playable& hero)
{
    hero.hp += 1 + combat::artifact(extra_cross_heal);
    rt::play_sound(snd_bonus_hp, {.priority = 30});
    take();
}

bonus_hp_shield::bonus_hp_shield() { sprite = spr_bonus_hp_shield; }

void bonus_hp_shield::touch_hero(player_playable& hero)
{
    // At 2 hp or more the shield stays where it is and can be taken later.
    if (hero.hp >= 2) return;
    hero.hp += 1;
    rt::play_sound(snd_bonus_shield, {.priority = 30});
    rt::create_at_depth<mage_double_shield>(hero.x, hero.y, hero.depth() - 1);
    take();
}

// ---- Wrath

bonus_sp::bonus_sp() { sprite = spr_bonus_sp; }

void bonus_sp::touch_hero(player_playable& hero)
{
    // Nothing is used up while the ult is starting or the charge is full.
    if (hero.ult_start || hero.ult_charge >= hero.ult_charge_max) return;
    // Each artifact value of 1 adds one more chunk. With a chunk of 10 and both at 1 the gain is
    // 30, and a charge of 85 out of 100 is capped at 100.
    const double gain = hero.ult_charge_chunk * (1 + combat::artifact(wrath_boost1) + combat::artifact(wrath_boost2));
    hero.ult_charge = std::min(hero.ult_charge + gain, hero.ult_charge_max);
    // The early return above rules out a full charge, so this effect marks only the pickup that
    // completes it.
    if (hero.ult_charge >= hero.ult_charge_max) rt::create_at_depth<player_ult_charged>(x, y, hero.depth() + 1);
    rt::particle_emitter_burst(emitter(), pt::special_up, 30);
    rt::play_sound(snd_bonus_sp, {.priority = 30});
    // Calls destroy directly because take would add the player_hit burst to its own.
    destroy();
}

// ---- Dispensers

special_appear_infinite::special_appear_infinite()
{
    sprite = spr_special_appear;
    image_speed = 0;
    visible = false;
}

void special_appear_infinite::on_create()
{
    special_bar_activate = 0;
    image_speed = 0;
    visible = false;
    timers[check] = 30;
}

void special_appear_infinite::appear()
{
    visible = true;
    image = 0;
    image_speed = appear_speed;
    rt::play_sound(snd_special_appear, {.priority = 10});
    // Leaving out two frames makes the drop come before the animation ends: 12 frames at speed 0.5
    // give 20 steps. The one-shot dispenser depends on this, as it destroys itself at the end.
    timers[drop] = static_cast<int>(std::lround((frame_count() - 2) / appear_speed));
}

void special_appear_infinite::on_timer(int n)
{
    if (n == check) {
        // Renewed before the early return, so the watch goes on when there is no hero or a pickup
        // still lies here.
        timers[check] = 30;
        const auto* hero = rt::first<player_playable>();
        if (!hero || place_meeting<bonus_sp>(x, y)) return;
        if (hero->ult_charge < special_bar_activate && !hero->ult_on && !hero->ult_start) appear();
    }
    if (n == drop) rt::create<bonus_sp>(x, y, layer());
}

void special_appear_infinite::on_animation_end()
{
    image_speed = 0;
    image = 0;
    visible = false;
}

void special_appear_once::on_create()
{
    image_speed = 0;
    visible = false;
    // Doesn't call the base version, so the first check comes after 10 steps instead of 30.
    timers[check] = 10;
}

void special_appear_once::on_timer(int n)
{
    // The check timer isn't renewed and the hero's charge isn't consulted, so it appears exactly
    // once.
    if (n == check) appear();
    if (n == drop) rt::create<bonus_sp>(x, y, layer());
}

void special_appear_once::on_animation_end() { destroy(); }
