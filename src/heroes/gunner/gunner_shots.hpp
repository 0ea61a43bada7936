// What the gunners' rifle leaves in the world: the muzzle flash that makes the bullet, the bullet, its impact,
// the charged blast and the cool-down gauge above the hero.
#pragma once
#include "combat/aim.hpp"
#include "combat/hazards.hpp" // the hit shapes
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_rifle_shot_h{"spr_rifle_shot_h"};
inline const rt::Sprite spr_rifle_shot_v{"spr_rifle_shot_v"};
inline const rt::Sprite spr_charged_rifle_shot_h{"spr_charged_rifle_shot_h"};
inline const rt::Sprite spr_charged_rifle_shot_v{"spr_charged_rifle_shot_v"};
inline const rt::Sprite spr_supercharged_rifle_shot_h{"spr_supercharged_rifle_shot_h"};
inline const rt::Sprite spr_supercharged_rifle_shot_v{"spr_supercharged_rifle_shot_v"};
inline const rt::Sprite spr_hunters_charged_shot_bar{"spr_hunters_charged_shot_bar"};
inline const rt::Sprite spr_empty_hitbox_side_square{"spr_empty_hitbox_side_square"};

/// Turns a shot's sprite for an aim code: mirrored for a leftward aim, flipped for a downward one.
void aim_sprite(rt::Instance& shot, int aim, rt::Sprite side, rt::Sprite diagonal);

/// The muzzle flash of a normal shot; two steps in, it looses the bullet.
struct rifle_shot : rt::Instance {
    enum Timers { loose = 1 };
    int shot_side = 1;
    double bullet_damage = 1;
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override { destroy(); }
};

/// A fast bullet: it flies in sub-steps, stops at the first breakable or wall and hurts that one thing.
struct rifle_bullet : rt::Instance {
    enum Timers { expire = 0, sniper_range = 1 };
    int shot_side = 1;
    double current_x = 0, current_y = 0, old_x = 0, old_y = 0;
    int sign_x = 1, sign_y = 1;
    double damage = 1;
    bool sniper = false, ult_extra_shot = false;
    rt::Class hit_object;
    rt::Ref<> target;
    bool destroy_ = false;
    rt::Colour colour1 = rt::make_colour(255, 255, 255), colour2 = rt::make_colour(170, 170, 170),
               colour3 = rt::make_colour(85, 85, 85), colour4 = rt::make_colour(255, 85, 85),
               colour5 = rt::make_colour(170, 0, 0);
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    /// Tip, old tip and the signs from the aim code.
    void aim_from_side();
    bool diagonal() const { return aim::stance(shot_side) != aim::side; }
    /// The old tip lies beyond the start point in the flight direction.
    bool past_start() const;
};

/// The burst where a bullet strikes: sparks, a ring for the heavy ones, and shot particles.
struct shot_hit : rt::Instance {
    enum Timers { burst = 0 };
    rt::PartEmitter se;
    double damage = 1;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_clean_up() override;
};

/// The charged blast at the muzzle: two steps in, one broad charged hit box along the aim.
struct charged_rifle_shot : rt::Instance {
    enum Timers { strike = 0 };
    int shot_side = 1;
    double damage = 2;
    bool empower = false;
    double empower_damage = 3;
    rt::PartEmitter empower_se;
    rt::Ref<> box;
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_clean_up() override;
};

/// The gauge of the charge cool-down, above the hero until the cool-down is full.
struct hunters_charged_shot_bar : rt::Instance {
    hunters_charged_shot_bar() { sprite = spr_hunters_charged_shot_bar; }
    void on_create() override { image_speed = 0; }
    void on_step() override;
};
