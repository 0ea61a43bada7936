// The mage's one attack button: an automatic shock strike when an enemy stands right in front and mana allows,
// otherwise the spell, charged in levels while Attack is held, released on letting go, and a short recovery.
#include "heroes/mage/mage.hpp"

#include "combat/aim.hpp"
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hitboxes.hpp"
#include "combat/melee_confirm.hpp"
#include "combat/player_input.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

using namespace combat;

namespace {
double toughness(const breakable& b) { return b.hp + b.armor; }
} // namespace

// Searches a strip 2 px tall, from 2 px ahead to the reach, and decides both whether Attack
// becomes a strike and whom it hits. The summed toughness must exceed 1: a lone breakable of 1
// does not call for a strike, two of them together do.
void mage::melee_scan()
{
    const double f = facing();
    const double reach = 27 + 11 * artifact(art::jackknife);
    const double top = y + (stance_up ? -16 : stance_down ? 12 : -2);
    const double x1 = x + 2 * f, x2 = x + reach * f;
    double sum = 0;
    breakable* first = nullptr;
    breakable* held_target = attack_melee_target.get();
    rt::each<breakable>([&](breakable& b) {
        if (!b.meets_rectangle(x1, top, x2, top + 2)) return;
        sum += toughness(b);
        if (!first) first = &b;
        // The earlier target is kept unless its toughness is below the strike's damage and a
        // tougher one is in the strip. At damage 3, a held 2 gives way to a 5, while a held 4
        // stays even beside a 9.
        if (held_target && toughness(*held_target) < toughness(b) && toughness(*held_target) < attack_melee_damage)
            held_target = &b;
    });
    attack_melee = sum > 1;
    if (!attack_melee)
        attack_melee_target = {};
    else
        attack_melee_target = held_target ? held_target : first;
}

// action_timer is the clock. With a wind-up of 3 frames and speeds of 7 and 5, the wind-up takes
// 21 steps, the hit lands at 26, and at 31 the counter turns negative and climbs back to 0, which
// ends the attack.
void mage::melee_strike()
{
    const int w = kind.melee_windup;
    // At least 7, so that the recovery length (n - 6) * melee_speed2 stays positive. With 6 the
    // counter would be set to 0 and the strike would start over.
    const int n = std::max(7, frames_of(poses.melee));
    if (action_timer == 0) attack_dir = attack_charge_dir;
    const int stance = aim::stance(attack_dir);
    xscale = rt::sign(attack_dir);
    sprite = stance == aim::up ? poses.melee_up : stance == aim::down ? poses.melee_down : poses.melee;
    if (action_timer >= 0)
        image = action_timer < w * melee_speed1 ? rt::div(action_timer, melee_speed1)
                                                : w + rt::div(action_timer - w * melee_speed1, melee_speed2);
    else
        image = n - 1 + rt::div(action_timer, melee_speed2);
    h_move = 0;
    v_move = std::max(v_move, 0.0);
    if (static_cast<int>(image) == 5) h_move = -facing();

    if (action_timer == w * melee_speed1 + melee_speed2) {
        const double f = facing();
        spend(melee_manacost);
        rt::play_sound_on(player_emitter, snd_beast_attack_confirm);
        // The same three offsets as `top` in melee_scan; the two must agree, or the strike hits a
        // row that was not scanned.
        const double row = y + (stance == aim::up ? -16 : stance == aim::down ? 12 : -2);
        // The target comes from an earlier scan, so it may be gone or out of reach by now.
        if (breakable* t = attack_melee_target.get();
            t && rt::point_distance(x + 12 * f, row, t->x, t->y) <= kind.melee_reach) {
            t->damage = attack_melee_damage;
            t->on_user(breakable::take_damage_op);
        }
        attack_melee_target = {};
        if (auto* hb = rt::create<charged_hitbox>(x + 2 * f, row - 2, player_effects_layer)) {
            hb->xscale = (1.75 + 0.75 * artifact(art::jackknife)) * f;
            hb->yscale = 0.25;
            hb->damage = attack_melee_damage;
            hb->status = breakable::plain;
        }
        melee_sparks(x, row, y - row);
    }
    if (action_timer == w * melee_speed1 + 2 * melee_speed2) {
        action_timer = -(n - 6) * melee_speed2;
        return;
    }
    ++action_timer;
    if (action_timer == 0) {
        attack_melee = false;
        attacking = false;
    }
}

