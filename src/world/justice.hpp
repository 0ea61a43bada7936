// The justice statue before a boss: it rewards the score of the run so far with Wrath and the health pickup of
// the hero's family (a high score), Wrath alone (a fair one) or nothing. The health pickup stands on a statue of
// its own; the beasts' is a heart that bleeds when struck.
#pragma once
#include "combat/monster.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_justice{"spr_justice"};
inline const rt::Sprite spr_hp_heart_statue{"spr_hp_heart_statue"};
inline const rt::Sprite spr_bonus_hp_heart{"spr_bonus_hp_heart"};

struct justice : rt::Instance {
    enum Timers { judge = 0 };
    enum Look { full_reward = 0, wrath_only = 1, nothing = 2 };
    double justice_score_max = 0, justice_score_min = 0;
    int statue_index = 0;
    double health_x = 0, health_y = 0, wrath_x = 0, wrath_y = 0;
    justice();
    void on_create() override;
    void on_timer(int n) override;
};

struct hp_heart_statue : rt::Instance {
    enum Timers { raise = 0 };
    hp_heart_statue();
    void on_create() override;
    void on_timer(int n) override;
};

/// The beasts' heal: a heart any hero can strike, whose every hit feeds a beast's blood.
struct bonus_hp_heart : monster {
    double blood_chunk = 16;
    int frame = 0;
    rt::PartEmitter heart_se;
    bonus_hp_heart();
    void on_create() override;
    void act() override;
    void take_damage() override;
    void on_clean_up() override;
};

struct bonus_hp_cultist1 : bonus_hp_heart {
    void on_create() override;
};
