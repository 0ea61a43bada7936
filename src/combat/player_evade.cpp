// When the hero can be hurt: the evade input, the gunners' roll, the stagger after a hit and the
// invulnerability rule.
#include "combat/player.hpp"

#include "combat/player_input.hpp"
#include "combat/terrain_classes.hpp"
#include "core/hold.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"

namespace {
const rt::Sound snd_dodge_roll{"snd_dodge_roll"};
} // namespace

using namespace combat;

void player::player_evade_check()
{
    if (paused() || rooted)
        evade_buffer = 0;
    else if (held(act_evade))
        evade_buffer = buffer_max;                   // holding Evade rolls again as soon as the cool-down allows
    bool in_attack = attacking && action_timer >= 0; // a recovery may be cut by an evade
    if (evade_buffer > 0 && can_pay_evade() && (grounded > in_air || air_evade > 0) && evade_cd == 0 && !in_attack) {
        evade = true;
        jump_start = false;
        evade_side = static_cast<int>(facing());
        evade_cancel = false;
    }
    if (evade_buffer > 0) --evade_buffer;
}

void player::player_evade_roll(rt::Sprite roll)
{
    if (evade) {
        int frames = std::max(1, frames_of(roll));
        int last = 4 * (frames - 1);
        if (action_timer < 0) action_timer = 0;
        attacking = attack_melee = false;
        evade_cd = evade_cd_max;
        evade_buffer = 0;
        sprite = roll;
        image = action_timer / 4 < frames ? action_timer / 4 : 0;
        if (action_timer == 4) {
            rt::play_sound_on(player_emitter, snd_dodge_roll);
            evade_side = static_cast<int>(facing()); // the direction held at the fifth step decides the rest
        }
        xscale = evade_side;
        v_move = std::max(0.0, v_move); // a roll never rises
        bool fast = action_timer >= 4 && action_timer < last;
        h_move = evade_side * (fast ? 1.5 : 0.5) * move_speed_limit;
        ++action_timer;
        rt::Box b = box();
        // The probe stays within the body: one column further, a wall beside the hero would hold him forever.
        if (rt::collision_rectangle<wall>(b.left, b.top - 15, b.right - 1, b.top)) {
            // Under a low ceiling the hero keeps rolling at full speed until he is out.
            wall_evade = true;
            if (action_timer >= last) action_timer = 4;
        } else {
            if (wall_evade) action_timer = last;
            wall_evade = false;
        }
        if (action_timer >= last && !wall_evade) evade_cancel = true;
        if (action_timer >= 4 * frames) {
            evade = false;
            action_timer = 0;
            if (!ult_on) roll_reload();
        }
    }
    if (evade_cd > 0) --evade_cd;
}

void player::player_hit_stagger()
{
    if (hit_cd < hit_cd_max) {
        if (hp < 0) hit_cd = 0; // a dead hero never leaves it
        ++hit_cd;
        if (hit_cd < hit_stagger) grounded = in_air;
    }
}

void player::player_invul_check()
{
    invul = evade || hit_cd < hit_cd_max || ult_start || hp < 0 || core::hero_sheltered();
}
