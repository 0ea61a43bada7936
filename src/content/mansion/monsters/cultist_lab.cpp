/*
 * Drives a monster that alternates between idling and walking on a random timer and leaves either
 * one through decide, which tries a turn first, then a bottle, then a bite. The throw and the bite
 * run on state_counter and end in idle with a fresh wait before the next walk. attack_cd holds
 * back the bottle but not the bite. float_x carries the walking position, so code that moves x has
 * to move it too.
 */
#include "content/mansion/monsters/cultist_lab.hpp"

#include "combat/gore.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(cultist_lab, monster)
MK_CLASS(cultist_lab_appear1, monster_appear)

namespace {
const rt::Sprite spr_cultist_lab_appear{"spr_cultist_lab_appear"};
const rt::Sound snd_enemy_chain{"snd_enemy_chain"}, snd_enemy_bite{"snd_enemy_bite"};
// These are steps, not pictures: 108 falls on picture 18 of the throw, 57 on picture 9 of the
// bite.
constexpr int throw_release = 108, bite_strike = 57, bite_done = 85;
} // namespace

cultist_lab::cultist_lab() { sprite = spr_cultist_lab_idle; }

void cultist_lab::on_create()
{
    monster::on_create();
    x_speed = walk_speed;
    hp_max = hp = 2;
    corpse = rt::Class::of<human_corpse>();
    corpse_palette = 7;
    attack_cd_max = 360;
    attack_cd = 360 - 60 - rt::irandom(120);
    turning_rate = 8;
    state = idle;
    state_delay = 12;
    idle_walk_timer_max = 360;
    idle_walk_timer = idle_walk_timer_max - rt::irandom(90);
    // Puts the first idle ten steps short of its end, so it soon sets off walking.
    state_counter = idle_walk_timer - 10;
    ult_charge = 1;
    sprite_array = {
        {spr_cultist_lab_idle, spr_cultist_lab_idle_w},      {spr_cultist_lab_walk, spr_cultist_lab_walk_w},
        {spr_cultist_lab_turn, spr_cultist_lab_turn_w},      {spr_cultist_lab_idle, spr_cultist_lab_idle_w},
        {spr_cultist_lab_idle, spr_cultist_lab_idle_w},      {spr_cultist_lab_attack1, spr_cultist_lab_attack1_w},
        {spr_cultist_lab_attack2, spr_cultist_lab_attack2_w}};
    elite_create();
}

// A step with hit set is worth 61: from 180, three of them fill the cooldown to 360, so hurting it
// brings the bottle sooner.
void cultist_lab::count() { attack_cd = std::min(attack_cd + 1 + (hit ? 60 : 0), attack_cd_max); }

double cultist_lab::ahead() const
{
    rt::Instance* h = combat::hero();
    // The sign is relative to facing: facing left with the hero 20 px to the left gives 20. With
    // no hero, the huge negative value fails every range test in decide.
    return h ? facing() * (h->x - x) : -1e9;
}

void cultist_lab::act()
{
    switch (state) {
    case idle: idle_step(); break;
    case walk: walk_step(); break;
    case turn:
        image = state_counter / 3;
        // Set before enemy_turn can enter idle, so the idle after a turn lasts only the 12 steps
        // of state_delay before it walks, unless decide picks something else.
        idle_walk_timer = state_delay;
        enemy_turn(idle);
        break;
    case bottle: bottle_step(); break;
    case bite: bite_step(); break;
    default: break;
    }
}

bool cultist_lab::decide(bool walking)
{
    const double a = ahead();
    // A hero just behind turns it: farther back while it walks than while it stands.
    enemy_turn_check(!facing_player_check() && a < 0 && a >= (walking ? -120 : -32));
    if (state == turn) return true;
    const rt::View& v = rt::view();
    if (attack_cd >= attack_cd_max && a > 32 && a < 120 && x >= v.x && x < v.right() && y >= v.y && y < v.bottom()) {
        enter(bottle);
        return true;
    }
    rt::Instance* h = combat::hero();
    // The bite needs no cooldown, only a clear line to a hero at most 32 px ahead and roughly
    // level: its y may be up to 24 px above his or just under 18 below.
    if (h && y >= h->y - 24 && y < h->y + 18 && a > 0 && a <= 32 && !combat::wall_on_line(x, y, h->x, h->y)) {
        enter(bite);
        return true;
    }
    return false;
}

void cultist_lab::idle_step()
{
    image = state_counter / 40;
    if (state_counter < state_delay || decide(false)) return;
    if (state_counter >= idle_walk_timer) enter(walk);
}

void cultist_lab::walk_step()
{
    float_x += x_speed * facing();
    x = rt::round(float_x);
    image = state_counter / 5;
    if (state_counter < state_delay || decide(true)) return;
    if (state_counter >= idle_walk_timer) {
        enter(idle);
        idle_walk_timer = 60 + rt::irandom(360);
    }
}

void cultist_lab::bottle_step()
{
    image = state_counter / 6;
    if (state_counter == 1)
        charge_voice = rt::play_sound_on(monster_emitter, snd_gorgon_charge, {.priority = 30, .loop = true});
    if (state_counter == throw_release) {
        const double f = facing();
        if (!combat::wall_meets(*this, x + 4 * f, y)) {
            x += 4 * f;
            // walk_step rebuilds x from float_x, so without this the lunge would be undone at the
            // next walk.
            float_x = x;
        }
        rt::stop(charge_voice);
        if (auto* b = rt::create<cultist_lab_bottle>(x + 16 * f, y - 16, monster_effects_layer)) {
            b->h_speed = 2 * f;
            if (rt::Instance* h = combat::hero()) b->target_y = h->box().bottom;
        }
        rt::play_sound_on(monster_emitter, snd_viper_spit, {.priority = 30});
    }
    if (state_counter >= 6 * frame_count() - 1) {
        enter(idle);
        idle_walk_timer = 60 + rt::irandom(180);
        // Even a roll of 60 leaves 300 steps to the next throw, fewer if it is hit meanwhile.
        attack_cd = rt::irandom(60);
    }
}

void cultist_lab::bite_step()
{
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_chain, {.priority = 10});
    image = state_counter < 49 ? state_counter / 7 : 7 + (state_counter - 49) / 4;
    if (state_counter == bite_strike) {
        rt::create<monster_hitbox>(x - 8 + 26 * facing(), y - 8, monster_effects_layer);
        rt::play_sound_on(monster_emitter, snd_enemy_bite, {.priority = 10});
    }
    if (state_counter >= bite_done) {
        enter(idle);
        idle_walk_timer = 60 + rt::irandom(180);
    }
}

// ---- Marker

cultist_lab_appear1::cultist_lab_appear1() { sprite = spr_cultist_lab_appear; }

void cultist_lab_appear1::on_create()
{
    monster_appear::on_create();
    // Comes after the base's on_create and leaves an elite type other than 0 as it is.
    if (elite_type == 0) elite_type = -1;
}
