// The park's pieces: the fog that hangs over a shut way out until it dissolves and lets the door under it work,
// the leaf pile that rustles across the ground to where it is sent, the heaps of fallen leaves that burst
// when such a pile runs through them, and the far park behind it all.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_street_fog_door{"spr_street_fog_door"};
inline const rt::Sprite spr_street_fog_door_open{"spr_street_fog_door_open"};
inline const rt::Sprite spr_leaf_shuffler{"spr_leaf_shuffler"};
inline const rt::Sprite spr_park_leaves1{"spr_park_leaves1"};
inline const rt::Sprite spr_park_parallax{"spr_park_parallax"};
inline const rt::Sound snd_leaf_rustle_1{"snd_leaf_rustle_1"};

/// Fog over an exit door. `open` dissolves it once; at the end of the dissolve the door under it works.
struct street_fog_door : rt::Instance {
    enum Timers { watch = 0 };
    enum Operations { open_op = 0 };
    bool active = false; // the dissolve has begun

    street_fog_door();
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_animation_end() override;
    void open();
};

/// A pile of leaves that rustles toward (`dest_x`, `dest_y`) once `pause_frames` steps have passed since it was
/// sent off, and comes to rest there (`active` false) until it is sent again.
struct leaf_shuffler : rt::Instance {
    double dest_x = 0, dest_y = 0;
    int frame = 0;
    int pause_frames = 60;
    double move_speed = 2;
    bool active = true;
    rt::Voice shuffle_sound;
    rt::SoundEmitter shuffle_emitter;
    rt::PartEmitter se;

    leaf_shuffler();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    /// Sends it off to (dx, dy), its pause counted from `from`.
    void send(double dx, double dy, int from = 0);
    bool arrived() const { return x == dest_x && y == dest_y; }

protected:
    void rustle();
    void hush();
    /// One step toward the destination at `move_speed`: x first, then y aimed from the new x.
    void travel();
};

/// A heap of fallen leaves in the park: a leaf pile running through it bursts it once, and again only after the
/// pile has left it.
struct park_leaves1 : rt::Instance {
    enum Timers { ready = 0 };
    bool active = true;
    park_leaves1();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void touch_shuffler(leaf_shuffler& pile);
    /// Its leaves fly up once, as a passing pile would make them.
    void rustle();
};

/// The far park: a strip drawn twice side by side that crosses the screen at 1/`x_div` of the view's speed and
/// never moves up or down. It is drawn while the view's left edge is short of `x_max` and its top no lower than
/// the strip's foot.
struct park_parallax : rt::Instance {
    double x_max = 0; // the room's width
    double x_div = 1.25;
    park_parallax() { sprite = spr_park_parallax; }
    void on_create() override;
    void on_draw() override;
    /// Where the first of its two copies stands for a view whose left edge is at `cx`.
    double strip_left(double cx) const;
};
