// The sewers' stationary monsters: the hive that digs itself out of the wall and breeds maggots, at most five
// of its own alive at once; the sewer wall that rises at a hero nearby and blows a line of stink at him when he
// stands in its mouth's reach; and the stink puff itself, which the stink elite also leaves in its trail.
#pragma once
#include "combat/monster.hpp"

#include <array>

inline const rt::Sprite spr_poop_stink1{"spr_poop_stink1"};
inline const rt::Sprite spr_poop_stink2{"spr_poop_stink2"};
inline const rt::Sprite spr_poop_stink3{"spr_poop_stink3"};
inline const rt::Sprite spr_poop_stink4{"spr_poop_stink4"};

/// One puff of stink: hidden for its delay, then it swells and fades, hurting only in its middle frames.
struct poop_stink : rt::Instance {
    int frame = 0;
    int frame_speed = 4;
    bool active = false;
    int delay = 1;

    poop_stink();
    void on_create() override;
    void on_step() override;
    /// The stink elite's trail puff (combat::trail_puff_op): shown at once, quicker, already harmful.
    void on_user(int n) override;
    /// Whether its shown frame is one of the hurting ones.
    bool harmful() const;
};

struct hive : monster {
    enum State { idle = 0, breeding = attacking, digging_out = moving_up };
    static constexpr int brood_max = 5;
    int idle_speed = 60;
    std::array<rt::Ref<>, brood_max> maggot_array;
    int maggot_create = -1;
    rt::PartEmitter emitter;

    hive();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    /// Its own maggots alive now.
    int brood() const;

private:
    void dig_out();
    void rest();
    void breed();
};

/// What a hive leaves: a splat on the wall and a few lumps of flesh.
struct hive_corpse : rt::Instance {
    void on_create() override;
};

struct poop_wall : monster {
    enum State { idle = 0, blowing = attacking, hiding = moving_down, hidden = moving_up };
    enum Timers { set_window = 0 };
    static constexpr int stink_range = 10;
    int attack_speed = 6;
    double stink_x = 8, stink_y = -2;
    double stink_dir_min = 330, stink_dir_range = 80;
    double stink_dir = 0;
    double trigger_distance = 150;
    bool triggered = false;
    int idle_speed = 40, idle_cd = 120;

    poop_wall();
    void on_create() override;
    void on_timer(int n) override;
    void act() override;
    /// Whether a direction (degrees) lies in its mouth's reach.
    bool in_window(double dir) const;
    /// Sets the reach for its facing and whether it hangs upside down.
    virtual void aim_window();

protected:
    std::array<rt::Sprite, 6> looks; // up, up_w, idle, idle_w, attack, attack_w

private:
    void lie_hidden();
    void rest();
    void blow();
    void hide();
    void stink_line();
    void look_for_hero();
};

/// The sewer wall set in the background, its mouth turned a little lower.
struct poop_bg : poop_wall {
    poop_bg();
    void on_create() override;
    void aim_window() override;
};
