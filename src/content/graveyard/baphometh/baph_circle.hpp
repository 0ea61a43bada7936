// The Overseer's coming, its fight and its ring. The summoning circle draws a five-pointed star stroke by stroke
// while the hero stands and beholds it, flashes, closes its ring and leaves the boss's marker at its heart. The
// enhanced boss wears a ring of five spikes, and one more at its heart, that folds away whenever it steps through a
// rift.
#pragma once
#include "combat/boss_fight.hpp"
#include "combat/elite_effects.hpp"
#include "combat/spawning.hpp"
#include "core/hold.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

#include <array>

inline const rt::Sound snd_baph_in{"snd_baph_in"};

/// The boss's marker: made at the circle's heart, it brings the Overseer in.
struct baphometh_appear0 : monster_appear {
    void on_create() override;
};

struct baph_spawner : rt::Instance {
    struct point {
        double x = 0, y = 0;
    };
    std::array<point, 6> p{}; // the centre, then the star's five tips
    double radius = 60;
    int lines = 7;
    int line_time = 15, flash_time = 10;
    int frame = 0;
    bool circle = false;
    int particle_number = 60;
    rt::Colour line_color = rt::c_white;
    rt::Ref<> behold;
    rt::PartEmitter emitter;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    static bool elite_room();

private:
    void stroke(int k);
    void sparkle_line(int k, int life);
    void close_ring();
};

struct baphometh;

/// The fight. Its opening is the chapel's walk-in and the circle, whose moments it keeps: the walk-in hands its
/// hold on as it makes the fight, the hero is let go and the music begins as the ring closes, and the bar opens as
/// the boss arrives. The bar runs empty a few points above 0, where the finale has long begun, and never refills.
struct baphometh_fight : boss_fight<baphometh> {
    rt::Ref<baph_spawner> circle;
    bool ring_closed = false;

    const boss_fight_settings& settings() const override;
    void on_end_step() override;

protected:
    boss_bar_setup bar_setup() const override;
};

/// The enhanced Overseer's ring: radius 160 whatever the hero's distance, turning slowly.
struct elite_spike_control_baph : elite_spike_control {
    static constexpr int around = 5;
    void on_create() override;
    void on_step() override;

private:
    void place(double r);
};
