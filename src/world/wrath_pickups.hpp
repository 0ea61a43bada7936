// The simple pickups the hero takes by touching them: the gunners' silver cross and the mages' shield, which
// heal, and Wrath; and the dispensers that make Wrath pickups appear for the lessons of the training rooms.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct player_playable;

inline const rt::Sprite spr_bonus_hp_cross{"spr_bonus_hp_cross"};
inline const rt::Sprite spr_bonus_hp_shield{"spr_bonus_hp_shield"};
inline const rt::Sprite spr_bonus_sp{"spr_bonus_sp"};
inline const rt::Sprite spr_special_appear{"spr_special_appear"};
inline const rt::Sound snd_bonus_hp{"snd_bonus_hp"};
inline const rt::Sound snd_bonus_shield{"snd_bonus_shield"};
inline const rt::Sound snd_bonus_sp{"snd_bonus_sp"};
inline const rt::Sound snd_special_appear{"snd_special_appear"};

/// The base of the simple pickups: its emitter, and the burst with which a taken pickup goes.
struct bonus : rt::Instance {
    rt::PartEmitter se;
    static void setup(rt::ClassSetup& c);
    void on_clean_up() override { rt::particle_emitter_destroy(se); }
    /// What the pickup does when the hero touches it; the base bursts and goes.
    virtual void touch_hero(player_playable& hero);
    /// The emitter over the box shrunk by 2 px, made again when it went.
    rt::PartEmitter& emitter();
    void take();
    void touched(player_playable& hero) { touch_hero(hero); }
};

/// Glints now and then while it waits.
struct bonus_glowing : bonus {
    enum Timers { shine = 0, glow = 1 };
    void on_create() override;
    void on_timer(int n) override;
};

struct bonus_hp_cross : bonus_glowing {
    bonus_hp_cross();
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void touch_hero(player_playable& hero) override;
};

/// A mage's heal: taken only below 2 hp.
struct bonus_hp_shield : bonus_glowing {
    bonus_hp_shield();
    void touch_hero(player_playable& hero) override;
};

/// Wrath: a chunk of the bar, unless the bar is full or Retribution is starting.
struct bonus_sp : bonus {
    bonus_sp();
    void touch_hero(player_playable& hero) override;
};

/// Makes a Wrath pickup appear whenever none lies on it and the hero's bar is below `special_bar_activate`.
struct special_appear_infinite : rt::Instance {
    enum Timers { check = 0, drop = 1 };
    static constexpr double appear_speed = 0.2;
    double special_bar_activate = 0;
    special_appear_infinite();
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void appear();
};

/// Makes one Wrath pickup appear and goes.
struct special_appear_once : special_appear_infinite {
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};
