// The candle challenge: a hero who stands in the candle niche long enough lights its five red candles one by one,
// and three elite waves come for him, a wyvern, a heretic and a cacodemon; beating all three wakes the niche's
// chest. Stepping out too soon puts the candles out, and falling out of a wave's reach calls the try off.
// Once street5_event3.
#pragma once
#include "world/arena.hpp"

struct monster;

struct street5_candles : level_event {
    enum Wave { next = 0, find_monster = 1, watch = 2, pay = 3 };
    static constexpr int delay_max = 150;
    static constexpr int waves = 3;

    bool lit = false; // all five candles burn: the challenge is on
    int delay = 0;
    int wave_n = 0;     // the wave to come now
    int wave_clear = 0; // the waves already beaten on some try: they come back paying no kill score
    double y_min = 0;   // a hero below this has fallen out of the niche
    rt::Ref<monster> fighting;

    void on_create() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// The wave's monster: the first of its kind in the niche's band, else one of its kind anywhere (a flier may
    /// have gone out of it). None, with no marker of it left to bring one and none held by a beast, is beaten.
    monster* wave_monster(bool& beaten) const;

private:
    bool hero_touching() const;
    void candles_out();
    void call_off();
};
