// The chapel, the Burial Grounds' second level: the great arena of nine stages under the nave, the drop ambush,
// the phantom room behind its moving wall, the spitters in the loft, the fiend and the ram at the crypt stair, and
// the death knight's duel that opens the way out.
#pragma once
#include "rooms/room_graveyard2.hpp"
#include "world/arena.hpp"
#include "world/camera_zone.hpp"
#include "world/levers.hpp"
#include "world/moving_pieces.hpp"

struct player;
struct monster_appear;
struct gate;

namespace grave2 {
/// Where the camera zones' bounds meet: the nave's right end, the crypt stair's, and the chapel's west wall (the
/// nave's own left side).
inline constexpr double nave_r = 1856, stair_r = 2640, chapel_l = rooms::room_graveyard2::nave.l;
/// The top of the loft's beams high over the nave, where its acid spitters nest.
inline constexpr double loft_beams = 112;
} // namespace grave2

// ---- The level's pieces

/// The phantom room's wall: the room holds one, which the second lever and the phantom room move.
struct grave_wall_movable1 : wall_moving {};

/// The zone at the chapel's east door: past it the view drops to the crypt below and opens to the room's end.
struct grave2_camera_change1 : camera_change {
    static void setup(rt::ClassSetup& c);
    void touch(player& hero);
};

/// The lever by the nave's gate: the first gate right of it and below opens.
struct grave2_lever1 : lever_active {
    void on_destroy() override;
};
/// The lever of the side chapel: the phantom room's wall rises and the view opens west to the chapel.
struct grave2_lever2 : lever_active {
    void on_destroy() override;
};

// ---- The events

/// The great arena under the nave: nine stages of cultists, imps, mages, coffins, necromancers, floaters and two
/// death knights, and the gates open once nothing breakable is left in it. Once grave2_event1.
struct grave2_event1 : level_event {
    enum Wave {
        shut = 0,
        first_wave = 1,
        second_wave = 2,
        coffins = 3,
        necromancers = 4,
        floaters = 5,
        more_floaters = 6,
        first_knight = 7,
        second_knight = 8,
        open_up = 9
    };
    double x_left = 0, x_right = 0;

    void on_create() override;
    void on_trigger(player& hero) override { then(shut, 5); }
    void on_wave(int n) override;
    /// +1 while the hero is at or right of the centre.
    int side() const;
    /// Breakables of kind `c` whose origin lies in the arena's bounds.
    static int in_bounds(rt::Class c);

private:
    void second_layout(const player& hero);
};

/// A drop ambush: four monsters stand there at once when the hero is below the zone's line five steps after his
/// last touch. Once grave2_event2.
struct grave2_event2 : level_event {
    enum Wave { drop = 0 };
    void on_touch(player&) override { then(drop, 5); }
    void on_wave(int n) override;
};

/// The phantom room: once the hero is inside, the wall comes down behind him, phantom cultists come, and at the
/// end the wall rises and every dormant chest in the room wakes. Once grave2_event3.
struct grave2_event3 : level_event {
    enum Wave { shut = 0, first_pair = 1, first_clear = 2, second_pair = 3, second_clear = 4, open_up = 5 };
    bool started = false;
    double temp_view_r = 0;

    void on_touch(player&) override
    {
        if (!started) then(shut, 5);
    }
    void on_wave(int n) override;

private:
    void phantom(rt::Class marker, double px, int delay);
};

/// The loft over the crypt: the view ends above it while the hero is up there, and three acid spitters climb
/// out over his head the first time. It stays as a camera zone.
struct grave2_event4 : level_event {
    enum Wave { spitters = 0 };
    bool spawned = false;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
};

/// A fiend drops in at the crypt stair. Once grave2_event6.
struct grave2_event6 : level_event {
    void on_trigger(player& hero) override;
};

/// The crypt stair: once a fiend's marker has passed it and no fiend is left, the ram charges; once it is gone the
/// gate opens and the view reaches the room's end. Once grave2_event5.
struct grave2_event5 : level_event {
    enum Wave { ram = 0, way_on = 1 };
    static void setup(rt::ClassSetup& c);
    bool ready() const override { return false; } // the fiend's marker arms it, not the hero
    void touch_marker(monster_appear& m);
    void on_wave(int n) override;
};

/// The closing duel: a gate shuts behind the hero, the death knight digs out, and once he is down the gate opens
/// with the level's exit. Once grave2_event7.
struct grave2_event7 : level_event {
    enum Wave { shut = 0, release = 1, knight_down = 2, open_up = 3 };
    rt::Ref<gate> shut_gate;

    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
