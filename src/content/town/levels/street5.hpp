// The Sewers' machinery: the second start point, the sluice levers that work the gates, the lever that lets the
// ladder down, and the drain valve that empties the flooded passage to door 11_2.
#pragma once
#include "content/town/levels/street1_props.hpp"
#include "core/hold.hpp"
#include "world/checkpoints.hpp"
#include "world/levers.hpp"
#include "world/passage.hpp"

struct water1;
struct water_reflection_dark;

inline const rt::Sprite spr_lever_active5{"spr_lever_active5"};
inline const rt::Sprite spr_lever_active5_1{"spr_lever_active5_1"};
inline const rt::Sprite spr_street5_event_water{"spr_street5_event_water"};

/// Start point 2 of the mission: the sewer mouth, as the room starts.
struct street_mid_starter2 : mid_starter {
    void on_timer(int n) override;
};

/// A sluice lever that is never spent: each pull swings it to its other throw and flips every sewer gate whose
/// origin lies in the view bounds; it may be pulled again 90 steps later.
struct street5_lever_toggle : lever_active {
    street5_lever_toggle() { sprite = spr_lever_active5; }
    void end_hit_flash() override;
    /// What a pull does beyond the gates in view.
    virtual void flip_far() {}
};

struct street5_lever1 : street5_lever_toggle {};

/// The lever by the sewer mouth: it also flips the two back-wall gates far off in the maze.
struct street5_lever5 : street5_lever_toggle {
    void flip_far() override;
};

/// The sluice master: opens every shut gate in view and the two far back-wall gates, retires the mouth's levers
/// and sends the platforms by it half a tile aside.
struct street5_lever2 : lever_active {
    void on_destroy() override;
};

/// Lets the ladder down half a second later.
struct street5_lever3 : lever_active {
    static constexpr int let_down_after = 30;
    void on_destroy() override;
};

/// Turns the drain valve half a second later, and holds the run's clock while the passage runs dry.
struct street5_lever4 : lever_active {
    static constexpr int turn_after = 30;
    void on_destroy() override;
};

/// The drawn-up ladder: it lowers by its whole height, a rung further than the street's.
struct street5_ladder : street1_ladder {
    void on_create() override;
};

/// The drain valve of the flooded passage. Turned, it lets the water run off until its surface reaches the view's
/// floor, then opens door 11_2 and wakes the camera zone over the dry passage.
struct street5_event_water : rt::Instance {
    enum Timers { turn = 0, pour = 1, sink = 2, resume_clock = 3 };
    rt::Ref<water1> water;
    rt::Ref<water_reflection_dark> reflection;
    int water_random = 3; // one chance in this plus one that a sinking step lets a trickle fall
    Hold hold;            // the run's clock stands while the passage drains

    street5_event_water() { sprite = spr_street5_event_water; }
    void on_create() override { image_speed = 0; }
    void on_timer(int n) override;
    void on_animation_end() override;
    /// The room's response to lever 4: the valve turns `steps` later and the clock stands.
    void start(int steps, const rt::Instance& lever);

private:
    void trickle();
    void drained();
};

namespace street5 {
struct Point {
    double x, y;
};
/// Lever 5 and lever 2 also work the back-wall gates nearest these two points, wherever the view is.
inline constexpr Point far_gates[2] = {{4832, 1568}, {2080, 704}};
/// The four fire bowls of the hell area, each lit by its own lever.
inline constexpr Point hell_bowls[4] = {{5728, 2160}, {5770, 2140}, {5878, 2140}, {5920, 2160}};
} // namespace street5
