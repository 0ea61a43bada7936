// The arena at the foot of the lift shaft: five waves, lifts that bring cultists, a lightning storm that
// brings out the elite cacodemon, and, if she was freed, the reptile's rescue.
// Once mansion4_event5.
#pragma once
#include "runtime/asset.hpp"
#include "world/arena.hpp"

struct cacodemon;
struct monster_elevator;
struct player_elevator;

inline const rt::Sprite spr_elevator_up_empty{"spr_elevator_up_empty"};
inline const rt::Sprite spr_elevator_up_full{"spr_elevator_up_full"};
inline const rt::Sprite spr_elevator1_up_empty{"spr_elevator1_up_empty"};
inline const rt::Sprite spr_elevator1_up_full{"spr_elevator1_up_full"};

struct mansion4_shaft_arena : level_event {
    enum Wave {
        step_out = 0,
        cultists = 1,
        lift_monsters = 2,
        fiends = 3,
        imps = 4,
        cheshires = 5,
        lightning = 6,
        duel = 7,
        way_out = 8,
        way_back = 9,
        director = 10,
        lights_off = 11,
    };

    bool show_reptile = false;
    int phase = 0;
    int lightning_phase = 0;
    bool elevator_right = true;
    bool empower = false;
    int reptile_save = 48;
    rt::Ref<player_elevator> elevator1, elevator4;
    rt::Ref<monster_elevator> elevator2, elevator3;
    rt::Ref<cacodemon> caco;

    void on_user(int n) override;
    void on_step() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;

private:
    void direct();
    void summon_cultists();
    void build_lightning();
    void watch_duel();
    void empower_cacodemon(cacodemon& c);
    double side_floor() const;
};

/// The arena's lit walls: the layers the storm lights up.
void mansion4_event_layers(bool visible);
