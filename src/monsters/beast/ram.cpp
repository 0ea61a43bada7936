/*
 * Moves a charging beast through its states and carries its armour plate along. Standing fills a
 * cool-down and then decides between turning, hopping and winding up; the wind-up leads to a
 * charge, which skids round and charges again up to a limit. Each state sets `armor_x`, and act()
 * places the plate there afterwards. rammed_hero() and bonk() break off a charge from outside the
 * state methods, leaving the ram standing or dazed with its speed reversed.
 */
#include "monsters/beast/ram.hpp"

#include "combat/elite_effects.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "effects/screenshake.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(ram, monster)
MK_CLASS(ram_appear0, monster_appear)
MK_CLASS(ram_corpse, human_corpse)

namespace {
const rt::Sprite spr_ram_stand{"spr_ram_stand"}, spr_ram_stand_w{"spr_ram_stand_w"};
const rt::Sprite spr_ram_run{"spr_ram_run"}, spr_ram_run_w{"spr_ram_run_w"};
const rt::Sprite spr_ram_jump{"spr_ram_jump"}, spr_ram_jump_w{"spr_ram_jump_w"};
const rt::Sprite spr_ram_windup{"spr_ram_windup"}, spr_ram_windup_w{"spr_ram_windup_w"};
const rt::Sprite spr_ram_dazed{"spr_ram_dazed"}, spr_ram_dazed_w{"spr_ram_dazed_w"};
const rt::Sprite spr_ram_drift{"spr_ram_drift"}, spr_ram_drift_w{"spr_ram_drift_w"};
const rt::Sprite spr_ram_appear{"spr_ram_appear"}, spr_ram_corpse02{"spr_ram_corpse02"};

const rt::Sound snd_imp_jump{"snd_imp_jump"};

// Zero stays zero, so a ram at rest is neither braked nor thrown back.
double sign_of(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
} // namespace

ram::ram() { sprite = spr_ram_stand; }
ram_appear0::ram_appear0() { sprite = spr_ram_appear; }
ram_corpse::ram_corpse() { sprite = spr_ram_corpse02; }

void ram::on_create()
{
    monster::on_create();
    x_speed = 0;
    x_speed_max = 3;
    hp_max = hp = 6;
    x_speed_delta = 0.25;
    corpse = rt::Class::of<ram_corpse>();
    destination = y;
    state = standing;
    turning_rate = 8;
    attack_cd_max = 300;
    // Starting at 120 to 240 of 300, the first decision comes after 60 to 180 steps if nothing
    // hits the ram.
    attack_cd = 120 + rt::irandom(120);
    jump_steps = 2;
    drift_cd = 0, drift_cd_max = 30;
    drifts = 0, drifts_max = 3;
    idle_speed = 20;
    side_switch = false;
    armor_x_max = 12;
    armor_x = x + armor_x_max * facing();
    if (auto* plate = rt::create<ram_armor>(armor_x, y, layer())) {
        // The plate counts as orphaned without a bearer, so the link is set as soon as it exists.
        plate->parent_id = this;
        plate->yscale = 1.5;
        armor1 = plate;
    }
    // The turn shows the first image of the jump.
    sprite_array = {{spr_ram_stand, spr_ram_stand_w}, {spr_ram_run, spr_ram_run_w},
                    {spr_ram_jump, spr_ram_jump_w},   {spr_ram_jump, spr_ram_jump_w},
                    {spr_ram_jump, spr_ram_jump_w},   {spr_ram_windup, spr_ram_windup_w},
                    {spr_ram_dazed, spr_ram_dazed_w}, {spr_ram_drift, spr_ram_drift_w}};
    elite_create();
}

void ram::count()
{
    // skid_round() asks for the flip and it happens here, in a later step, so the rest of the
    // skid's last step still sees the old facing.
    if (side_switch) {
        xscale = -xscale;
        side_switch = false;
    }
}

void ram::act()
{
    switch (state) {
    case standing: stand(); break;
    case turning:
        armor_x = x;
        image = 0;
        enemy_turn(winding_up);
        break;
    case hopping_up:
    case hopping_down: hop(); break;
    case winding_up: wind_up(); break;
    case charging: charge(); break;
    case drift_turn: skid_round(); break;
    case dazed: reel(); break;
    default: break;
    }
    // The plate moves after the state has run, so it follows this step's position.
    if (ram_armor* plate = armor1.get()) plate->x = armor_x, plate->y = y;
}

void ram::stand()
{
    armor_x = x + armor_x_max * facing();
    // The idle picture goes back to its start at step 80 on a random draw. Otherwise it plays on
    // through images 4 to 7 and starts over at 160.
    if ((state_counter == 80 && rt::irandom(2) > 0) || state_counter == 160) state_counter = 0;
    image = state_counter / idle_speed;
    // Each step with `hit` set adds 31 instead of 1, so a ram under attack decides sooner.
    attack_cd = std::min(attack_cd + 1 + (hit ? 30 : 0), attack_cd_max);
    if (attack_cd < attack_cd_max) return;
    // The state is set directly, without enter(), since the counter is cleared below. A ram facing
    // away spends its decision on the turn, which leads to the wind-up.
    if (!facing_player_check()) {
        state = turning;
    } else {
        rt::Instance* h = combat::hero();
        if (h && std::abs(feet() - h->box().bottom) < 32) state = winding_up;
        enemy_down_check(jump_steps, false);
        enemy_up_check(jump_steps, false);
    }
    // Out of reach or not, the cool-down starts again.
    state_counter = 0;
    attack_cd = 0;
}

void ram::hop()
{
    armor_x = x;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_imp_jump);
    // The hop moves 2 px a step, so the gap to `destination` must be an even number of pixels for
    // y to meet it. A 32 px hop takes counts 11 to 26, then the counter jumps to 40 to go on to
    // the landing.
    if (state_counter >= 11 && y != destination) {
        y += 2 * sign_of(destination - y);
        float_y = y;
        if (y == destination && state_counter < 40) state_counter = 40;
    }
    image = state_counter <= 10 ? 0 : state_counter <= 19 ? 1 : state_counter <= 45 ? 2 : 3;
    if (state_counter == 60) enter(winding_up);
}

