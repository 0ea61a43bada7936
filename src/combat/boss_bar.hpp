// The boss's health at the bottom centre of the view: an opening that grows the bar out of the emblem, the bar
// with its white trail of fresh damage, its break-up when the boss is gone, and the slain banner. One bar serves
// every fight: it follows a boss, or a pool of parts whose health adds up (a body and its totems).
#pragma once
#include "combat/breakable.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

#include <array>
#include <string>
#include <vector>

inline const rt::Sprite spr_boss_hp_bar_appear{"spr_boss_hp_bar_appear"};
inline const rt::Sprite spr_boss_hp_bar{"spr_boss_hp_bar"};
inline const rt::Music msc_boss_outro{"msc_boss_outro"};

/// What a bar follows and shows.
struct boss_bar_setup {
    rt::Ref<breakable> boss;               // one boss; or, when empty,
    std::vector<rt::Ref<breakable>> parts; // the parts whose health is the bar's
    std::string name;                      // on the slain banner
    int banner_wait = 75;                  // steps from the bar's break-up to the banner
    double shift = 0;                      // range and value lowered by this: the bar empties this far above 0
    bool lowest = false;  // shows the lowest health the boss has fallen to, which a reserve it draws on never refills
    rt::Class bar_create; // a bar of its own that reads a health no breakable holds (a pool); the plain bar when empty
};

/// The opening: the emblem forms and the grey bar grows up and down from its middle.
struct boss_hp_bar_appear : rt::Instance {
    int bar_length = 120;
    int bar_height = 0;
    int frame = 0;
    int frame_rate = 2;
    boss_bar_setup bar;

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
    rt::Ref<breakable> boss;
    std::vector<rt::Ref<breakable>> parts;
    double shift = 0;
    bool lowest = false;

    boss_hp_bar();
    void on_step() override;
    void on_draw() override;
    void pin();
    /// Takes on what to follow: full health from the boss, or from the parts that are left.
    void follow(const boss_bar_setup& setup);
    /// Whether what it shows is still there: the boss, one of the parts, or a pool's keeper.
    virtual bool following() const;

protected:
    /// Copies the boss's health while it is hurt (the parts' sum while any is), and notices when all are gone.
    virtual void follow_health();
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
/// A boss fight's bar begins: the opening on the layer "Boss_UI", which then makes the bar.
boss_hp_bar_appear* open_boss_bar(const boss_bar_setup& setup);
} // namespace combat
