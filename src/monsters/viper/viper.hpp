// The viper, a snake met in every region: it stands coiled and slithers in turn, hops up and down ladders,
// spits an arcing gob of acid at a hero some way ahead and bites one close in front.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "runtime/numbers.hpp"

struct viper : monster {
    enum State {
        standing = 0,
        slithering = moving_state,
        turning = monster::turning,
        hopping_up = moving_up,
        hopping_down = moving_down,
        spitting = attacking,
        biting = second_attack
    };
    /// The slithering look stands this much further along the facing than the others.
    static constexpr double slither_offset = 8;

    double jump_cd = 0, jump_cd_max = 180;
    int state_delay = 12;
    int idle_walk_timer_max = 360;
    int idle_walk_timer = 0;

    viper();
    void on_create() override;
    void count() override;
    void act() override;

private:
    void stand();
    void slither();
    void hop();
    void spit();
    void bite();
    /// The hop, turn, spit and bite decisions shared by standing and slithering; true when one was taken.
    bool decide(bool slithering_now);
    bool hop_check();
    bool spit_check(double margin) const;
    bool bite_check() const;
    void shift(double along) { float_x += along * facing(), x = rt::round(float_x); }
    void leave_slither() { shift(-slither_offset); }
};

/// The markers level events make vipers from.
struct viper_appear0 : monster_appear {};
struct viper_appear1 : monster_appear {};
