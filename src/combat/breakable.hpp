// Everything the hero's attacks can hurt: the root of monsters, eggs, shields, props and boss parts.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/world.hpp"

#include <cstdint>

inline const rt::Sound snd_hit_glance{"snd_hit_glance"};

struct melee_hitbox;
struct charged_hitbox;
struct channeling_attack;

struct breakable : rt::Instance {
    enum Timers { blast_cool = 5, back_to_layer = 7, channeling_decay = 9, melee_release = 10, hit_flash = 11 };
    // A child numbers its own operations on from `first_child_op`, so that no kind takes its parent's numbers.
    enum Operations { take_damage_op = 0, first_child_op };
    enum Status { plain = 0, fire = 1, shock = 2 };

    double hp = 1;
    double hp_max = 1;
    double armor = 0;
    double damage = 0; // the damage message: what the pending hit carries
    int status = plain;
    bool hit = false;
    bool melee_cd = false;
    double channeling_hit = 0;
    double channeling_floor = 0;
    int blasted = 0;
    double ult_charge = 0;
    bool small = false;
    bool summoned = false;
    bool summoned_target = false;
    int elite_type = 0;
    rt::Class beast;
    bool in_background = false;
    rt::Layer layer_start;
    rt::Layer monster_effects_layer;
    std::int64_t glanced_at = -100; // the step of the last glance's ring and sound

    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;

    /// Runs with `damage` and `status` already written by the sender.
    virtual void take_damage();
    /// Timer 11: the hit flash is over; a broken thing goes.
    virtual void end_hit_flash();
    /// A blow that does nothing: a grey ring on the side it came from and a ring of metal, nothing like a
    /// hurting hit's white flash and blood, at most every few steps however fast the blows come.
    void glance();

    void touch_charged(charged_hitbox& box);
    void touch_channeling(channeling_attack& box);
    void touch_melee(melee_hitbox& box);
    void touch_breakable(breakable& other);
    static void setup(rt::ClassSetup& c);

    /// Sets the damage message and runs the target's hurt rule, as shots do.
    void deliver(double amount, int with_status)
    {
        damage = amount;
        status = with_status;
        on_user(take_damage_op);
    }
};
