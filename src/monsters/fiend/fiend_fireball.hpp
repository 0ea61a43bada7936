// The fiend's throw: a fireball that arcs down onto the floor the hero last stood on and lights a running
// line of fire columns there. The elementalist wizard drops a variant of it from above.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_fiend_fireball{"spr_fiend_fireball"};
inline const rt::Sprite spr_fiend_explosion{"spr_fiend_explosion"};
inline const rt::Sound snd_fiend_explosion{"snd_fiend_explosion"};

/// Falls at up to 4 px a step and comes to rest on a wall, or on a platform once it is down to `destination`.
/// It does not hurt by itself: the columns it lights do.
struct fiend_fireball : rt::Instance {
    double h_move = 0;
    double v_move = 1;
    double destination = 0; // the floor line above which it passes through platforms
    int explode = 0;        // steps since it landed; 0 while it flies
    double float_x = 0, float_y = 0;
    rt::PartEmitter emitter;

    fiend_fireball() { sprite = spr_fiend_fireball; }
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;

private:
    void fly();
    bool landed = false;
};

/// The elementalist wizard's falling shot: it starts at rest above the hero and falls through platforms down
/// to 70 px above the bottom of the camera's bounds.
struct elite_wizard_fireball : fiend_fireball {
    void on_create() override;
};

/// One column of fire in a chain of up to six, 16 px and 4 steps apart along its facing.
struct fiend_explosion : rt::Instance {
    int number = 1, number_max = 6;
    double x_shift = 16;
    int explode_delay = 4, explode_speed = 2;
    double explosion_xscale = 1.5, explosion_yscale = 5;
    double part_width = 30, part_number = 2;
    int count = 0;
    rt::PartEmitter emitter;

    fiend_explosion() { sprite = spr_fiend_explosion; }
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};
