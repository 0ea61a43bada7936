// A door: shows a prompt while the hero stands in it and, on Up, hands him to a transfer that darkens the
// screen and either changes room or brings him out at the destination with new view bounds. Every level door
// pair is a row of a door table (door_table.hpp); the rooms' own set-up may change any field after creation.
#pragma once
#include "combat/door_operations.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/world.hpp"
#include "world/passage.hpp"

struct player;

inline const rt::Sprite spr_exit_door{"spr_exit_door"};
inline const rt::Sound snd_door_open{"snd_door_open"};
inline const rt::Sound snd_door_steps{"snd_door_steps"};

struct exit_door : rt::Instance, Passage {
    enum Timers { opened = 0, closed = 1, prompt_off = 2 };
    enum Operations { open_op = combat::open_door_op, close_op = combat::close_door_op };

    bool active = false;
    double image_speed_open = 0.2;
    int turning = 0; // +1 while opening, -1 while closing
    rt::Ref<> arrow;
    rt::Voice door_voice;

    exit_door();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_clean_up() override;
    void on_draw() override;

    void open();
    void close();
    /// The end of the opening (active, on its last frame) or of the closing (frame 0), at once and silently.
    void finish_opening();
    void finish_closing();
    bool animating() const { return turning != 0; }
    int last_frame() const;
    void touch_hero(player& hero);

private:
    void show_prompt();
    bool hero_may_leave(const player& hero) const;
    void start_transfer(const player& hero);
};

/// A door that starts open; level events switch it on or off through `active`.
struct door_exit1 : exit_door {
    void on_create() override;
};

/// A block at the start of a level that goes 20 steps in.
struct lvl_start_wall : wall_unstable {
    void on_create() override { timers[0] = 20; }
    void on_timer(int n) override
    {
        if (n == 0) destroy();
    }
};
