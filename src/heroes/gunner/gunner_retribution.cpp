// The start of a gunner's Retribution: the slow pose, the second weapon loaded, yellow sparks round the hero,
// and the rifle full again when the pose ends. The heroes differ only in their pose, their second weapon and
// the moment of the revolver's cock.
#include "combat/hero_effects.hpp"
#include "heroes/gunner/gunner.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

void gunner::start_retribution(rt::Sprite pose, int sound_frame, int& ammunition, int ammunition_max)
{
    ult_charge = 0;
    if (action_timer < 0) action_timer = 0;
    sprite = pose;
    image = rt::div(action_timer, ult_speed);
    ++action_timer;
    if (action_timer == 1) {
        ammunition = ammunition_max;
        const rt::View& v = rt::view();
        rt::create_at_depth<ult_pause>(v.x, v.y, 15);
        ult_sparks_begin(3);
    }
    ult_sparks();
    if (action_timer == sound_frame * ult_speed) rt::play_sound_on(player_emitter, snd_ult_revolver, {.priority = 30});
    if (action_timer >= (frames_of(pose) - 1) * ult_speed) {
        action_timer = 0;
        ult_start = false;
        ult_on = true;
        rt::particle_emitter_destroy(ult_se);
        ult_se = {};
        rifle_bullets = rifle_bullets_max;
    }
}
