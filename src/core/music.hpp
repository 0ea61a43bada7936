// The music player: one piece of music at a time, changed a given number of steps ahead and with fades, so that
// doors, bosses and menus can ask for a change from anywhere. It lives from start-up to the end of the program.
#pragma once
#include "core/globals.hpp"

struct music_controller : rt::Instance {
    music_controller() { persistent = true; }
    enum Timers {
        fade_out = 0,
        stop_voice = 1,
        start_wanted = 2,
        room_track = 3,
        restart_after_load = 4,
        check_start = 5
    };
    double fade_time = 0; // seconds over which a fade-out takes the voice to silence
    double gain_time = 0; // seconds over which a start ramps up from silence; 0 is full volume at once
    double loop_time = 0; // seconds into the track where its loop begins; 0 loops the whole track

    void on_timer(int n) override;
    void on_room_start() override;

    void play_wanted();
    void bring_in_room_track();
};

namespace core {

/// Starts a track `delay` steps from now (after a pending stop), ramping up over `ramp` seconds.
void music_play(int delay, double ramp, rt::Music track);
/// The same for a track that plays once from its start and then loops from `loop_start` seconds.
void music_play_intro_loop(int delay, double ramp, rt::Music track, double loop_start);
/// Fades the playing track out over `fade` seconds, starting `delay` steps from now.
void music_stop(int delay, double fade);
/// At every room start of a room controller: keeps the voice when it plays the room's own track, else stops
/// it; the room's track comes in 60 steps later.
void music_map_set();
/// After a quick-load: starts the wanted track again `delay` steps from now when nothing plays.
void music_qucksave(int delay, double ramp, rt::Music track);

/// The player, or null before start-up made it.
music_controller* music_player();

} // namespace core
