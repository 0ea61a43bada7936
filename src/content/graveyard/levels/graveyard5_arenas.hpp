// The flooded crypt's fights: the cultists behind the sliding wall, the necromancer who feeds on his ghosts, the
// coffins rising around the hero, the ghost torch that calls its spirits until it goes out for good, the cultists'
// hall with its lich, and the finds under bone piles.
#pragma once
#include "world/arena.hpp"

struct ghost_torch_flame;
struct monster_activator;

/// Springs when the hero climbs out of its zone: the wall slides open on cultists and imps.
struct grave4_event1 : level_event {
    enum Wave { left_zone = 0 };
    void on_touch(player&) override { then(left_zone, 5); }
    void on_wave(int n) override;
};

/// A spike-elite necromancer and eight spirits, each ghost waiting for the last to go and for the necromancer to
/// have bled a little more.
struct grave4_event2 : level_event {
    enum Wave { necromancer_rises = 0, spirits = 1, settle = 2, open_up = 3 };
    int ghosts_max = 8, ghosts = 8;
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

private:
    void spirit();
    /// Whether the necromancer nearest the event has lost enough for the next spirit.
    bool necromancer_bled() const;
};

/// Nine waves of coffins and arisen around the hero, banshees in pairs, and two phantom zombies to end.
struct grave4_event5 : level_event {
    enum Wave { shut = 0, coffins = 1, banshees = 3, last_wave = 4, settle = 5, open_up = 6 };
    int zombies = 10;
    double zombie_left = 0, zombie_right = 0, monster_y = 0;
    int zombie_delay = 60, zombie_wave_delay = 160;
    bool banshee = true; // the next banshee comes on the left
    void on_create() override;
    bool ready() const override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

private:
    void coffin_pair(int delay_left, int delay_right, bool phantoms);
};

/// The ghost torch's arena: lit, it calls eyes, ghosts and banshees in a fixed order, and then it goes out for good
/// and the way on opens.
struct grave4_event6 : level_event {
    enum Wave {
        eyes_wave = 1,
        ghosts_wave = 2,
        banshee_wave = 3,
        settle = 4,
        put_out = 5,
        open_up = 6,
        hold_torch = 7
    };
    double monster_y1 = 0, monster_y2 = 0, x_center = 0;
    int eye_waves = 3, eyes = 4, eye_delay = 60, ghost_waves = 3, ghosts = 2, ghost_delay = 90, banshee_waves = 3;
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    bool ready() const override { return false; } // the flame starts it, never the hero
    void on_wave(int n) override;
    void touch_flame(ghost_torch_flame& flame);
};

/// Ten cultists, imps and fiends in two waves, then an armoured lich with four cultists, then two mutants; its end
/// widens the view east and opens the gate.
struct grave4_event10 : level_event {
    enum Wave { stream = 0, lull = 1, lich_wave = 2, mutants = 3, settle = 4, open_up = 5 };
    double x_center = 0, monster_y1 = 0, monster_y2 = 0, monster_y3 = 0;
    double monster_x1 = 70, monster_x2 = 200; // how far off the middle a spawn may stand: the upper rows, the floor
    int wave_number = 0, wave_spawn = 0;
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// A find under bone piles: once the monsters' box has reached it, it comes out when the last pile over it breaks.
struct grave4_bone_find : timed_trigger {
    enum Timers { test = 0 };
    bool activated = false;
    grave4_bone_find();
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void on_timer(int n) override;
    void touch_activator(monster_activator& activator);
    virtual void come_out() {}
};
struct grave4_event11 : grave4_bone_find {
    void come_out() override;
};
struct grave4_event12 : grave4_bone_find {
    void come_out() override;
};
struct grave4_event13 : grave4_bone_find {
    void come_out() override;
};

namespace grave5 {
/// Monsters whose origin lies within the view's bounds (the whole locked arena, not only what shows).
int monsters_in_bounds();
} // namespace grave5
