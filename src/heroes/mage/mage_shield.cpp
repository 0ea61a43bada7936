// Force Shield: a mage's hit points are shield layers. Standing still and holding Utility for four fifths of a
// cast buys a layer back with one Wrath chunk (a second layer, with the pearl necklace, for two); letting go before
// that loses the progress.
#include "heroes/mage/mage.hpp"

#include "combat/core_link.hpp"
#include "combat/player_input.hpp"
#include "heroes/mage/mage_effects.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

using namespace combat;

void mage::force_shield()
{
    bool gained = shield_timer >= sheild_recharge_block;
    bool may = (hp < 1 && ult_charge >= ult_charge_chunk) ||
               (hp < 2 && artifact(art::pearl_necklace) && ult_charge >= 2 * ult_charge_chunk) || gained;
    if (!may) return;
    bool casting = held(act_utility) && !paused() && mana >= shield_manacost && grounded > in_air && !attacking &&
                   !stance_up && !stance_down && !evade && h_move == 0;
    if (casting || gained) {
        ++shield_timer;
        if (!rt::is_playing(kind.snd_shield_charge)) rt::play_sound_on(player_emitter, kind.snd_shield_charge);
        int frames = std::max(1, frames_of(poses.shield));
        sprite = poses.shield;
        image = rt::div((frames - 1) * shield_timer, sheild_recharge_time);
    } else {
        shield_timer = 0;
        rt::stop(kind.snd_shield_charge);
    }
    if (shield_timer == sheild_recharge_block) {
        g::player_pause = true;
        timers[unpause] = sheild_recharge_time / 5;
        hp += 1;
        spend(shield_manacost);
        ult_charge -= hp * ult_charge_chunk;
        if (auto* up = rt::create<mage_shieldup>(rt::view().x + 9, rt::view().y + 9, player_effects_layer))
            up->sound = kind.snd_shield;
    }
    if (shield_timer >= sheild_recharge_time) shield_timer = 0;
}
