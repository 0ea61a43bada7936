/*
 * Shows two logos one after the other, then starts the music and changes room. Timers and
 * animation ends take turns: a timer sets a logo moving, and its last frame stops it and sets the
 * next timer, chosen by the phase.
 */
#include "ui/menu_logo.hpp"

#include "core/globals.hpp"
#include "ui/mainmenu.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/world.hpp"

void menu_logo::on_create()
{
    sprite = spr_logo_publisher;
    image = 0;
    image_speed = 0;
    phase = publisher_phase;
    timers[start_animation] = wait;
}

void menu_logo::on_timer(int n)
{
    switch (n) {
    case start_animation: image_speed = 1; break;
    case developer:
        sprite = spr_logo_tarnwick;
        image = 0;
        image_speed = 1;
        phase = developer_phase;
        break;
    case to_menu: {
        g::music_index = g::lvl_map_music = msc_main_menu;
        rt::PlayOptions o;
        o.loop = true;
        o.gain = g::music_volume / 2;
        g::music_track = rt::play_music(msc_main_menu, o);
        // The track starts at half the set volume and is brought up to the full from there.
        rt::set_gain(g::music_track, g::music_volume, 1.0);
        rt::world().goto_room(rt::Room::find("room_main_menu"));
        break;
    }
    default: break;
    }
}

void menu_logo::on_animation_end()
{
    // A logo already standing still must not set the hold timer again, which would put off the
    // next stage.
    if (image_speed == 0) return;
    image = frame_count() - 1;
    image_speed = 0;
    timers[phase == publisher_phase ? developer : to_menu] = hold;
}

MK_CLASS(menu_logo, rt::Instance);
