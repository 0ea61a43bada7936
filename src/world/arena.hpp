// Scripted ambushes, arenas and scenes of the levels. An event is an invisible trigger box whose timers are its
// waves; a child names its waves and says what each one does, in the words below:
//
//     struct mansion1_event4 : level_event {
//         enum Wave { pedestals = 0, cultists = 1, imps = 2, statue = 3, ... };
//         void on_wave(int n) override;
//     };
//
//     void mansion1_event4::on_wave(int n)
//     {
//         switch (Wave(n)) {
//         case cultists:
//             for (int i = 0; i < 4; ++i)
//                 summon(cls_cultist1_appear0, ahead(-120 - rnd(32) + 80 * i), floor() - c1_h, 5 + 30 * i);
//             next(imps, 270);
//             break;
//         case imps:
//             if (!wait_until(fewer_on_screen<cultist1>(2))) return;
//             ...
//         }
//     }
//
// Before each wave `x_dir` is worked out afresh (-1 while the hero is left of `x_mid`), so `ahead(dx)` mirrors
// a wave to the hero's side. An unmet wait re-arms the same wave 10 steps later. Timers stand still while the
// monsters are paused, like every timed trigger's.
#pragma once
#include "runtime/asset.hpp"
#include "world/level_events.hpp"

struct player;
struct player_pause_marker;

struct level_event : timed_trigger {
    // Half heights of the kinds, so that a marker made at floor() - offset stands on the floor.
    static constexpr double c1_h = 17, c2_h = 17, c4_h = 17, cm_h = 18, imp_h = 14, sp_h = 14;

    bool active = false;                       // latched by the first touch of the hero; never reset
    double x_mid = 0;                          // the arena's centre: the trigger's right edge unless a child moves it
    double view_l_temp = -1, view_r_temp = -1; // the bounds a lock saved, written back by `restore_view`
    rt::Layer monster_layer;                   // where markers and monsters appear
    int x_dir = 1;                             // -1 while the hero is left of x_mid, worked out before each wave
    int wave = -1;                             // the wave running now
    rt::Ref<player_pause_marker> hold;         // the event's own hold on the hero

    level_event();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) final;

    /// Whether the hero's touch counts yet: some triggers wait for something else first (a chest taken, an
    /// earlier event).
    virtual bool ready() const { return true; }
    /// The first step of contact with the hero; after it `active` is set and this is not called again.
    virtual void on_trigger(player& hero) {}
    /// Every step of contact with the hero, before and after the trigger.
    virtual void on_touch(player& hero) {}
    /// One wave: the event's timer `n` has fired.
    virtual void on_wave(int n) {}

    // Where things go -------------------------------------------------------------------------------------
    /// The floor line of the arena: the trigger's bottom edge.
    double floor() const;
    /// `x_mid` moved `dx` toward the side the hero is on (away from him when dx is negative and he is right).
    double ahead(double dx) const { return x_mid + dx * x_dir; }
    /// A whole random number from 0 to n.
    static double rnd(double n);
    /// The first T that overlaps the trigger's box moved by (dx, dy), or else whose origin lies in it (a marker
    /// drawn with no picture has no box of its own): what the room placed for the event.
    template <class T> T* found(double dx = 0, double dy = 0) const
    {
        if (T* t = rt::Instance::place<T>(x + dx, y + dy)) return t;
        const rt::Box b = box();
        T* first = nullptr;
        rt::each<T>([&](T& t) {
            if (!first && t.x >= b.left + dx && t.x < b.right + dx && t.y >= b.top + dy && t.y < b.bottom + dy)
                first = &t;
        });
        return first;
    }

    // What happens ----------------------------------------------------------------------------------------
    /// Arms wave `n` in `steps`.
    void next(int n, int steps) { timers[n] = steps; }
    /// Makes a spawn marker (or any class) at a point; it starts to show `delay` steps later, facing the hero
    /// unless `facing` is given.
    rt::Instance* summon(rt::Class marker, double x, double y, int delay, int facing = 0);
    /// A monster made at once, facing the hero unless `facing` is given.
    rt::Instance* place(rt::Class kind, double x, double y, int facing = 0);
    /// Saves the bounds and closes the view around the arena; `world::keep` leaves a side as it is.
    void lock_view(double l, double r);
    /// Writes back the bounds that `lock_view` saved, with a glide.
    void restore_view();
    /// Lets the camera glide into new bounds at half its turn speed.
    static void glide();
    /// Stops the track at once with a fade and starts another `delay` steps later.
    static void change_music(rt::Music track, double fade_out, int delay, double fade_in);
    /// Holds the hero still (and the run timer) until `release_hero`.
    void hold_hero();
    void release_hero();
    /// Opens the exit door that overlaps the trigger, if one does.
    void open_door_here();
    /// The end of the event: it goes, and nothing of it is saved.
    void finish() { destroy(); }

    // Waits ------------------------------------------------------------------------------------------------
    /// True when the condition holds; otherwise the running wave comes again `retry` steps later.
    bool wait_until(bool condition, int retry = 10);
    /// Counts passing tests in `count`: true once `needed` have passed; a failing test keeps the count. Tests
    /// come every `retry` steps.
    bool count_until(bool condition, int& count, int needed, int retry = 1);

    template <class T> static bool fewer_on_screen(int n) { return objects_on_screen<T>() < n; }
    template <class T> static bool none_on_screen() { return objects_on_screen<T>() == 0; }
    template <class T> static bool none_alive() { return !rt::exists<T>(); }

private:
    void touch_hero(player& hero);
};
