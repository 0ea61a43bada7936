// What level events, arenas and monsters ask of the view, and the parents of timed level events and scenes.
#pragma once
#include "core/hold.hpp"
#include "runtime/world.hpp"

#include <vector>

struct breakable;

/// Instances of a class (descendants included) whose origin lies in the rectangle, edges included.
int objects_in_area(rt::Class c, double x1, double y1, double x2, double y2);
/// Instances of a class whose origin lies in the view widened by 16 px on every side, edges included.
int objects_on_screen(rt::Class c);
/// Whether an origin lies strictly inside the view widened by dx sideways and dy up and down.
bool on_screen_check_other(const rt::Instance& i, double dx, double dy);

template <class T> int objects_in_area(double x1, double y1, double x2, double y2)
{
    return objects_in_area(rt::Class::of<T>(), x1, y1, x2, y2);
}
template <class T> int objects_on_screen() { return objects_on_screen(rt::Class::of<T>()); }
/// Every instance of T in the room, taken before any of them is acted on (waking or striking one may make or
/// destroy others).
template <class T> std::vector<rt::Ref<T>> instances()
{
    std::vector<rt::Ref<T>> found;
    rt::each<T>([&](T& t) { found.emplace_back(&t); });
    return found;
}

/// A level event whose timers stand still while monsters are paused, unless it says it runs on through a pause
/// (a chain that pauses the monsters itself, to show something, must). A child with a step of its own runs this
/// one first.
struct timed_trigger : rt::Instance {
    bool runs_while_paused = false; // the timers run on while the monsters are paused
    void on_step() override;
    bool on_screen_check(double dx, double dy) const { return on_screen_check_other(*this, dx, dy); }
};

/// A chain of waves: each timer of the instance is a wave, and `on_wave` says what it does and which comes next.
/// The parent of level events (which a touch of the hero starts) and scenes (which start as they are made).
struct event_chain : timed_trigger {
    int wave = -1; // the wave running now
    Hold hold;     // the chain's own hold on the run

    void on_timer(int n) override;
    /// One wave: timer `n` has fired.
    virtual void on_wave(int n) {}

    /// Arms wave `n` in `steps`.
    void then(int n, int steps) { timers[n] = steps; }
    /// Runs the wave now running again in `steps`.
    void again(int steps) { then(wave, steps); }

    /// Holds the hero still (and the run timer) until `release_hero`, with the chain's own hold.
    void hold_hero();
    void release_hero();

    // Waits: each is true once its condition holds; until then the running wave comes again `retry` steps later.
    bool wait_until(bool condition, int retry = 10);
    /// True once nothing of kind T (by default, nothing that can be struck) is left on screen.
    template <class T = breakable> bool clear(int retry = 10) { return wait_until(none_on_screen<T>(), retry); }
    /// Counts passing tests in `count`: true once `needed` have passed; a failing test keeps the count. Tests
    /// come every `retry` steps.
    bool count_until(bool condition, int& count, int needed, int retry = 1);

    template <class T> static bool fewer_on_screen(int n) { return objects_on_screen<T>() < n; }
    template <class T> static bool none_on_screen() { return objects_on_screen<T>() == 0; }
    template <class T> static bool none_alive() { return !rt::exists<T>(); }
};

/// A cut-scene: a chain with no trigger, started by whoever makes it (a room, an event, another scene) by arming
/// its first wave. Its timers run on while the monsters are paused, as a scene is what the game is showing; one
/// that should wait out a pause says so in its constructor.
struct scene : event_chain {
    scene() { runs_while_paused = true; }
    /// The end of the scene: it goes, and its hold with it (one it passed on stands).
    void end()
    {
        hold.end();
        destroy();
    }
};
