// What Meiosis makes as it fights, and how a blow on it reaches the body: the eye it peeks with from a wall, the
// eyes and mouths of its column, the acid bombs of its side maw, the mouths' arcing spit, the goo its hops and
// slides leave, and the still pictures that stand in for the body and its mouths while a beast holds an eye.
#pragma once
#include "combat/monster.hpp"
#include "monsters/acid/acid_spitter.hpp"

struct slime_xl;

inline const rt::Sprite spr_slime_xl_hitbox{"spr_slime_xl_hitbox"};
inline const rt::Sprite spr_slime_xl_eye{"spr_slime_xl_eye"};
inline const rt::Sprite spr_slime_xl_mouth{"spr_slime_xl_mouth"};
inline const rt::Sprite spr_slime_xl_bomb{"spr_slime_xl_bomb"};
inline const rt::Sprite spr_slime_xl_spit{"spr_slime_xl_spit"};

namespace toxic {
/// The one body in the room, if it is here.
slime_xl* the_slime_xl();
/// How the body and its parts show a blow: in the hit's own colours through an open eye, else lightened.
rt::PaletteRow hurt_look(bool true_hit, bool hit, int status);
/// A part of the column bursts with the body's death: blood thrown out `reach` px ahead of it, up and away from
/// the middle of the view.
void burst_part(const rt::Instance& part, double reach, bool round);
/// Leaves the still picture of `target` in its place and parks it out of play while a beast holds an eye.
void stand_in(rt::Instance& target);
} // namespace toxic

/// A weak point: the eye the body shows on a wall. A blow on it hurts the body `hp_mult` times over while it peeks.
struct slime_xl_hitbox : monster {
    double hp_mult = 6;
    bool peek = true;
    bool true_hit = false;
    double hp_stored = 100;

    slime_xl_hitbox();
    void on_create() override;
    void on_destroy() override;
    void on_draw() override;
    void take_damage() override;
    void end_hit_flash() override;
    void on_user(int n) override;

private:
    /// A grab is over: the body and its mouths come back, and the body pays for what the maul took.
    void let_go_of_body();
};

/// An eye of the column: it opens, sweeps twice and closes; a blow counts three times over while it peeks.
struct slime_xl_eye : slime_xl_hitbox {
    enum State { peeking = 0, opening = 3, closing = 4 };
    enum Timers { burst = 0 };
    int appear_speed = 5, peek_speed = 8, peek_frame = 5;
    int peek_cycles = 2, peek_shift = 1;

    slime_xl_eye();
    void on_create() override;
    void on_timer(int n) override;
    void act() override;
};

/// A mouth of the column: hidden a while, it opens, spits two globs of acid at the hero and closes.
struct slime_xl_mouth : monster {
    enum State { hidden = 0, opening = 3, closing = 4, spitting = attacking };
    enum Timers { burst = 0 };
    enum Operations { become_stand_in_op = first_child_op };
    int my_speed = 5, attack_speed = 6, attack_frame = 5, attack_pause = 15;
    bool true_hit = false;
    int pause_time = 90;
    double shot_x_shift = 0;
    rt::PartEmitter acid_se1;

    slime_xl_mouth();
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    void take_damage() override;
    void act() override;
};

/// An acid bomb from the side maw: it arcs to its spot, sinks, blinks and bursts.
struct slime_xl_bomb : monster {
    enum State { landed = 0, flight = 1, fuse = 5 };
    enum Timers { arm = 0 };
    bool is_target = false;
    int phase = 0;
    int idle_pause = 4;
    int attack_speed = 6;
    double dest_x = 0, dest_y = 0;
    int arc_time = 16;
    double move_speed = 0.1, y_delta = 0.1;
    double explode_radius = 6;
    bool blink = false, exploded = false;
    rt::PartEmitter acid_se1;

    slime_xl_bomb();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    void take_damage() override;

private:
    void fly();
    void explode();
};

/// A puddle of the body's acid on the floor, shorter-lived the later it was laid in its life.
struct slime_xl_floor_goo : acid_puddle {
    slime_xl_floor_goo();
    void on_create() override;
};

/// A mouth's glob: the spitter's arcing acid, leaving its own goo where it comes down on a floor.
struct slime_xl_spit : acid_shot {
    rt::Layer goo_layer;

    slime_xl_spit();
    void on_create() override;
    void on_destroy() override;
    void on_draw() override;
};

/// The still picture of the body or of a mouth while a beast holds an eye; it flashes red with the maul.
struct slime_xl_dummy : rt::Instance {
    enum Operations { release_target_op = 0 };
    rt::Ref<> target_id;
    bool draw_red = false;

    void on_create() override { image_speed = 0; }
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    /// Puts the body or mouth back where the picture stands, and goes.
    void release_target();
};
