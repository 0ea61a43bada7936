// The tentacle of the flooded streets and sewers: it waits out of sight below the water (or its floor), bubbles
// under a hero who comes within reach above it, rises, lashes, and sinks again. An ordinary one waits and rises
// once more; one raised by a serpent or a level's script goes once it has sunk.
#pragma once
#include "combat/monster.hpp"

inline const rt::Sprite spr_tentacle_attack{"spr_tentacle_attack"};
inline const rt::Sprite spr_tentacle_attack_w{"spr_tentacle_attack_w"};

struct water1;

/// The bubbles that boil up where something is about to break the surface.
struct tentacle_bubbles : rt::Instance {
    tentacle_bubbles();
};

/// A splash of blood on the water where a wounded body went under: its animation, then gone.
struct water_blood_splash1 : rt::Instance {
    water_blood_splash1();
    void on_animation_end() override { destroy(); }
};

struct tentacle : monster {
    enum State { hidden = 0, rising = moving_up, lashing = attacking, sinking = moving_down };
    static constexpr int warning = 80;  // steps of bubbling before it breaks the surface
    static constexpr double reach = 80; // how far above its line a hero draws it up

    int idle_cd_max = 240, idle_cd = 30;
    double rise_speed = 3.6, rise_speed_max = 3.6;
    double y_rise = 0;
    int rise_pause = warning;
    rt::Sprite sprite_f = spr_tentacle_attack, sprite_w = spr_tentacle_attack_w;
    double x_limit_l = 0, x_limit_r = 0;
    rt::Ref<water1> water;
    bool in_water = false;
    rt::Ref<> bubbles;

    tentacle();
    void on_create() override;
    void act() override;
    void on_destroy() override;
    void end_hit_flash() override;

private:
    void hide();
    void rise();
    void lash();
    void sink();
    double top_offset() const; // from its origin up to the top of its box
    void small_splash();
    void big_splash(bool silent);
};

/// Placed in a room: makes a tentacle standing on its own floor when the hero touches it.
struct tentacle_appear : rt::Instance {
    tentacle_appear();
    void on_step() override;
};

/// What a killed tentacle leaves: it bleeds, then slides back under.
struct tentacle_dead : rt::Instance {
    int frame = 0, frame_down = 30;
    double down_y = 0;
    rt::Ref<water1> water;
    int corpse_palette = 0;
    rt::PartEmitter emitter;

    tentacle_dead();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
};
