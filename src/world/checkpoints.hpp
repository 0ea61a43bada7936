// The room's checkpoint: the unlit one that the room places and the hero lights by coming near (or that lights
// by itself a while after the room starts), and the lit one that records the run and glows until the room ends.
// Also the parent of the mid-mission start points.
#pragma once
#include "effects/burst.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_checkpoint_inactive1{"spr_checkpoint_inactive1"};
inline const rt::Sprite spr_checkpoint_active{"spr_checkpoint_active"};
inline const rt::Sprite spr_checkpoint_active_alt{"spr_checkpoint_active_alt"};
inline const rt::Sound snd_save_point{"snd_save_point"};

struct checkpoint_inactive1 : rt::Instance {
    enum Timers { force = 0 };
    enum Looks { normal_look = 0, alternative_look = 1 };
    int frame = 0;
    int frame_activate = 8;
    bool forced_activate = false;
    bool play_sound = true;
    double active_distance = 160;

    checkpoint_inactive1() { sprite = spr_checkpoint_inactive1; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    bool lighting_condition() const;
    void light();
};

struct checkpoint_active : rt::Instance {
    enum Operation { refresh_glow_op = 0 };
    rt::PartEmitter glow;

    checkpoint_active() { sprite = spr_checkpoint_active; }
    void on_create() override;
    void on_user(int n) override;
    void refresh_glow();
};

/// A start point further into a mission: it stays only when it is the one chosen on the mission map, and one step
/// later its child puts the hero in place (timer 0).
struct mid_starter : rt::Instance {
    enum Timers { place_hero = 0 };
    void on_create() override;
};

namespace world {
/// The base strip of a checkpoint where its glow rises: 2 px inside its sides, from 8 to 2 px above its bottom.
fx::Region checkpoint_base(const rt::Instance& i);
/// Makes an unlit checkpoint light without its sound (a restart from it).
void silence_checkpoint(rt::Instance& checkpoint);
} // namespace world
