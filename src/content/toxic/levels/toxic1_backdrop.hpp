// The night over the works' first level: a sky fixed to the view with the plant's chimneys and tanks drifting
// slowly across it, and three lines of pylons that lag behind the view, each within its own reach.
#pragma once
#include "runtime/instance.hpp"
#include "world/parallax.hpp"

struct toxic1_sky_bg : rt::Instance {
    toxic1_sky_bg();
    void on_create() override;
    void on_draw() override;
};

struct toxic1_bg_powerline1 : parallax_restricted {
    toxic1_bg_powerline1();
    void on_create() override;
};
struct toxic1_bg_powerline2 : parallax_restricted {
    toxic1_bg_powerline2();
    void on_create() override;
};
struct toxic1_bg_powerline3 : parallax_restricted {
    toxic1_bg_powerline3();
    void on_create() override;
};
