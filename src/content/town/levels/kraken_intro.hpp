// The kraken's waterway: two side heads eat the cultists on the rafts, tentacles chase the hero in the sluice
// pocket until its gate opens, a side head holds him on the rafts until it is gone, and a last chase ends with
// the hero walked out onto the far quay and on to the kraken.
#pragma once
#include "runtime/audio/audio.hpp"
#include "world/arena.hpp"
#include "world/gates.hpp"
#include "world/levers.hpp"

struct kraken_tentacle;

/// What the kraken's scripts share: tentacles out of the canal and the gate where the event stands.
struct kraken_intro_event : level_event {
    /// A tentacle out of the water at x, its top 4 px above the surface, rising `delay` steps on.
    kraken_tentacle* tentacle(double at_x, int delay) const;
    /// The gate the event's box overlaps, were it placed at (at_x, at_y).
    gate_piece* gate_at(double at_x, double at_y) const { return found<gate_piece>(at_x - x, at_y - y); }
    gate_piece* own_gate() const { return gate_at(x, y); }
    static void chains(bool moving);
};

/// Two side heads rise out of the canal and eat the cultists on the rafts, the hero held to watch.
/// Once streetk_event1.
struct kraken_intro_feast : kraken_intro_event {
    enum Wave { lower_view = 0, raise_heads = 1, release = 2 };
    static constexpr double head_y = 464;
    kraken_intro_feast();
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// A tentacle chase started by a lever: tentacles keep coming while the hero is short of the event, then the
/// chains stop and the gate on the event opens, the view widening ahead as its ending declares.
struct kraken_intro_chase : kraken_intro_event {
    enum Wave { start = 0, tentacles_on = 1, chains_stop = 2, gate_opens = 3 };
    double x_max = 0;
    int tentacle_delay = 0, tentacle_delay_min = 0, tentacle_delay_delta = 10, tentacles = 0;
    double home_min = 0, home_max = 0; // where its tentacles home
    int first_delay = 0;               // steps from the start to the first tentacle
    bool late = false;                 // the count has run out: the tentacles home faster
    rt::Voice chain_sound;

    void on_create() override;
    void on_wave(int n) override;
    void on_clean_up() override;
    /// What the open gate does beyond the ending.
    virtual void on_gate_open() {}
};

/// The first chase, in the sluice pocket.
/// Once streetk_event2.
struct kraken_intro_pocket_chase : kraken_intro_chase {
    kraken_intro_pocket_chase();
    void on_wave(int n) override;
    void on_touch(player& hero) override;
};

/// The hero is shut in on the rafts with a side head; a row of tentacles rises behind it if he hangs back; when
/// it is gone the way on opens.
/// Once streetk_event3.
struct kraken_intro_side_head : kraken_intro_event {
    enum Wave { shut_in = 0, raise_head = 1, watch = 2, tentacle_row = 3 };
    static constexpr double head_x = 72, head_y = 464;
    int tentacle_delay = 15; // polls with the head idle before the row rises
    double tentacle_x = 0;
    int tentacles = 8;
    bool shut = false;

    kraken_intro_side_head();
    void on_create() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
};

/// The last chase and the walk-out onto the far quay, and on to the kraken.
/// Once streetk_event4.
struct kraken_intro_last_chase : kraken_intro_chase {
    enum Wave { walk_out = 4, last_tentacles = 5, shut_behind = 6, leave = 7 };
    static constexpr double walk_past = 160;
    bool player_move = false, gate_open = false;

    kraken_intro_last_chase();
    void on_wave(int n) override;
    void on_gate_open() override;
    void on_touch(player& hero) override;
};

/// The sluice pocket's lever: the first chase begins.
struct streetk_lever1 : lever_active {
    void on_destroy() override;
};

/// The landing's lever: the gate behind the hero shuts and the last chase begins.
struct streetk_lever2 : lever_active {
    void on_destroy() override;
};
