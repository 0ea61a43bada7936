// The works' wall monitors. A screen plays the plant's standby picture as it hangs; the levels' own monitors
// (the pump room's, the flooded arena's, the tank hall's script) are its children and switch it to the alarm or
// to the all clear as their events run.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_toxic_monitor{"spr_toxic_monitor"};
inline const rt::Sprite spr_toxic_monitor1{"spr_toxic_monitor1"}; // the alarm: a tank filling, a warning flashing
inline const rt::Sprite spr_toxic_monitor2{"spr_toxic_monitor2"}; // the all clear: the tank draining, a tick

struct toxic_monitor : rt::Instance {
    toxic_monitor() { sprite = spr_toxic_monitor; }
    /// Shows another picture from its first image, at `speed` images a frame of its own rate.
    void show(rt::Sprite picture, double speed = 1)
    {
        sprite = picture;
        image = 0;
        image_speed = speed;
    }
};
