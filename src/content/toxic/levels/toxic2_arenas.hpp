// The two arenas at the top of the works' second level. On the flooded floor the acid, no longer deadly, throws
// up small slimes in seven waves with imps, medium slimes and wyverns between them, then floods the floor and
// falls back to leave spitters, armoured cultists and two pairs of large slimes; clearing it raises the exit
// wall. In the elite arena an elite cat rises out of the acid, then two, while small slimes keep coming; each
// elite splits into two small slimes as it dies. Clearing it drains the acid, raises the door walls and gives the
// view back.
#pragma once
#include "content/toxic/toxic_monitor.hpp"
#include "runtime/particles/particles.hpp"
#include "world/arena.hpp"

struct toxic_acid;
struct cheshire;

/// The flooded floor, started by the rising acid, never by the hero.
/// Once toxic2_event3.
struct toxic2_flooded_arena : level_event {
    enum Wave {
        small_slime = 0,
        imp = 1,
        medium_slime = 2,
        wyvern = 3,
        final_phase = 4,
        flooded = 5,
        large_slimes = 6,
        cleared = 7,
        way_on = 8,
        resume = 9,
        no_merging = 10
    };
    static constexpr double margin = 32, near_end = 96, away = 64;

    int slimes_s_waves = 7, slimes_s_in_wave = 4, slimes_s_in_current_wave = 4;
    int imps = 3;
    int wyverns = 3, wyvern_side = 1;
    int slimes_m = 2;
    int slimes_l = 2, slime_side = 1;
    rt::Ref<toxic_acid> acid;
    rt::PartEmitter se1;

    toxic2_flooded_arena();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_clean_up() override;
    bool ready() const override { return false; }
    void on_wave(int n) override;
    void touch_acid(toxic_acid& pool);

    /// The line the arena's walkers stand on.
    double floor_line() const { return box().bottom - 32; }
    static int in_bounds();

private:
    /// A slime of `kind` thrown up out of the acid at x, as fast as `share` of its top speed and up to `extra`
    /// of it more.
    void leap(rt::Class kind, double at, double share, double extra);
    /// The next wave of small slimes, after `steps`: at once when none is due, or as soon as the one due has run.
    void resume_waves(int steps);
};

/// The elite arena.
/// Once toxic2_event4.
struct toxic2_elite_arena : level_event {
    enum Wave {
        empty = 0,
        first_phase = 1,
        first_phase_over = 2,
        second_phase = 3,
        second_phase_over = 4,
        doors = 5,
        tidy_up = 6,
        make_elites = 8,
        support = 9
    };
    static constexpr double made_speed = 0.35;
    /// The tank hall, the view the arena holds from the hero's drop until its doors open.
    static constexpr double lock_l = 944, lock_r = 1328, lock_top = 160, lock_bot = 416;

    double slime_y1 = 0, slime_y2 = 0;
    rt::Ref<toxic_acid> acid;
    int elites = 0;
    bool music_started = false;
    bool holding_view = false; // from the hero's drop until the doors open

    toxic2_elite_arena();
    void on_create() override;
    void on_trigger(player& hero) override;
    /// While it holds the view, bounds that a zone wrote meanwhile are put back: the hero jumping up into the
    /// drop he came by would otherwise widen them over the hall, and what stands there, out of his reach behind
    /// the shut doors, would count as the arena's and keep it from ever ending.
    void on_end_step() override;
    void on_wave(int n) override;
    static int in_bounds(rt::Class c);

private:
    void rise_elite(double at_x, double at_y, int facing, double range, int late);
};

/// Follows an elite; when it dies, it throws out two small slimes where the elite was.
struct toxic2_event_elite_spawner : rt::Instance {
    rt::Ref<cheshire> target;
    void on_step() override;
    void on_draw() override {}
};

/// The wall screen by the elite arena: it finishes its loop, then shows the all-clear.
struct toxic2_monitor : toxic_monitor {
    enum Timers { switch_over = 0, all_clear = 1 };
    void on_create() override { image_speed = 0.5; }
    void on_timer(int n) override;
};
