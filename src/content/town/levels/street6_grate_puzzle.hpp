// The grate puzzles: the hero walks far enough into the puzzle's box and its guards come; once every one of their
// kind in the room is dead, the puzzle lever rises out of its machine and starts blinking. Broken, it opens the
// grates over the pit one after another for the crossing, and the ghost spawners of the room each send one ghost
// or eyemouth after him. A while after, coming back into the box resets the puzzle (the grates shut, the ghosts
// go and the lever stands again); at the end of the sequence the same happens by itself, but for the grates,
// which close on their own clocks.
// Once street6_event3.
// Once street6_event4.
// Once street6_event5.
#pragma once
#include "world/arena.hpp"

#include <span>

struct street6_lever2;
struct street_temp_platform2;

/// One row of a grate table: an offset from the table's origin, and whether the next row waits a gap more.
struct GrateRow {
    double dx = 0, dy = 0;
    bool advances = true;
};

/// The first puzzle, on the street's middle stretch: two tentacles, a cacodemon and two gorgons guard it.
struct street6_grate_puzzle : level_event {
    enum Wave { guards = 0, guards_gone = 1, lever_rises = 2, reset_allowed = 3, crossing_over = 4 };
    static constexpr double lever_rise_step = 5;    // steps per pixel of the lever's rise
    static constexpr double tentacle_depth = 70;    // under the box's floor, where the tentacles wait
    static constexpr double rearm_reach = 16;       // how far above the box its spent lever may stand
    double x_spawn = 0;                             // the hero must be past this x
    rt::Ref<street6_lever2> lever;                  // once made
    double lever_x = 0, lever_y1 = 0, lever_y2 = 0; // where it is made, and the y it rises to
    bool lever_reset = false;                       // coming back into the box resets the puzzle
    int lever_reset_timer = 900;
    double platform_start_x = 0, platform_start_y = 0;
    int platform_delay_start = 60, platform_delay = 75;
    std::span<const GrateRow> platform;
    rt::Voice rise_sound;

    static const std::span<const GrateRow> west_grates, east_grates, bridge_grates;

    void on_create() override;
    bool ready() const override;
    void on_trigger(player& hero) override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// The lever broke: the crossing opens.
    void start_event();
    /// The grate under the table point of `row`.
    static street_temp_platform2* grate_under(const street6_grate_puzzle& p, const GrateRow& row);

protected:
    /// The guards' fight, and whether they are gone.
    virtual void send_guards();
    virtual bool guards_dead() const;
    /// Once the guards are gone.
    virtual void after_guards();

private:
    void raise_lever();
    street_temp_platform2* grate_at(const GrateRow& row) const;
    void rearm_lever();
    static void clear_ghosts();
};

/// The second puzzle, on the street's east stretch: four tentacles and three gorgons.
struct street6_grate_puzzle_east : street6_grate_puzzle {
    void on_create() override;

protected:
    void send_guards() override;
    bool guards_dead() const override;
};

/// The serpent's bridge in the works: the view closes on the bridge and the serpent rises out of the water under
/// it; when it and its tentacles are dead the view opens again and the lever rises.
struct street6_serpent_bridge : street6_grate_puzzle {
    double view_left_set = 0, view_right_set = 0;
    double view_left_temp = 0, view_right_temp = 0;
    static constexpr double serpent_depth = 24; // under the bridge's deck
    void on_create() override;

protected:
    void send_guards() override;
    bool guards_dead() const override;
    void after_guards() override;
};
