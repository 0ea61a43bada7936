// Dark passages: an overlay that follows the hero and, once a trigger turns it on, closes the view in to a small
// breathing circle of full light, a darkened ring beyond it and black farther out; another trigger opens it up.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/instance.hpp"

struct player_playable;

inline const rt::Sprite spr_vision_darkness_on{"spr_vision_darkness_on"};
inline const rt::Sprite spr_vision_darkness_off{"spr_vision_darkness_off"};

struct vision_darkness : rt::Instance {
    rt::Surface vision_surface;
    bool active = false;
    int radius = 24, radius_min = 6, radius_max = 24;
    double radius_mult = 8, radius_void = 80;
    int radius_delta = 0, radius_delta_min = 0, radius_delta_max = 6;
    int radius_delta_speed = 15, radius_delta_frame = 0, radius_delta_add = 1;
    bool turn_on = true, turn_off = false;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    /// The bright circle's radius in px: the size in units plus the pulse.
    double bright_radius() const { return radius * radius_mult + radius_delta; }
    void pulse();
};

struct vision_darkness_on : rt::Instance {
    vision_darkness_on()
    {
        sprite = spr_vision_darkness_on;
        visible = false;
    }
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);
};

struct vision_darkness_off : rt::Instance {
    vision_darkness_off()
    {
        sprite = spr_vision_darkness_off;
        visible = false;
    }
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);
};
