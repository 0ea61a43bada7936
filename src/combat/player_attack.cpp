// The shared input layer of the hero's attacks and its charge economy: the buffered attack hold and release,
// the stances and aim, the instant empower, the Retribution start, and the Wrath and blood charge paid by a
// damaged target.
#include "combat/player.hpp"

#include "combat/aim.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/player_input.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>

namespace {
// Found when played: the hero's sounds come with the heroes.
rt::Sound snd_ult_revolver() { return rt::Sound::find("snd_ult_revolver"); }
} // namespace

using namespace combat;

// Reads the attack key through two countdowns, so an input that comes slightly early still counts.
// With buffer_max at 12, a release stays usable for 9 steps and a hold for 6. The release is
// worked out first and tests attack_press as the previous step left it; the new press then gives
// way to it, so the two flags are not both set.
void player::player_attacking_check()
{
    bool may_attack = grounded > in_air || is_beast;
    // With the default limit of 0, only a negative action_timer, the recovery, blocks the next
    // attack; a lower limit opens the last part of that recovery.
    double limit = chain_limit();
    bool blocked = attacking && action_timer < limit;
    if (released(act_attack)) release_buffer = std::max(release_buffer, buffer_max * 3 / 4);
    attack_release = release_buffer > 0 && !paused() && (attack_press || attacking) && may_attack && !evade && !blocked;
    if (release_buffer > 0) --release_buffer;
    if (held(act_attack)) attack_buffer = std::max(attack_buffer, buffer_max / 2);
    attack_press = attack_buffer > 0 && !paused() && may_attack && !evade && !attack_release && !blocked;
    if (attack_buffer > 0) --attack_buffer;
    // A wind-up or charge is dropped when he is paused or leaves the ground, but a recovery,
    // counted below 0, is left to run out.
    if (attacking && action_timer > 0 && (paused() || !may_attack)) {
        attacking = false;
        action_timer = 0;
    }
}

void player::player_stances()
{
    // While attack is held, a stance outlives its key by two steps, so letting go of both keys
    // almost together still aims the shot.
    int length = held(act_attack) ? 3 : 1;
    if (stance_held(act_up)) stance_up_buffer = length;
    if (stance_held(act_down)) stance_down_buffer = length;
    stance_up = stance_up_buffer > 0 && !paused();
    stance_down = stance_down_buffer > 0 && !paused() && !stance_up; // Up wins
    if (stance_up_buffer > 0) --stance_up_buffer;
    if (stance_down_buffer > 0) --stance_down_buffer;
}

// Needs this step's stance flags, so it runs after player_stances.
void player::player_aim() { attack_charge_dir = aim::code(facing(), stance_up, stance_down); }

void player::player_instant_empower()
{
    bool chunk = ult_charge >= ult_charge_chunk;
    bool blood_price = artifact(art::burning_heart) && hp > 0;
    if (released(act_wrath) && !paused() && (chunk || blood_price) && (grounded > in_air || is_beast) && !evade &&
        !attacking) {
        // Poses as the release of a fully charged attack. player_attacking_check assigns
        // attack_release anew each step, so this has to run after it. A charge chunk is spent
        // before hp: with 130 charge, 10 is left and hp is untouched.
        attack_release = true;
        empower = 1;
        action_timer = attack_charge_time;
        if (chunk)
            ult_charge -= ult_charge_chunk;
        else
            hp -= 1;
    }
}

void player::player_ult_check()
{
    // Unlike an attack, this demands ground under beasts too.
    if (!pressed(act_retribution) || paused() || grounded == in_air || ult_start || evade || attacking) return;
    if (!ult_on && ult_charge >= ult_charge_max) ult_start = true;
    // During a Retribution the same key trades one chunk of charge for ammunition.
    if (artifact(art::seal_of_anger) && ult_on && ult_charge >= ult_charge_chunk) {
        ult_charge -= ult_charge_chunk;
        rt::play_sound_on(player_emitter, snd_ult_revolver());
        rt::create_at_depth<player_glow>(x, y, depth() + 1);
        refill_retribution();
    }
}

void player::ult_sparks_begin(double margin)
{
    const rt::Box b = box();
    ult_se = rt::particle_emitter_create(g::se_system2);
    fx::aim(ult_se, fx::rectangle(b.left - margin, b.top - 10, b.right + margin, b.bottom));
}

void player::ult_sparks()
{
    // The emitter may be gone before the start ends, hence the test before each burst.
    if (rt::particle_emitter_exists(ult_se)) rt::particle_emitter_burst(ult_se, pt::cow_ult, 3);
}

void player_ult_charge(const ChargeTarget& target, double amount)
{
    player* hero = the_hero();
    if (!hero || target.summoned || hero->ult_charge >= hero->ult_charge_max) return;
    double charge = target.ult_charge * amount;
    if (!target.small && target.hp <= 0) {
        // Read after the damage is taken off, since hp at or below 0 marks the kill. A target of 8
        // max hp is worth 8 + 2 + 4 = 14, or 24 if elite.
        double bounty = target.hp_max + (target.hp_max >= 4 ? 2 : 0) + (target.hp_max >= 8 ? 4 : 0) +
                        (target.elite_type > 0 ? 10 : 0);
        charge += (0.5 + 1.5 * artifact(art::blazing_orb)) * target.ult_charge * bounty;
    }
    charge = std::ceil(charge);
    // Halved during a Retribution and rounded up again, so 7 becomes 4.
    if (hero->ult_on) charge = std::ceil(charge / 2);
    hero->ult_charge = std::min(hero->ult_charge + charge, hero->ult_charge_max);
    // A full bar returned early above, so this effect appears only on the hit that fills it.
    if (hero->ult_charge >= hero->ult_charge_max)
        rt::create_at_depth<player_ult_charged>(target.x, target.y, hero->depth() + 1);
}

void blood_charge(const ChargeTarget& target, double amount)
{
    player* hero = the_hero();
    if (!hero || target.summoned || !hero->is_beast) return;
    // Kept as the game has it: the test is for exactly 0 hp, so an overkill below 0 is not doubled.
    double multiplier = target.hp == 0 && artifact(art::hungering_blade) ? 2 : 1;
    // Rounds before doubling: 1.5 becomes 2, then 4, not 3.
    hero->add_blood(multiplier * std::ceil(target.ult_charge * amount));
}
