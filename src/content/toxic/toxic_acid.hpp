// The chemical works' acid: a pool's surface strip with its deep green fill and bubbles, that hurts (or kills)
// the hero, finishes monsters sunk into a destroyer pool and can be drained or raised by a level script; its
// splashes; and the drum that floats on it in the background.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct player_playable;
struct player_game_over;
struct monster;
struct retract_plane;

inline const rt::Sprite spr_toxic_acid{"spr_toxic_acid"};
inline const rt::Sprite spr_toxic_acid_splash1{"spr_toxic_acid_splash1"};
inline const rt::Sprite spr_toxic_acid_splash2{"spr_toxic_acid_splash2"};
inline const rt::Sprite spr_toxic_bg_floating_barrel1{"spr_toxic_bg_floating_barrel1"};
inline const rt::Sound snd_toxic_acid_splash{"snd_toxic_acid_splash"};

struct toxic_acid : rt::Instance {
    enum Timers { left_pool = 0, level_change = 1, make_plane = 2 };
    rt::Class player_splash1, player_splash2;
    bool player_in_water = false;
    double player_position = 0;
    bool draw_deep = true;
    rt::Colour draw_extra_color = rt::palette_colours[rt::ega::green];
    bool destroyer = false;
    bool create_plane = false;
    bool deadly_hazard = false;
    rt::Ref<retract_plane> plane;
    double plane_shift = 10;
    double particle_ratio = 0.00001;
    rt::PartEmitter se1;
    double y_speed = 0.25;
    double float_y = 0, y_dest = 0;

    toxic_acid();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void touch_hero(player_playable& hero);
    void touch_monster(monster& m);
    void touch_game_over(player_game_over& figure);
    static void setup(rt::ClassSetup& c);

    bool at_rest() const { return y == y_dest; }
    /// Drains, fills or raises the pool: the surface sets off toward `to` after `delay` steps.
    void move_to(double to, int delay = 1);

private:
    void bubble();
    rt::Instance* splash(rt::Class kind, double at);
};

/// The small ripple at a wading hero's feet: only its short animation.
struct toxic_acid_splash1 : rt::Instance {
    toxic_acid_splash1() { sprite = spr_toxic_acid_splash1; }
    void on_animation_end() override { destroy(); }
};

/// The big splash of something plunging into the acid or leaving it: a spray of green droplets.
struct toxic_acid_splash2 : rt::Instance {
    toxic_acid_splash2() { sprite = spr_toxic_acid_splash2; }
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

/// A rusted drum bobbing on a pool in the background, rising and sinking with its surface.
struct toxic_bg_floating_barrel1 : rt::Instance {
    rt::Ref<toxic_acid> acid;
    double acid_distance = 0;

    toxic_bg_floating_barrel1() { sprite = spr_toxic_bg_floating_barrel1; }
    void on_room_start() override;
    void on_step() override;
};
