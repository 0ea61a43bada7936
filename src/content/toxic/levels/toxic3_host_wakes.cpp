/*
 * Plays the host's waking as a chain of phases driven by one step counter, then replaces itself
 * with a living cultist_host. Until it comes on screen it only checks for that; waking takes the
 * hold, slows the camera and starts the intake arena. From then on each step runs the current
 * phase, which picks the image from the counter and resets it when handing over. A monster pause
 * freezes all of this, the on-screen check included.
 */
#include "content/toxic/levels/toxic3_host_wakes.hpp"

#include "combat/player.hpp"
#include "content/toxic/levels/toxic3_intake_arena.hpp"
#include "core/globals.hpp"
#include "monsters/cultist/cultist_host.hpp"
#include "runtime/audio/audio.hpp"
#include "world/level_camera.hpp"
#include "world/level_events.hpp"

#include <algorithm>

MK_CLASS(toxic3_host_wakes, rt::Instance)

namespace {
const rt::Sprite spr_cultist_host_sleep{"spr_cultist_host_sleep"};
const rt::Sprite spr_cultist_host_scream{"spr_cultist_host_scream"};
const rt::Sprite spr_cultist_host_get_up{"spr_cultist_host_get_up"};
const rt::Sound snd_moving_wall2{"snd_moving_wall2"};
const rt::Sound snd_monster_scream_7{"snd_monster_scream_7"};
constexpr rt::Falloff host_falloff{160, 400, 1};
constexpr double push_back_distance = 160;
} // namespace

toxic3_host_wakes::toxic3_host_wakes() { sprite = spr_cultist_host_sleep; }

// The phases set the image by hand, so the sprite must not animate by itself.
void toxic3_host_wakes::on_create() { image_speed = 0; }

void toxic3_host_wakes::on_step()
{
    if (g::monster_pause) return;
    if (!active) {
        if (on_screen_check_other(*this, 16, 0)) wake();
        return;
    }
    // Counted before the phase runs, so a phase sees 1, not 0, on its first step; the first bite's
    // sound relies on that.
    ++frame;
    switch (Phase(phase)) {
    case chewing: chew(); break;
    case building_up: build_up(); break;
    case screaming: scream(); break;
    case getting_up: get_up(); break;
    }
}

void toxic3_host_wakes::wake()
{
    active = true;
    hold.take(Hold::timer_only, *this);
    if (auto* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max / 2;
    if (auto* arena = rt::first<toxic3_intake_arena>()) arena->start_arena();
}

void toxic3_host_wakes::chew()
{
    if (frame == 1 || frame == 28 || frame == 40) {
        rt::stop(snd_moving_wall2);
        rt::play_sound_at(snd_moving_wall2, x, y, host_falloff, {.priority = 20});
    }
    // Whole-number division: at 4 steps an image, frames 1 to 3 show image 0 and frames 4 to 7
    // show image 1.
    image = frame / phase_speed[chewing];
    if (image >= frame_count()) {
        image = 0, frame = 0;
        if (++chomps >= chomps_max) {
            phase = building_up;
            sprite = spr_cultist_host_scream;
        }
    }
    // He is made to watch: a hero far ahead is walked back toward the host.
    if (player* h = the_hero(); h && h->x > x + push_back_distance) h->h_move = -h->move_speed_limit;
}

void toxic3_host_wakes::build_up()
{
    const int shriek = frame_count() - 2;
    // The first image lasts through frame 71, since (71 - 60) / 12 is still 0. With six images the
    // shriek is image 4, reached at frame 108.
    image = frame < chomp_pause ? 0 : std::min((frame - chomp_pause) / phase_speed[building_up], shriek);
    if (image >= shriek) {
        frame = 0;
        phase = screaming;
        rt::play_sound_at(snd_monster_scream_7, x, y, host_falloff, {.priority = 40});
    }
}

void toxic3_host_wakes::scream()
{
    // Each shake: the jaw wide for four steps, the whole body shuddering for five.
    image = frame_count() - (frame <= 4 ? 2 : 1);
    // Nine steps a shake and eleven shakes make 99 steps of screaming.
    if (frame < 9) return;
    frame = 0;
    if (++screams >= screams_max) {
        phase = getting_up;
        sprite = spr_cultist_host_get_up;
        image = 0;
    }
}

void toxic3_host_wakes::get_up()
{
    image = frame / phase_speed[getting_up];
    if (image < frame_count()) return;
    hold.end();
    // The facing is carried over, so the real host stands the way the sleeper did.
    const double side = xscale;
    rt::Class::of<cultist_host>().create(x, y, rt::layer_or_create("Monsters", 100),
                                         [&](rt::Instance& m) { m.xscale = side; });
    destroy();
}
