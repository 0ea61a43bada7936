// The corridor of one-screen rooms: in each, the monsters are waiting when the hero comes in; once none is left
// on screen the doors at either side of the room open.
#pragma once
#include "world/arena.hpp"

struct mansion2_single_wave : level_event {
    enum Wave { cleared = 0, open_up = 1 };

    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    /// The room's monsters, made at once.
    virtual void ambush() {}
    /// -1 or +1: toward the hero.
    int hero_side() const;
};

/// Three cultist mages, their spells timed apart.
struct mansion2_event3 : mansion2_single_wave {
    void ambush() override;
};

/// Two mutants.
struct mansion2_event4 : mansion2_single_wave {
    void ambush() override;
};

/// Three specimens at different stages of their turning.
struct mansion2_event5 : mansion2_single_wave {
    void ambush() override;
};
