/*
 * Runs the music through timers on one controller. The request functions store the wanted track,
 * ramp or loop point, then arm a timer or run its case at once; on_timer does the starting, fading
 * and stopping. music_track is the voice and music_index the wanted track, and the two can differ
 * while a start is pending. With no controller the requests do nothing.
 */
#include "core/music.hpp"

#include <cmath>

namespace {

constexpr int music_priority = 80;

rt::PlayOptions looped(double gain) { return rt::PlayOptions{.priority = music_priority, .loop = true, .gain = gain}; }

void arm_or_run(music_controller& m, int timer, int delay)
{
    // A delay of zero or less runs the case before returning, so callers must store its settings
    // first.
    if (delay <= 0)
        m.on_timer(timer);
    else
        m.timers[timer] = delay;
}

} // namespace

namespace core {

music_controller* music_player() { return rt::first<music_controller>(); }

} // namespace core

void music_controller::play_wanted()
{
    if (rt::is_playing(g::music_track)) rt::stop(g::music_track);
    rt::set_gain(g::music_index, 1);
    g::music_track = rt::play_music(g::music_index, looped(g::music_volume));
    if (gain_time > 0) {
        rt::set_gain(g::music_track, 0);
        rt::set_gain(g::music_track, g::music_volume, gain_time);
    }
    if (loop_time > 0) rt::set_loop_start(g::music_track, loop_time);
    // A ramp under one second gets a check 30 steps later, which may need loop_time to start the
    // track again; after a longer ramp no check is armed, so loop_time is cleared here.
    if (gain_time < 1)
        timers[check_start] = 30;
    else
        loop_time = 0;
    gain_time = 0;
}

void music_controller::bring_in_room_track()
{
    if (!g::music_track && g::lvl_map_music) {
        // Starts low and rises over one second: with volume 0.8 and low gain 0.2, from 0.16 to
        // 0.8.
        g::music_track = rt::play_music(g::lvl_map_music, looped(g::music_volume * g::music_low_gain));
        rt::set_gain(g::music_track, g::music_volume, 1);
        g::music_index = g::lvl_map_music;
    } else if (g::music_track && rt::is_playing(g::music_track)) {
        rt::set_gain(g::music_track, g::music_volume, 1);
    }
}

void music_controller::on_timer(int n)
{
    switch (n) {
    case fade_out:
        if (!g::music_track) break;
        if (rt::is_playing(g::music_track)) {
            rt::set_gain(g::music_track, 0, fade_time);
            // Seconds become steps, rounded up: a fade of 1.5 gives 90. The minimum of 1 means a
            // zero fade still gets its stop.
            timers[stop_voice] = std::max(1, static_cast<int>(std::ceil(fade_time * 60)));
        } else {
            g::music_track = {};
        }
        break;
    case stop_voice:
        if (!g::music_track) break;
        rt::stop(g::music_track);
        g::music_track = {};
        break;
    case start_wanted: play_wanted(); break;
    case room_track: bring_in_room_track(); break;
    case restart_after_load:
        if (!rt::is_playing(g::music_track)) {
            g::music_track = rt::play_music(g::music_index, looped(g::music_volume));
            if (gain_time > 0) {
                rt::set_gain(g::music_track, 0);
                rt::set_gain(g::music_track, g::music_volume, gain_time);
            }
        }
        break;
    case check_start:
        if (!rt::is_playing(g::music_index)) {
            rt::stop(g::music_track);
            g::music_track = rt::play_music(g::music_index, looped(g::music_volume));
            if (loop_time > 0) {
                rt::set_loop_start(g::music_track, loop_time);
                loop_time = 0;
            }
        } else {
            rt::set_gain(g::music_track, g::music_volume);
        }
        break;
    default: break;
    }
}

// A check armed in the room before could otherwise restart its track in this one.
void music_controller::on_room_start() { timers[check_start].cancel(); }

namespace core {

void music_play(int delay, double ramp, rt::Music track)
{
    music_controller* m = music_player();
    if (!m) return;
    g::music_index = track;
    m->gain_time = ramp;
    m->loop_time = 0;
    // A pending stop would cut off the new voice, so the start is put after it: with 40 steps left
    // and a delay of 10, the delay becomes 41.
    if (m->timers[music_controller::stop_voice] > delay) delay = m->timers[music_controller::stop_voice] + 1;
    arm_or_run(*m, music_controller::start_wanted, delay);
}

void music_play_intro_loop(int delay, double ramp, rt::Music track, double loop_start)
{
    music_controller* m = music_player();
    if (!m) return;
    g::music_index = track;
    m->gain_time = ramp;
    m->loop_time = loop_start;
    // Here the start keeps its time and the stop moves forward: with a delay of 30 and 80 steps
    // left, the stop comes after 25.
    if (m->timers[music_controller::stop_voice] > delay) m->timers[music_controller::stop_voice] = delay - 5;
    arm_or_run(*m, music_controller::start_wanted, delay);
}

void music_stop(int delay, double fade)
{
    music_controller* m = music_player();
    if (!m) return;
    m->fade_time = fade;
    arm_or_run(*m, music_controller::fade_out, delay);
}

void music_map_set()
{
    music_controller* m = music_player();
    if (!m) return;
    if (rt::is_playing(g::music_track)) {
        // The same track plays on across the room change; a different one is stopped, and
        // room_track brings in the room's own 60 steps later.
        if (!(g::music_index == g::lvl_map_music)) {
            rt::stop(g::music_track);
            g::music_track = {};
        }
    } else {
        g::music_track = {};
    }
    m->timers[music_controller::room_track] = 60;
}

void music_qucksave(int delay, double ramp, rt::Music)
{
    music_controller* m = music_player();
    if (!m) return;
    m->gain_time = ramp;
    arm_or_run(*m, music_controller::restart_after_load, delay);
}

} // namespace core

MK_CLASS(music_controller, rt::Instance)
