// The cultist host: a bloated, sickly cultist carrying a parasite. It does not worship; it lashes a long tongue
// at a hero in front of it, swipes at one standing against it, and when it dies the parasite bursts out.
#pragma once
#include "monsters/cultist/cultist.hpp"

inline const rt::Sound snd_cultist_host_crawl{"snd_cultist_host_crawl"};

struct cultist_host : cultist {
    enum State { lashing = attacking, swiping = second_attack };

    bool tongue = false;
    double tongue_x = 0, tongue_y = 0;
    double tongue_x_start = 0, tongue_y_start = 0;
    double tongue_x_delta = 0, tongue_y_delta = 0;
    int tongue_steps = 10, tongue_step = 0;
    int tongue_delay_max = 10, tongue_delay_current = 0;

    cultist_host();
    void on_create() override;
    const cultist_traits& traits() const override;
    void decide() override;
    void attack() override;
    void act_other() override;
    void on_draw() override;
    void on_destroy() override;

private:
    bool swipe_check();
    bool tongue_check();
    void swipe();
    void move_tongue();
    void spit(double px, double py, int n);
    void release_parasite();
};

struct cultist_host_appear0 : monster_appear {};

struct cultist_host_corpse : human_corpse {
    cultist_host_corpse();
};
