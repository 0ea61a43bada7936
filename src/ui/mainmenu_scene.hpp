// The scene behind the main menu: on a wall at the left a searchlight sweeps the ground and a gun guards it;
// things from the dark walk in from the right and are shot down, burst and fall; now and then the ground itself
// blows up under them. It needs no input and never ends.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_mainmenu_wall{"spr_mainmenu_wall"};
inline const rt::Sprite spr_mainmenu_monster{"spr_mainmenu_monster"};
inline const rt::Sprite spr_mainmenu_body3{"spr_mainmenu_body3"};
inline const rt::Sprite spr_mainmenu_explosion{"spr_mainmenu_explosion"};
inline const rt::Sprite spr_mainmenu_palette{"spr_mainmenu_palette"};

namespace ui {
/// The searchlight's footprint on the ground line at an angle, for a room `width` wide.
struct Beam {
    double centre, half_width;
};
Beam beam_at(double angle, int width);
/// The ground line of the scene's room.
double scene_ground();
} // namespace ui

struct mainmenu_wall : rt::Instance {
    enum Timers { muzzle = 0, stray_shot = 1, walker = 2, explosion = 3 };
    double beam_angle = 180;
    double beam_centre = 0, beam_half_width = 0;
    rt::Surface mask;
    rt::Layer own_layer, back_layer;

    mainmenu_wall() { sprite = spr_mainmenu_wall; }
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override { rt::surface_free(mask); }
    void flash();
};

struct mainmenu_monster : rt::Instance {
    enum Timers { shot = 0, burst = 1 };
    double walk_speed = 0.7; // px per step, leftward
    double exact_x = 0;
    int life_time = 0;

    mainmenu_monster() { sprite = spr_mainmenu_monster; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_draw() override;
    void choose_kind();
};

struct mainmenu_body : rt::Instance {
    mainmenu_body() { sprite = spr_mainmenu_body3; }
    void on_create() override;
    void on_animation_end() override { destroy(); }
    void on_draw() override;
};

struct mainmenu_explosion : rt::Instance {
    static constexpr int deadly_frames = 6;
    mainmenu_explosion() { sprite = spr_mainmenu_explosion; }
    void on_create() override { image_speed = 0.5; }
    void on_step() override;
    void on_animation_end() override { destroy(); }
};
