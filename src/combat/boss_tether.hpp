// What feeds or shields a boss, tied to it where the player can see it: a crackling line from the source to the
// boss while the tie holds, with a spark running along it toward the boss. A shield's tie shows while the boss
// wears armour; a feeding tie shows for a while each time the boss's health rises, the source glowing as it feeds
// (a throne that holds the boss seated shows no line, only its glow).
#pragma once
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

struct breakable;

struct boss_tether : rt::Instance {
    enum class Holds { while_armoured, while_fed };
    static constexpr int fed_shown = 30; // steps a feeding tie stays after the boss last gained health

    rt::Ref<rt::Instance> source;
    rt::Class boss_kind; // the boss is found again by its kind whenever the tie has lost it
    rt::Ref<breakable> boss;
    Holds holds = Holds::while_armoured;
    rt::Colour core = rt::c_white, glow = rt::make_colour(85, 255, 255);
    double boss_hp = 0;
    int fed_for = 0;

    void on_step() override;
    void on_draw() override;
    /// Whether the tie is drawn in this step.
    bool shown() const;
};

/// Ties `source` to the first instance of `boss_kind`; the tie goes when its source goes.
boss_tether* tie_to_boss(rt::Instance& source, rt::Class boss_kind, boss_tether::Holds holds, rt::Colour core,
                         rt::Colour glow);
