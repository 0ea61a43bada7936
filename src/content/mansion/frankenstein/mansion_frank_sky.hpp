// The storm over the generator approach's roof walk.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"

inline const rt::Sprite spr_mansion_frank_sky{"spr_mansion_frank_sky"};
inline const rt::Sprite spr_mansion_frank_house{"spr_mansion_frank_house"};

/// The storm over the roof walk: rain and splashes while the hero is up there; its sky follows the view, the far
/// wood and the generator house drift behind the walk.
struct mansion_frank_sky_bg1 : rt::Instance {
    rt::PartEmitter rain;
    mansion_frank_sky_bg1();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override { rt::particle_emitter_destroy(rain); }
    void on_clean_up() override { rt::particle_emitter_destroy(rain); }
};
