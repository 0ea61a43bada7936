// The lessons of the training rooms. A respawner raises a fresh copy of the target that stood on it; a lesson
// standing on the same spot removes that respawner once the taught move has been used on the target, so the
// section stays clear only when the hero has really done what it teaches. Clear triggers then open the way on.
#pragma once
#include "runtime/instance.hpp"

struct breakable;
struct player;
struct player_playable;
struct bonus_chest_item_open;

inline const rt::Sprite spr_tutorial_event{"spr_tutorial_event"};

/// Raises a copy of the breakable that stood on it, 20 steps after the spot is empty.
struct tutorial_event2 : rt::Instance {
    enum Timers { respawn = 0, rise = 1 };
    bool seen = false;
    double place_x = 0, place_y = 0, facing = 1, height = 0, copy_hp_max = 1;
    rt::Class kind;
    rt::Ref<> risen;

    tutorial_event2();
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_breakable(breakable& b);
};

/// The kill lesson, and the parent of the lessons that watch for a move: done when no target has stood on it
/// for a moment and, for a move lesson, the move was seen within its window.
struct tutorial_event3 : rt::Instance {
    enum Timers { left_empty = 0, window_over = 1 };
    bool mark = false; // the taught move was seen lately
    bool done = false;

    tutorial_event3();
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_breakable(breakable& b);
    void touch_respawner(tutorial_event2& r);

    /// Steps the spot must stay empty before the lesson judges.
    virtual int settle_steps() const { return 10; }
    /// Whether the taught move is in play now; the kill lesson needs none.
    virtual bool move_seen() const { return true; }
    /// How long a seen move counts.
    virtual int window() const { return 0; }
    virtual bool needs_move() const { return false; }
    /// The spell lesson keeps its respawner while a target still stands on it.
    virtual bool holds_while_occupied() const { return false; }
};

struct tutorial_event4 : tutorial_event3 { // the hunter's grenade
    int settle_steps() const override { return 10; }
    bool move_seen() const override;
    int window() const override { return 90; }
    bool needs_move() const override { return true; }
};

struct tutorial_event6 : tutorial_event3 { // the mages' strongest spells
    int settle_steps() const override { return 5; }
    bool move_seen() const override;
    int window() const override;
    bool needs_move() const override { return true; }
    bool holds_while_occupied() const override { return true; }
};

struct tutorial_event8 : tutorial_event3 { // the reptile's Retribution
    int settle_steps() const override { return 5; }
    bool move_seen() const override;
    int window() const override { return 120; }
    bool needs_move() const override { return true; }
};

struct tutorial_event10 : tutorial_event3 { // the werewolf's Retribution
    int settle_steps() const override { return 5; }
    bool move_seen() const override;
    int window() const override { return 120; }
    bool needs_move() const override { return true; }
};

/// Opens the exit door in view 60 steps after the hero has passed, once no breakable is on screen.
struct tutorial_event1 : rt::Instance {
    enum Timers { judge = 0 };
    tutorial_event1();
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_hero(player& hero);
    virtual bool section_clear() const;
};

/// The same, waiting for the monsters on screen.
struct tutorial_event7 : tutorial_event1 {
    bool section_clear() const override;
};

/// Takes the hero's hp to 0 and opens the way once he has raised it again, offering Wrath while he lacks it.
struct tutorial_event5 : rt::Instance {
    enum Timers { judge = 0 };
    static constexpr double pickup_x = 1992, pickup_y = 168;
    bool started = false;
    tutorial_event5();
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_hero(player& hero);
};

/// The prize room's trigger: opens every door once the chest's artifact is taken, and marks the training
/// finished when the hero leaves through one.
struct tutorial_event9 : rt::Instance {
    enum Timers { open_doors = 0, watch_exit = 1 };
    tutorial_event9();
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_chest(bonus_chest_item_open& chest);
};

namespace hub {
/// Opens the first exit door (section doors too) whose origin is inside the view; false when there is none.
bool open_door_in_view();
} // namespace hub