void mage::cast()
{
    if (action_timer >= 0) ensure_spell();
    v_move = std::max(v_move, 0.0);
    const int stance = aim::stance(attack_charge_dir);
    if (attack_release) {
        h_move = 0;
        if (empower > 0) spell_level = artifact(art::mystic_tome) + 4;
        if (spell_level < 4) rt::play_sound_on(player_emitter, kind.snd_release);
        // A counter still at 0 means that the charging part below has not yet taken the base cost,
        // so it is taken here.
        if (action_timer == 0) {
            spend(spell_manacost);
            action_timer = 1;
        }
        ensure_spell();
        attack_dir = attack_charge_dir;
        release_spell();
        action_timer = -spell_cd;
        attack_release = false;
        attack_pattern = !attack_pattern;
        return;
    }
    if (action_timer < 0) {
        h_move = 0;
        ++action_timer;
        const int a = aim::stance(attack_dir);
        rt::Sprite s = a == aim::up     ? (attack_pattern ? poses.attack_up1 : poses.attack_up2)
                       : a == aim::down ? (attack_pattern ? poses.attack_down1 : poses.attack_down2)
                                        : (attack_pattern ? poses.attack1 : poses.attack2);
        sprite = s;
        xscale = rt::sign(attack_dir);
        // With 4 frames and a spell_cd of 12, counts -6, -3 and 0 give images 1, 2 and 3; the
        // lower bound keeps the earliest steps from going negative.
        image = std::max(0.0, 3 + rt::div(frames_of(s) * action_timer, spell_cd));
        if (action_timer == 0) {
            attacking = false;
            spell_level = 0;
            empower = 0;
        }
        return;
    }
    // Charging.
    if (h_move != 0) h_move = rt::sign(h_move) * std::max(0.0, std::abs(h_move) - 1);
    if (released(act_utility) && empower == 0 && ult_charge >= ult_charge_chunk) {
        spell_level = artifact(art::mystic_tome) + 4;
        // Past full, so the charging below is skipped and spell_full_charge is reached in this
        // same call. A charge time of 60 gives 80, which the end of the method sets back to 60.
        action_timer = attack_charge_time * 4 / 3;
        ult_charge -= ult_charge_chunk;
        rt::create<player_empower>(x, y, player_effects_layer);
    }
    rt::Sprite s = stance == aim::up     ? poses.charge_up
                   : stance == aim::down ? poses.charge_down
                   : h_move != 0         ? poses.charge_move
                                         : poses.charge;
    int frames = std::max(2, frames_of(s));
    if (++walking_timer >= (frames - 1) * 5) walking_timer = 0;
    sprite = s;
    image = rt::div(walking_timer, 5);
    if (action_timer == 0) {
        spell_level = artifact(art::mystic_tome);
        spend(spell_manacost);
        action_timer = 1;
    }
    // Charging stalls, without losing progress, until mana covers the next level. From level 0 at
    // a cost of 90 the three levels take 90, 180 and 270, on top of the base cost.
    if (action_timer < attack_charge_time && mana >= spell_charge_manacost * (spell_level + 1)) {
        ++action_timer;
        if (action_timer % (attack_charge_time / 3) == 0) {
            ++spell_level;
            spend(spell_charge_manacost * spell_level);
            rt::stop(kind.snd_charge);
            rt::play_sound_on(player_emitter, kind.snd_charge,
                              {.pitch = 1 + 0.5 * action_timer / static_cast<double>(attack_charge_time)});
        }
    }
    if (action_timer >= attack_charge_time) {
        // Called on each charging step at full charge, since the counter rests at
        // attack_charge_time until the release.
        spell_full_charge();
        if (action_timer > attack_charge_time + 4) action_timer = attack_charge_time;
    }
}
