// The events of the house's lower floors: the hidden chest, the lift ambush, the specimen, the two fenced arenas
// of the middle floor and the arena at the foot of the lift shaft, where the elite cacodemon waits.
#pragma once
#include "runtime/asset.hpp"
#include "world/arena.hpp"

struct cacodemon;
struct lightning_field;
struct monster_appear;
struct monster_elevator;
struct player_elevator;
struct reptile_unlock2;
struct wall_unstable;

inline const rt::Sprite spr_elevator_up_empty{"spr_elevator_up_empty"};
inline const rt::Sprite spr_elevator_up_full{"spr_elevator_up_full"};
inline const rt::Sprite spr_elevator1_up_empty{"spr_elevator1_up_empty"};
inline const rt::Sprite spr_elevator1_up_full{"spr_elevator1_up_full"};

/// A chest that comes out of hiding once the monsters of the stretch before it are gone.
struct mansion4_event_chest : level_event {
    enum Wave { count_area = 0, reveal = 1 };
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// The lift ambush: two cultists wake, the hero walks on, and cultists and imps close in from behind while a
/// cultist rides down in the lift; once it is out, the lift is the hero's way down.
struct mansion4_event1 : level_event {
    enum Wave { hero_past = 0, lift_arrives = 1 };
    rt::Ref<monster_appear> marker_a, marker_b;
    rt::Ref<monster_elevator> lift;
    bool called = false;
    void on_trigger(player& hero) override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// The lift is on its way: called and not yet arrived, or opening.
    bool lift_arriving() const;
};

/// A specimen crawls out of the dark behind the hero.
struct mansion4_event2 : level_event {
    void on_trigger(player& hero) override;
};

/// An arena closed by two lightning fields with unstable walls behind them.
struct fenced_arena : level_event {
    rt::Ref<lightning_field> field1, field2;
    rt::Ref<wall_unstable> wall1, wall2;
    /// Raises the fences at these offsets from the trigger's origin (the walls stand 2 px further out).
    void fence(double left, double right);
    /// The fields flicker out, the left one first.
    void shut_fields();
    /// The walls go and the view opens again.
    void take_down();
};

/// The mutant arena: two mutants wake, two more rise, and the reptile may watch from the ledge above.
struct mansion4_event3 : fenced_arena {
    enum Wave { mutants = 0, fields_down = 1, open_up = 2, reptile_watch = 3, reptile_leaves = 4 };
    bool show_reptile = false;
    rt::Ref<reptile_unlock2> reptile;
    void on_user(int n) override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// The cacodemon arena: one, then two more.
struct mansion4_event4 : fenced_arena {
    enum Wave { pair = 0, fields_down = 1, open_up = 2 };
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// The arena at the foot of the lift shaft: five waves, lifts that bring cultists, a lightning storm that
/// brings out the elite cacodemon, and, if she was freed, the reptile's rescue.
struct mansion4_event5 : level_event {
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
    // Heights of the kinds over their floor.
    static constexpr double cultist_h = 17, imp_h = 14, fiend_h = 14;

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
