// The Prototype's awakening on the slab at the end of the approach: the trigger that starts it and the scene.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/particles/particles.hpp"
#include "world/arena.hpp"

inline const rt::Sprite spr_frank_intro_bg{"spr_frank_intro_bg"};
inline const rt::Sprite spr_frank_intro_body{"spr_frank_intro_body"};
inline const rt::Sprite spr_frank_intro_fg{"spr_frank_intro_fg"};

/// Where the Prototype wakes: the first touch starts the scene and holds the run timer.
struct frank_event_intro : level_event {
    enum Wave { hold_timer = 0 };
    frank_event_intro();
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    void on_draw() override {}
};

/// The awakening: current arcs over the slab, the room goes dark and light, the giant sits up and stands. Its
/// waves run side by side: the lightning, the armour's glow, the start of the picture, the room's darkness and the
/// sparks after it; the picture itself keeps time by steps. The trigger gives it its hold once the way in has let
/// the hero go.
struct frank_intro : scene {
    enum Wave { strike = 0, armour_glow = 1, begin = 2, darkness = 3, late_bursts = 4 };
    static constexpr int armor_cycle[7] = {120, 15, 50, 15, 20, 30, 30};
    static constexpr int dark_cycle[10] = {330, 15, 60, 15, 15, 25, 150, 50, 15, 15};
    int frame_speed = 20;
    int frame = 0;
    bool active = false;
    int lightning_cycle = 72;
    int armor_cycle_n = 0, dark_cycle_n = 0;
    bool show_armor = false, darken = false, glow_over = false;
    int armor_shader = 0;
    rt::Layer dark_layer;

    void on_create() override;
    void on_step() override;
    void on_wave(int n) override;
    void on_draw() override;
    int background_picture() const;

private:
    void lightning_strike();
    void end_scene();
};
