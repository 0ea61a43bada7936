// An elite rising out of the acid. Made at a spawn marker that has no delay of its own, it throws up splashes at
// the surface below the spot, then sends up bubbles in seven rings, each larger, quicker and further out, that
// gather at the spot into one growing blob; 90 steps after the last bubble it wakes the marker, and 15 steps
// later the blob is gone.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

#include <vector>

inline const rt::Sprite spr_elite_acid_emerge_bubble{"spr_elite_acid_emerge_bubble"};
inline const rt::Sound snd_water_steer1{"snd_water_steer1"};

/// One bubble: it rises from the surface, then heads for its place in the blob and rests there.
struct elite_acid_emerge_particle : rt::Instance {
    enum Timers { head_in = 0, settle = 1 };
    double x_dest = 0, y_dest = 0;

    elite_acid_emerge_particle();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {} // the control draws every bubble at once
};

struct elite_acid_emerge_control : rt::Instance {
    enum Timers { splash = 0, bubble = 1, wake = 2, done = 3 };
    static constexpr int first_bubble = 150, wake_after = 90, gone_after = 15;
    static constexpr double splash_depth = 95, bubble_depth = 115;

    double acid_y = 0;       // the surface the splashes and bubbles start from; y + 112 unless the caller says
    double acid_range = 40;  // half the width of the strip of surface used
    double bubble_range = 3; // outer radius of the ring under way
    double bubble_range_step = 2;
    int step = 0, steps = 7;          // rings done, rings in all
    int bubbles = 0, bubbles_max = 6; // bubbles of the ring under way, and in it
    int bubble_delay = 6;             // steps between bubbles: less each ring, down to 1
    std::vector<rt::Ref<elite_acid_emerge_particle>> bubble_list;

    elite_acid_emerge_control();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    /// Holds the whole entrance back by `steps`, as the second of a pair is.
    void delay(int steps);

private:
    void throw_splash();
    void send_bubble();
};
