// The flooded crypt's furniture: the second start point, the six levers that slide its walls, the two openers the
// sliding walls pass over, and the zone that lights up the hidden passage behind the dark cover.
// The flooded crypt is the Burial Grounds' fifth level; its pieces and events are named grave4_, as the level's plan
// numbers them, not grave5_.
#pragma once
#include "world/camera_zone.hpp"
#include "world/checkpoints.hpp"
#include "world/levers.hpp"
#include "world/passage.hpp"

struct wall_moving;

/// Start point 2 of the mission: the crypt's first hall, with the way its fifth lever would open already open.
struct grave_mid_starter2 : mid_starter {
    void on_timer(int n) override;
};

/// A lever of the crypt: the wall it is set against slides when it breaks, and some do one thing more.
struct grave4_lever : lever_active {
    struct Slide {
        double find_dx, find_dy; // where the wall is found, from the lever
        double move_x, move_y;   // how far it goes
        double speed;            // along the axis it moves on
    };
    virtual Slide slide() const { return {}; }
    /// What a lever does after its wall has been sent on its way.
    virtual void more() {}
    void on_destroy() override;
};

struct grave4_lever1 : grave4_lever {
    Slide slide() const override { return {144, 0, 64, 0, 0.25}; }
    void more() override;
};
struct grave4_lever2 : grave4_lever {
    Slide slide() const override { return {-16, 32, 0, -48, 0.5}; }
    void more() override;
};
struct grave4_lever3 : grave4_lever {
    Slide slide() const override { return {-192, 32, -64, 0, 0.25}; }
    void more() override;
};
struct grave4_lever4 : grave4_lever {
    Slide slide() const override { return {-48, -48, 64, 0, 0.25}; }
};
struct grave4_lever5 : grave4_lever {
    Slide slide() const override { return {0, -32, 64, 0, 0.5}; }
};
struct grave4_lever6 : grave4_lever {
    Slide slide() const override { return {-16, 32, 0, -64, 0.25}; }
    void more() override;
};

/// Lies on the path of a sliding wall and acts 5 steps after the wall has last touched it.
struct grave4_opener : rt::Instance {
    enum Timers { wall_gone = 0 };
    grave4_opener();
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void on_timer(int n) override;
    void touch_wall(wall_moving& wall);
    virtual void act() {}
};
struct grave4_event3 : grave4_opener {
    void act() override;
};
struct grave4_event4 : grave4_opener {
    void act() override;
};

/// A dark-grey cover over a hidden passage: nothing but a picture, until a zone takes it away.
struct grave1_dkgray_cover1 : rt::Instance {};

/// The way into the passage: the view drops to show it and every dark cover over it goes.
struct grave4_camera_change10 : camera_change {
    static void setup(rt::ClassSetup& c);
    void touch(player& hero);
};

namespace grave5 {
/// The hell area walled off in the crypt's depths, as its arrival shows it.
inline constexpr world::Bounds hell_area{2224, 2544, 1776, 2288};
/// Where its four fire bowls stand (the flames' roots), from west to east.
struct Point {
    double x, y;
};
inline constexpr Point hell_bowls[4] = {{1856, 2448}, {1952, 2400}, {2112, 2400}, {2208, 2448}};
} // namespace grave5
