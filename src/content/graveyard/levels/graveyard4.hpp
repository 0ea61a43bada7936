// The festering crypt, the Burial Grounds' fourth level: a well sunk through the crypts, whose sealed vault opens
// only when both its levers fall within a short while of each other; the vault's necromancers, coffins and
// vampires; the gallery of lifts beside the well and the boneguards that wait at its head.
#pragma once
#include "world/arena.hpp"
#include "world/levers.hpp"
#include "world/moving_pieces.hpp"

namespace grave35 {
/// The vault's wall, on the well's left side, and the two that part the well's foot from the gallery's.
inline constexpr double vault_wall_x = 368, foot_walls_y = 1040, foot_wall_l = 736, foot_wall_r = 768;
/// The walls at the head of the well and of the gallery that the boneguards' end lowers.
inline constexpr double head_walls_y = 96, head_wall_far = 1136;
/// How long a pulled lever of the pair waits for its partner.
inline constexpr int lever_pair_window = 720;
/// The moving wall the instance's own box would overlap standing at (x, y).
wall_moving* wall_found_at(rt::Instance& self, double x, double y);
/// Moves a wall by dy at top speed `speed`, if there is one.
void shift_wall(wall_moving* w, double dy, double speed);
} // namespace grave35

// ---- The lever pair and the vault's lever

/// One of the vault's two levers: pulled alone it waits a while for its partner, and springs back if that does not
/// fall in time; pulled last, the vault's wall rises and the view may go left into it.
struct grave35_lever1_1 : lever_active {
    void on_destroy() override;
};

/// A pulled lever of the pair, waiting for its partner: when its time is up and the partner still stands, it comes
/// back as the lever it was.
struct grave35_lever1_2 : lever_inactive {
    enum Timers { give_up = 0 };
    void on_timer(int n) override;
};

/// The lever in the vault: it wakes the vault's dead.
struct grave35_lever2 : lever_active {
    void on_destroy() override;
};

// ---- The events

/// The vault: it shuts, three necromancers come one by one, two coffins rise on either side, and once the dead are
/// laid three vampires come; at the end the vault and the way on at the well's foot open. Started by its lever,
/// never by a touch. Once grave35_event1.
struct grave35_event1 : level_event {
    enum Wave {
        shut = 0,
        necromancers = 1,
        coffins = 2,
        lay_the_dead = 3,
        vampires = 4,
        third_vampire = 5,
        open_up = 6
    };
    enum Operations { start_arena_op = 0 };
    enum Side { undecided = 0, right = 1, left = 2 };
    int necros = 3, coffins_left = 2;
    int seed = undecided; // the side of the next coffin
    int side = 1;         // where the first vampire came out: x - 96 * side
    rt::Ref<wall_moving> wall;

    bool ready() const override { return false; } // its lever starts it
    void on_user(int n) override;
    /// Shuts the vault and starts the fight, once.
    void start_arena();
    void on_wave(int n) override;

private:
    void send_necromancer();
    void send_coffin();
    void send_vampire(double px, double h, int delay, int facing);
};

/// The boneguards at the head of the gallery: the way down shuts behind the hero, the heaps of bones rise, and
/// once every boneguard is down the ways on open. Once grave35_event2.
struct grave35_event2 : level_event {
    enum Wave { release = 1, quicken = 2, cleared = 3, open_up = 4, hand_over = 5 };
    /// Only a hero who stands on the gallery's head, not one still climbing below it.
    bool ready() const override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};
