// The chemical works' hittable props: acid drums that burn whoever leans on them and blow up a while after a
// blow or a hard fall, cracked walls that only a drum's blast opens, and the toxic cubes a chute drops, which
// stack, burn on long contact and break together under blows.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/asset.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "world/props.hpp"

struct monster_activator;
struct charged_hitbox;

inline const rt::Sprite spr_exploding_barrel{"spr_exploding_barrel"};
inline const rt::Sprite spr_toxic_wall_crack{"spr_toxic_wall_crack"};
inline const rt::Sprite spr_waste_cube{"spr_waste_cube"};
inline const rt::Sprite spr_waste_cube_appear{"spr_waste_cube_appear"};
inline const rt::Sprite spr_waste_generator{"spr_waste_generator"};

namespace toxic {
/// Counts steps of contact between a vulnerable hero and a burning box; from the step after `threshold` each
/// one costs the hero a hit, and any step without him starts the count again.
void burn_contact(int& limit, int threshold, const rt::Box& burn_box);
/// The burn box of a drum or a cube: its box less 2 px round it and less its bottom 8 px.
rt::Box burn_box(const rt::Box& b);
} // namespace toxic

struct exploding_barrel : breakable {
    enum Timers { out_of_play = 8 };
    bool active = false;
    bool exploded = false;
    bool blink = false;
    bool falling = false;
    int frame = 0;
    int frame_explode = 64;
    int frame_exploded = 70;
    int blink_cd = 8;
    double explode_radius = 12; // in 8-px units
    int limit = 0, threshold = 4;
    double y_speed = 0, y_speed_max = 4, y_speed_delta = 0.2;
    double float_y = 0;
    double fall_distance = 0;
    double explode_distance = 64;
    rt::Voice alarm_sound;
    rt::PartEmitter se1;

    exploding_barrel() { sprite = spr_exploding_barrel; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    /// Any blow only lights the fuse; a drum never loses hit points.
    void take_damage() override { hit = true; }
    void touch_activator(monster_activator& a);
    static void setup(rt::ClassSetup& c);

    double blast_radius() const { return 8 * explode_radius; }

private:
    void fall();
    void blast();
};

/// A cracked wall over an exit door: a blow of 10 or more (a drum's blast) breaks it and leaves the door open.
struct toxic_wall_crack : rt::Instance {
    toxic_wall_crack() { sprite = spr_toxic_wall_crack; }
    void touch_charged(charged_hitbox& box);
    static void setup(rt::ClassSetup& c);
};

struct waste_cube : breakable_wood {
    int shine_speed = 15;
    int frame = 0;
    int limit = 0, threshold = 4;
    double y_speed = 0, y_speed_max = 4, y_speed_delta = 0.2;
    double float_y = 0;
    bool falling = false;

    waste_cube() { sprite = spr_waste_cube; }
    void on_create() override;
    void on_step() override;

private:
    void fall();
    rt::Instance* ground_below(double next_y);
};

/// The cube taking shape under a chute before it drops.
struct waste_cube_appear : rt::Instance {
    int appear_speed = 8;
    int frame = 0;
    waste_cube_appear() { sprite = spr_waste_cube_appear; }
    void on_create() override;
    void on_step() override;
};

/// A chute that drops a cube every `waste_cd` + 1 steps while it is near the view.
struct waste_generator : rt::Instance {
    int frame = 0;
    int waste_cd = 120;
    double active_x = 120, active_y = 200;
    rt::Layer waste_layer;
    waste_generator() { sprite = spr_waste_generator; }
    void on_create() override;
    void on_step() override;
};
