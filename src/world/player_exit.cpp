#include "world/player_exit.hpp"

#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/transition_fade.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "world/exit_door.hpp"
#include "world/level_camera.hpp"

#include <algorithm>

MK_CLASS(player_exit, player_switch)

void player_exit::on_create()
{
    player_switch::on_create();
    timers[done].cancel(); // the transfer runs its own course
    frame_transfer = 2 * std::max(1, frame_count());
}

void player_exit::on_step()
{
    if (!active) return;
    frame += 1;
    image = std::min(frame_count() - 1, frame / 2);
    if (frame == 1) {
        if (leaves_room() && g::lvl_map_type != 1) world::duck_music();
        rt::play_sound_at(snd_door_steps, x, y, {120, 450});
    }
    // A short pose would put this before the first step: the fade then starts at once.
    if (!fading && frame >= frame_transfer - 8) {
        fading = true;
        g::monster_pause = true;
        fade = rt::create_at_depth<transition_fade>(0, 0, 0);
        fade->on_user(transition_fade::fade_out_op);
    }
    if (frame >= frame_transfer && world::fade_dark(fade.get())) transfer();
}

void player_exit::transfer()
{
    active = false;
    player* hero = the_hero();
    if (hero) hero->visible = true;
    if (leaves_room()) {
        world::release_hero(hero, hold);
        rt::world().goto_room(destination_room());
        return;
    }
    if (auto* camera = rt::first<level_camera>()) camera->instant_camera = true;
    fade->on_user(transition_fade::fade_in_op);
    apply_bounds();
    if (hero) place_hero(*hero);
    timers[done] = 12; // the pose's own ending: invulnerability off, monsters on, its hold ended
}
