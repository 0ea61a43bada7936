// The objects the elite kinds make: shields, lightning strikes, spike rings, bombs, fire patches and the
// phantom's driver and afterimages.
#pragma once
#include "combat/breakable.hpp"
#include "effects/sparkle_burst.hpp" // snd_zap_attack_3
#include "runtime/asset.hpp"
#include "runtime/particles/particles.hpp"

#include <array>

inline const rt::Sprite spr_elite_shield_appear{"spr_elite_shield_appear"};
inline const rt::Sprite spr_elite_shield{"spr_elite_shield"};
inline const rt::Sprite spr_elite_shock{"spr_elite_shock"};
inline const rt::Sprite spr_elite_spike_appear0{"spr_elite_spike_appear0"};
inline const rt::Sprite spr_elite_spike_anim0{"spr_elite_spike_anim0"};
inline const rt::Sprite spr_elite_acid_bomb{"spr_elite_acid_bomb"};
inline const rt::Sprite spr_elite_fire1{"spr_elite_fire1"};
inline const rt::Sprite spr_elite_fire2{"spr_elite_fire2"};
inline const rt::Sprite spr_phantom_palette{"spr_phantom_palette"};
inline const rt::Sound snd_medium_impact_1{"snd_medium_impact_1"};

/// The armour elite's shield: while it stands, its bearer's armour is 100; it breaks under hits or thorns.
struct elite_shield : breakable {
    enum Timers { thorns_release = 0, give_back = 1, remove = 2 };
    rt::Ref<> target;
    int frame = 0;
    bool active = false, placed = false;
    int activate_speed = 4;
    double armor_buffer = 0;
    int thorns_activate = 0;
    rt::PartEmitter emitter;
    elite_shield() { sprite = spr_elite_shield_appear; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void take_damage() override;
};

/// A lightning strike that charges above the hero and then strikes down to `target_y`.
struct elite_shock : rt::Instance {
    int frame = 0, activate_speed = 3;
    double target_y = 0;
    int shock_frame = 0, shock_threshold = 4;
    rt::PartEmitter emitter;
    elite_shock() { sprite = spr_elite_shock; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
};

struct elite_spike;

/// A turning ring of eight spikes around its target, plus one at the centre.
struct elite_spike_control : rt::Instance {
    enum Operations { apply_sprite_set_op = 0 };
    struct slot {
        rt::Ref<elite_spike> spike;
        double curve_sign = 0, curve_offset = 0;
    };
    rt::Ref<> target;
    int spike_count = 9;
    double spike_distance = 180, spike_distance_min = 140, spike_distance_max = 240, spike_distance_default = 160;
    double spike_distance_speed = 2.5, spike_distance_current = 0, spike_distance_delta = 0.5;
    double spike_shrink_mod = 8, spike_angle_start = 0, spike_angle_change = 45, spike_rot_speed = 0.2;
    double spike_curve = 1, spike_angle = 0;
    int spike_sprite_n = 0;
    std::array<slot, 9> spike;
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override {}
    void place_ring(double radius, bool curved);
    void set_active(bool on);
    /// With its target gone the spikes fold in and then go, and the ring with them. True while it has none.
    bool target_gone();
    /// Sits on its target and turns; true while the ring is still growing out (its spikes shown, not yet armed).
    bool turn_and_grow(const rt::Instance& t);
};

struct elite_spike : rt::Instance {
    bool in = false, out = false, active = false;
    int frame = 0, frame_speed = 3, spike_sprite_n = 0;
    rt::PartEmitter emitter;
    elite_spike() { sprite = spr_elite_spike_appear0; }
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_clean_up() override;
    bool retracted() const;
};

struct elite_acid_bomb : rt::Instance {
    int frame = 0, frame_speed = 12, frames = 0;
    rt::PartEmitter emitter;
    elite_acid_bomb() { sprite = spr_elite_acid_bomb; }
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

/// A patch of fire in the fire elite's trail.
struct elite_fire : rt::Instance {
    int image_start = 0, frame = 0;
    rt::PartEmitter emitter;
    elite_fire() { sprite = spr_elite_fire1; }
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

/// Runs its phantom's step a second time every step.
struct elite_fantom_control : rt::Instance {
    rt::Ref<> target;
    void on_step() override;
    void on_draw() override {}
};

/// An afterimage of the phantom, fading and sinking behind.
struct elite_fantom : rt::Instance {
    int frame = 1, frame_counter = 30;
    void on_step() override;
    void on_draw() override;
};
