// The mage yard: the hero's first step on its floor walls it off behind him. Thirteen cultist mages appear one by
// one on the side away from him, a cheshire with every fifth; then a band of cultists and mages from one side, two
// heretics, the second with six cultists; the far gate opens when the yard is empty, and two seconds later the
// near one.
// Once street1_event3.
#pragma once
#include "world/arena.hpp"

struct wall_unstable;

struct street1_mage_arena : level_event {
    enum Wave { mages = 1, cheshire = 2, band = 3, band_clear = 4, heretics = 5, cleared = 6, open_behind = 7 };
    double x_left = 0, x_right = 0; // the yard the mages appear in
    double player_x_range = 80;     // how near an end the hero must be for the mages to come from the other
    int mages_left = 13, heretics_left = 2;
    rt::Ref<wall_unstable> wall; // the rubble piled behind the gate as it shuts

    street1_mage_arena();
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

    /// Where the next mage appears: away from the hero, never within 64 px of him.
    double mage_x(double hero_x) const;
};
