// The beast's dash: a short wind-up, a fast run at 5 px a step that hurts what it passes and halts at every
// hit, and a slow glide out of it. The hero keeps its height and cannot be hurt throughout.
#include "heroes/beast/beast_hero.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"

void beast_hero::dash()
{
    constexpr int launch = 8, strike = 10, glide_end = 40, cancel_from = 32, done = 44;
    if (action_timer < 0) action_timer = 0;
    attacking = attack_even = false;
    evade_cd = evade_cd_max;
    evade_buffer = 0;
    if (action_timer == launch) {
        if (extend_cleared_at_launch()) evade_extend = 0;
        evade_side = static_cast<int>(facing());
        rt::play_sound_on(player_emitter, snd_beast_attack);
        air_evade -= 1;
        dash_launched();
    }
    if (action_timer == strike) make_dash_se();

    xscale = evade_side;
    sprite = looks().dash;
    h_move = v_move = 0;
    const int t = ++action_timer;
    const int fast_end = 8 + evade_step_number + evade_extend; // 24 + E
    if (t < launch) {
        image = 0;
    } else if (t <= fast_end) {
        image = 1;
        if (hit_stop())
            evade_extend += t % 2;
        else
            h_move = evade_step * evade_side;
    } else {
        image = std::min(2 + (t - fast_end) / 4, frames_of(sprite) - 1);
        if (t <= glide_end + evade_extend) h_move = evade_side;
        if (t > cancel_from + evade_extend) evade_cancel = true;
    }
    if (t >= done + evade_extend) {
        evade = false;
        action_timer = 0;
        if (!extend_cleared_at_launch()) evade_extend = 0;
    }
}
