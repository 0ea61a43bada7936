// The box, twice the view, that follows the camera: monsters act only while it touches them.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_monster_activator{"spr_monster_activator"};

struct monster_activator : rt::Instance {
    bool follow = true;
    monster_activator() { sprite = spr_monster_activator; }
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void centre_on_view();
};
