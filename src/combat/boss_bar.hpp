// The boss's health at the bottom centre of the view: an opening that grows the bar out of the emblem, the bar
// with its white trail of fresh damage, its break-up when the boss is gone, and the slain banner. Each boss fight
// has a bar of its own, a child of `boss_hp_bar` that copies its boss's health (follow_boss).
#pragma once
#include "combat/breakable.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

#include <array>
#include <string>

inline const rt::Sprite spr_boss_hp_bar_appear{"spr_boss_hp_bar_appear"};
inline const rt::Sprite spr_boss_hp_bar{"spr_boss_hp_bar"};
inline const rt::Music msc_boss_outro{"msc_boss_outro"};

/// The opening: the emblem forms and the grey bar grows up and down from its middle.
struct boss_hp_bar_appear : rt::Instance {
    int bar_length = 120;
    int bar_height = 0;
    int frame = 0;
    int frame_rate = 2;
    rt::Class bar_create;

    boss_hp_bar_appear();
    void on_step() override;
    void on_draw() override;
    void pin();
};

struct boss_hp_bar : rt::Instance {
    int bar_length = 120;
    int bar_height = 3;
    double hp_max = 120, hp_now = 120, hp_previous = 120;
    int hp_bar = 120;
    int hp_lost_bar = 0;
    int hp_lost_bar_pause = 0;
    int hp_lost_speed = 30;
    bool destroyed = false;
    int destroyed_frame = 0;
    int destroyed_speed = 12;
    std::string boss_text;
    int boss_timer = 75;

    boss_hp_bar();
    void on_step() override;
    void on_draw() override;
    void pin();
    /// What every bar's own step does first: copy its boss's health while the boss is hurt, and notice when it
    /// is gone.
    void follow_boss(const breakable* boss);
    /// A child's creation: full health and the name as shown.
    void set_boss(double full_health, const std::string& name);
};

/// The slain banner: the boss's name, then "SLAIN" beneath it, each blinking through four colour phases.
struct boss_text : rt::Instance {
    enum Timers { start = 0, name_line = 1, slain_line = 2 };
    struct phase_row {
        rt::Ink face, shadow;
        int length;
    };
    static constexpr std::array<phase_row, 4> text_control{{{rt::ega::red, rt::ega::light_red, 40},
                                                            {rt::ega::light_red, rt::ega::white, 75},
                                                            {rt::ega::white, rt::ega::white, 5},
                                                            {rt::ega::red, rt::ega::red, 5}}};
    std::string boss_text, slain_text;
    int boss_phase = -1, slain_phase = -1;
    rt::Ink boss_face = rt::ega::red, boss_shadow = rt::ega::light_red;
    rt::Ink slain_face = rt::ega::red, slain_shadow = rt::ega::light_red;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

namespace combat {
/// A boss fight's bar begins: the opening on the layer "Boss_UI", which will make a bar of the given class.
boss_hp_bar_appear* open_boss_bar(rt::Class bar);
} // namespace combat
