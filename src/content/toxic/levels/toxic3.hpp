// The sorting floors' own pieces: the start on the roof, the three levers, the green lamps of the dark annex and
// the camera zones that do more than pick a side.
#pragma once
#include "world/camera_zone.hpp"
#include "world/checkpoints.hpp"
#include "world/levers.hpp"

/// Start point 1 of the mission: the roof over the intake, with the cracks gone and the door down open.
struct toxic_mid_starter : mid_starter {
    void on_create() override;
    void on_timer(int n) override;
};

/// Opens the way from the upper line's east end back into the line: one bulkhead lifts, the other goes, and the
/// zone over the passage starts to work.
struct toxic3_lever1 : lever_active {
    void on_destroy() override;
};

/// Slides the shutter nearest to it aside.
struct toxic3_lever2 : lever_active {
    void on_destroy() override;
};

/// Cuts the dark annex's power: its belt runs down, the lamps flicker out and the ambush begins.
struct toxic3_lever3 : lever_active {
    void on_destroy() override;
};

/// A green lamp of the annex, lit until the power goes; then it flickers, each time relighting only on a won
/// coin flip, until it stays dark.
struct toxic3_green_light : rt::Instance {
    enum Timers { go_dark = 0, relight = 1 };
    toxic3_green_light();
    void on_create() override;
    void on_timer(int n) override;
};

/// The passage under the upper line's east end: nothing until the lever has been shot; then wide bounds while
/// the hero is in it and, a step after he leaves, the side he went to.
struct toxic3_camera_change10 : camera_change {
    bool active = false;
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void touch(player& hero);
};

/// The ladder down from the upper line's east end: below its origin the passage's bounds, and the top a step
/// after the hero has left it.
struct toxic3_camera_change7 : camera_change {
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void touch(player& hero);
};

/// The end of the pipe tunnel: the widest view while the hero is in it, the slowest glide; then the side he
/// went to with half the glide.
struct toxic3_camera_change15 : camera_change {
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void touch(player& hero);
};

namespace toxic3 {
/// The left bound of the pipe arena's view once the arena has opened its wall to the tunnel.
inline constexpr double pipe_arena_opened_l = 4288;
} // namespace toxic3
