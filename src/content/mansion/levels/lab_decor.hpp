// The laboratory's decor: a specimen behind glass that drifts with the view, a backdrop that travels with it,
// bubbling specimen tanks that burst when something is spawned in them, and the lift platform of the lab.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "world/moving_pieces.hpp"
#include "world/parallax.hpp"

inline const rt::Sprite spr_mansion_lab_specimen_container{"spr_mansion_lab_specimen_container"};
inline const rt::Sprite spr_mansion_lab_broken_glass{"spr_mansion_lab_broken_glass"};
inline const rt::Sprite spr_mansion_lab_bg_specimen{"spr_mansion_lab_bg_specimen"};
inline const rt::Sprite spr_mansion_lab_wall_elevator{"spr_mansion_lab_wall_elevator"};

struct mansion_lab_bg_specimen : parallax_restricted {
    mansion_lab_bg_specimen();
    void on_create() override;
};

/// A backdrop that travels with the view; a little lower past the lab's far end.
struct mansion_lab_parallax_bg : rt::Instance {
    void on_draw() override;
};

struct mansion_lab_specimen_container : rt::Instance {
    int step_count = 0;
    int interval = 30;
    bool bubbles = true;                                 // bubbles rise through the fluid
    rt::Sprite shattered = spr_mansion_lab_broken_glass; // what is left on the floor when it bursts

    mansion_lab_specimen_container();
    void on_step() override;
    void shatter();
};

/// The lab's lift: a moving wall whose machinery turns while it moves.
struct mansion_lab_wall_elevator : wall_moving {
    mansion_lab_wall_elevator();
    void on_step() override;
    void on_draw() override;
};

namespace mansion {
/// A hidden layer of still pictures, made at a depth unless the room has it: shown later by a scene.
rt::Layer hidden_layer(const char* name, double depth);
} // namespace mansion
