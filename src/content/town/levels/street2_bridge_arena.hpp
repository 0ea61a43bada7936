// The broken bridge's middle span: once the hero is out on it, the drawbridges at both ends rise and the span is
// an arena over the flood. Ten cultists come one at a time, a ram after the third; then fiends and cheshires
// from beside the hero, mines and a cacodemon, more mines and two heretics; last the serpent rises out of the
// flood between the piers. When the span is clear the west drawbridge comes down, a second later the east one.
// Once street2_event4.
#pragma once
#include "world/arena.hpp"

struct drawbridge;

struct street2_bridge_arena : level_event {
    enum Wave {
        shut_in = 0,
        cultists = 1,
        fiends = 2,
        fiend_and_cheshire = 3,
        mines_and_cacodemon = 4,
        mines_and_heretics = 5,
        before_serpent = 6,
        serpent_rises = 7,
        serpent_down = 8,
        open_west = 9,
        open_east = 10,
    };
    bool started = false;
    double x_center = 0, x_left = 0, x_right = 0;
    int cultists_left = 10, cultist_dir = 1;
    double mine_y = 0;
    int mine_depth = 0;
    rt::Ref<drawbridge> bridge1, bridge2; // west and east, found when the hero is shut in

    street2_bridge_arena();
    void on_create() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// The monsters over the span and the flood under it, the fiends' teleports too when asked.
    int count(bool teleports = false) const;

private:
    void shut();
    void next_cultist();
    /// Which side of the hero each of a pair spawns on: either side, or both on his open side when he stands
    /// within `far` + 32 px of an end.
    std::pair<int, int> sides(double far) const;
    void mine(double at_x, int delay);
};
