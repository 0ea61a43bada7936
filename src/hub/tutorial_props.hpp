// The pieces of the training rooms besides the lessons: the section doors, the wall of lightning that only an
// evade passes, and the arrow that points the way to a player who has stood still too long.
#pragma once
#include "effects/zaps.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "world/exit_door.hpp"

struct player_playable;
struct player_push;

inline const rt::Sprite spr_tutorial_force_field{"spr_tutorial_force_field"};
inline const rt::Sprite spr_tutorial_arrow{"spr_tutorial_arrow"};

/// A section door: leads 384 px right, into the next section, with that section's view.
struct tutorial_door1 : exit_door {
    void on_create() override;
};

/// The same door, shut until a lesson opens it.
struct tutorial_door2 : tutorial_door1 {
    void on_create() override;
};

struct tutorial_force_field : rt::Instance {
    enum Timers { bolts = 0, flicker = 1, push_over = 2, watch_view = 3 };
    double bolt_top = 0, bolt_bottom = 0, centre = 0;
    bool bolts_on = true;
    rt::Ref<player_push> pusher;
    rt::PartEmitter se;

    tutorial_force_field();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_clean_up() override { rt::particle_emitter_destroy(se); }
    void touch_hero(player_playable& hero);
    bool in_view() const;
    template <class F> void each_column(F&& f) const;
};

struct tutorial_arrow : rt::Instance {
    int seen_steps = 0;
    tutorial_arrow();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void touch_hero(player_playable& hero);
};
