// The magazine fills itself while the gunner stands (or walks) on the ground doing nothing else: a 90-step wait
// that a tap of Utility skips, then the reload animation. Anything else throws the progress away.
#include "heroes/gunner/gunner.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"

void gunner::hunters_reload_check()
{
    if (gunners::utility_pressed() || gunners::utility_released())
        reload_timer = std::max(reload_timer, reload_timer_start - reloading_speed_mult);
}

void gunner::reload()
{
    hunters_reload_check();
    bool eligible = grounded > in_air && action_timer == 0 && !stance_up && !stance_down && !evade && !ult_on;
    if (!eligible) {
        reload_timer = 0;
        return;
    }
    reload_timer += reloading_speed_mult;
    if (reload_timer == reload_timer_start) reload_start_sound();
    if (reload_timer < reload_timer_start) return;
    if (h_move != 0) {
        reload_timer += -3 + 2 * gunners::a(art::gauntlet_of_celerity);
        sprite = walk_reload_sprite();
        image = rt::div(walking_timer, 4);
    } else {
        reload_timer += 2 * gunners::a(art::glove_of_swiftness);
        sprite = reload_sprite();
        int frames = std::max(1, frames_of(sprite));
        image = rt::div((frames - 1) * (reload_timer - reload_timer_start), reloading_speed * 8);
    }
    if (reload_timer >= reload_timer_start + reloading_speed * 8) {
        rt::play_sound_on(player_emitter, snd_reload_end);
        reload_done();
    }
}
