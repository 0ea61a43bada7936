// The touch-controls overlay: the on-screen controls of a touch screen. One lives for the whole run, made in the
// first room, and the pause menu leaves it awake while everything else sleeps, so that a touch player keeps
// the controls that reach the menu. A desktop has no touch screen: there the overlay shows nothing and takes no
// input, and the keyboard and the pad are the controls.
#pragma once
#include "runtime/instance.hpp"

struct touch_controls : rt::Instance {
    touch_controls();
    void on_create() override;
};