void ram::wind_up()
{
    constexpr int roar = 1, go = 42;
    armor_x = x + armor_x_max * facing();
    if (state_counter == roar) rt::play_sound_on(monster_emitter, snd_ram_charge);
    image = state_counter / 6;
    if (state_counter == go) {
        enter(charging);
        // A fresh wind-up gives the ram its full number of skids again.
        drifts = 0;
    }
}

void ram::charge()
{
    const double f = facing();
    // From rest the ram reaches its top speed of 3 after 12 steps of 0.25, and until count 12 it
    // does not look for a reason to turn.
    if (std::abs(x_speed) < x_speed_max) x_speed += x_speed_delta * f;
    float_x += x_speed;
    x = rt::round(float_x);
    armor_x = x + armor_x_max * f;
    enemy_image_index_cycle(32);
    if (state_counter < 12) return;
    // Counts steps in a row with the hero behind; facing him again clears it. At 30 the ram skids
    // round, as it does at once when there is no ground at foot height 32 px ahead.
    drift_cd = facing_player_check() ? 0 : drift_cd + 1;
    const double ahead = x + 32 * f;
    if (drift_cd >= drift_cd_max || (!combat::wall_at(ahead, feet()) && !combat::platform_at(ahead, feet()))) {
        enter(drift_turn);
        drift_cd = 0;
    }
}

void ram::skid_round()
{
    constexpr int done = 66;
    const double f = facing();
    const int n = std::max(1, frame_count());
    // With 12 images, image 0 puts the plate 12 px ahead, image 6 at the ram's centre and image 11
    // 10 px behind. That is close to where it belongs once the ram has flipped.
    armor_x = x + armor_x_max * f - rt::round(24 * (image / n)) * f; // the plate sweeps round with the head
    if (state_counter == 1) {
        rt::play_sound_on(monster_emitter, snd_zombie_punch);
        drifts += 1;
    }
    // Braked toward a standstill (a charge from the opposite way must not speed up instead).
    if (x_speed != 0) x_speed -= x_speed_delta * sign_of(x_speed);
    enemy_image_index(0, done, 0, 11);
    if (state_counter < done) return;
    side_switch = true;
    rt::Instance* h = combat::hero();
    // A hero standing more than 16 px above or below ends the run of charges; one in the air does
    // not count. With drifts_max 3 the third skid ends it in any case.
    const bool elsewhere = h && combat::facts(*h).grounded > 0 && std::abs(h->box().bottom - feet()) > 16;
    if (drifts >= drifts_max || elsewhere) {
        enter(standing);
        drifts = 0;
    } else {
        enter(charging);
        x_speed = 0.5;
    }
}

void ram::reel()
{
    // The bonk sounds once: the speed is still set on the first step, and has long run out when
    // the counter starts over at 40.
    if (state_counter == 1 && x_speed != 0) {
        rt::play_sound_on(monster_emitter, snd_bonk_1);
        if (elite_type > 0) {
            rt::play_sound_on(monster_emitter, snd_big_impact1);
            create_screenshake_h(4, 8);
            hp += 1; // an elite shrugs the bonk off
        } else {
            rt::play_sound_on(monster_emitter, snd_medium_impact_1);
        }
    }
    if (x_speed != 0) {
        // A recoil of 2.5 shrinks by 0.25 a step and ends after 10 steps, having carried the ram
        // 11.25 px.
        x_speed -= x_speed_delta * sign_of(x_speed);
        float_x += x_speed;
        x = rt::round(float_x);
    }
    if (state_counter == 40) state_counter = 0;
    // Everything else as standing: it stays dazed until the cool-down fills and a decision is made.
    stand();
}

// True only on the first step of the daze after a recoil, the same test reel() uses for its
// sounds.
bool ram::charge_starting() const { return state == dazed && state_counter == 1 && x_speed != 0; }

void ram::rammed_hero(rt::Instance& h)
{
    combat::hurt_hero(h);
    // The push is made before the ram changes state, and its 10 px follow the ram's facing. Only a
    // hero of class `player` is entered as its character.
    if (auto* push = rt::create<player_push>(armor_x, y, monster_effects_layer)) {
        push->x_push = 10 * facing();
        push->y_push = 0;
        if (h.is<player>()) push->character = static_cast<player*>(&h);
    }
    enter(standing);
    x_speed = -2 * sign_of(x_speed);
    rt::play_sound(snd_medium_impact_1);
}

void ram::bonk()
{
    // take_damage() has no arguments, so `hit` and `damage` are set first to describe the blow.
    // The speed comes after enter(): reel() needs it on its first step, and a ram that was not
    // moving gets no recoil.
    hit = true;
    damage = 1;
    enter(dazed);
    x_speed = -2.5 * sign_of(x_speed);
    take_damage();
}
