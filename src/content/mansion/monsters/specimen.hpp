// The specimen: a weak, slow laboratory creature with a short sweep. Its transform counter grows with time and
// with every hit it takes; when it is full the specimen tears out of its skin as a mutant. The mansion's events
// hold the counter down or push it up.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

struct specimen : monster {
    enum State {
        idle = 0,
        walking = moving_state,
        turning = monster::turning,
        transforming = 4,
        attacking = monster::attacking
    };

    double idle_cd_max = 240;
    double move_cd_max = 450;
    double transform_cd_max = 900;
    double transform_cd = 0;
    double step_x = 0; // the fractional place of the shuffle; it is drawn at the rounded one

    specimen();
    void on_create() override;
    void count() override;
    void act() override;

    void stand();
    void walk();
    void transform();
    void sweep();
    /// The hero is level with it, close ahead and in sight.
    bool hero_in_reach() const;
    /// It tears out of its skin: a mutant where it stood, the shed skin behind, and no score for the specimen.
    void mutate();
    bool ready_to_transform() const { return transform_cd >= transform_cd_max; }
};

/// The marker a specimen appears from.
struct specimen_appear0 : monster_appear {
    specimen_appear0();
};

/// The skin a specimen leaves when it mutates: it sags and is gone.
struct specimen_transformation : rt::Instance {
    specimen_transformation();
    void on_create() override;
    void on_step() override;
};

/// A slain specimen: it throws its gore, pitches forward and lies still.
struct specimen_corpse : rt::Instance {
    enum Operations { remove_corpse = 0 };
    int frame = 90, frame_speed = 5;

    specimen_corpse();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
};
