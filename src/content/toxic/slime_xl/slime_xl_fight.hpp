// How the fight with Meiosis opens and ends around its body: the control made when the tank lid bursts raises the
// body out of its marker, lays the fight's quick-save, starts the boss track and opens the bar; the death burst
// that the body leaves holds the run timer until its remains lie on the floor.
#pragma once
#include "combat/boss_fight.hpp"
#include "combat/spawning.hpp"
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "core/hold.hpp"

#include <array>

inline const rt::Music msc_action_boss4{"msc_action_boss4"};
inline const rt::Sound snd_monster_scream_5{"snd_monster_scream_5"};
inline const rt::Sound snd_body_explode{"snd_body_explode"};

namespace toxic {
inline constexpr double body_depth = 104;  // the body's layer "Toxic": behind the slimes it rains
inline constexpr double parts_depth = 102; // its eyes and mouths, in front of it
} // namespace toxic

/// The body's marker on the arena floor: it raises Meiosis out of the sludge, slowly, in its own colours.
struct slime_xl_appear0 : monster_appear {
    slime_xl_appear0() { sprite = spr_slime_xl_appear; }
    void on_create() override;
    void on_draw() override;
};

/// The fight: made at the lid's burst with the release's hold, which it ends once the bar is up.
struct slime_xl_control : boss_fight<slime_xl> {
    enum Timers { wait_for_body = first_child_timer, bar_up, boss_track };

    const boss_fight_settings& settings() const override;
    void on_create() override;
    void on_timer(int n) override;
};

/// The body's burst, and its remains.
struct slime_xl_death : rt::Instance {
    enum Timers { slowed = 0, normal = 1, burst = 2, remains = 3 };
    static constexpr int gibs = 6;
    std::array<double, gibs> gib_x{};
    std::array<int, gibs> gib_frame{};
    std::array<double, gibs> gib_facing{};
    bool show_gib = false;
    Hold hold;

    slime_xl_death();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};
