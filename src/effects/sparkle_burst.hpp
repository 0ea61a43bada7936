// A single crackle of electric sparks with a zap, two steps after it is made; the object ends eight steps later.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sound snd_zap_attack_3{"snd_zap_attack_3"};

struct sparkle_burst : rt::Instance {
    enum Timers { crackle = 0, burst_end = 1 };

    int particles = 6;
    rt::PartType particle_type;
    rt::PartEmitter emitter; // in the monster system, over the 2 x 2 box at the point

    void on_create() override;
    void on_timer(int n) override;
    void on_clean_up() override;

private:
    void burst();
};
