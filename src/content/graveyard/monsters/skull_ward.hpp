// The skull wards: skulls set in the walls that lie dormant until the hero comes near inside their field of view
// or strikes one, then spit slow green fireballs at him while he stands in their cone, and fall dormant again
// once the camera has left them behind. Wards set in a bone wall pool their hit points with it.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_skull_ward_dormant{"spr_skull_ward_dormant"};
inline const rt::Sprite spr_skull_ward_attack{"spr_skull_ward_attack"};
inline const rt::Sprite spr_dark_ward_palette{"spr_dark_ward_palette"};

/// What both kinds share: a cone, the dark look, joining a bone wall, the hurt flash and the small kill score.
struct skull_ward_base : breakable {
    enum Operations { cone_op = breakable::first_child_op };
    double attack_dir_min = 0, attack_dir_max = 60;
    bool dark_mode = false;

    bool in_cone(double dir, double widen = 0) const;
    /// The direction to the hero and whether he is in reach: within `distance`, in the cone, nothing between.
    bool sees_hero(double distance, double widen, bool need_sight) const;
    void on_room_start() override;
    void on_destroy() override;
    void mirror_cone();
};

/// A dormant ward: it wakes as its awake kind.
struct skull_ward_h_spawner0 : skull_ward_base {
    enum Timers { face_cone = 0 };
    double trigger_distance = 140;
    bool cone_faced = false;

    skull_ward_h_spawner0();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void end_hit_flash() override;
    void touch_activator(struct monster_activator&);
    void awaken();
    /// The awake class this one wakes as.
    virtual rt::Class awake_kind() const;
    /// Its cone facing right.
    virtual void dormant_cone();
};
struct skull_ward_h_spawner1 : skull_ward_h_spawner0 {
    void on_create() override;
};
struct skull_ward_l_spawner0 : skull_ward_h_spawner0 {
    rt::Class awake_kind() const override;
    void dormant_cone() override;
};
struct skull_ward_m_spawner0 : skull_ward_h_spawner0 {
    rt::Class awake_kind() const override;
    void dormant_cone() override;
};

/// An awake ward, spitting fireballs at the hero in its cone.
struct skull_ward_h : skull_ward_base {
    enum Timers { out_of_view = 0 };
    int attack_speed = 5;
    double attack_distance = 200;
    int frame = 70, frame_pause = 80;
    bool attacking = false;
    rt::Class deactivate;
    rt::Voice attack_sound;

    skull_ward_h();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void touch_activator(struct monster_activator&);
    /// Its cone facing right; `set_attack_cone` mirrors it when it faces left.
    virtual void right_cone();
    void set_attack_cone();
    void attack();
    void fall_dormant();
};
struct skull_ward_l : skull_ward_h {
    void right_cone() override;
};
struct skull_ward_m : skull_ward_h {
    void right_cone() override;
};
