// A lift cabin. The hero steps in with Up, the doors shut on him, the screen darkens, and he either rides to the
// partner cabin in the same room, which opens with him inside, or leaves for the next room. A cabin that finds
// him inside as the room starts lets him out and shuts for good.
#pragma once
#include "combat/hero_poses.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/world.hpp"
#include "world/passage.hpp"

#include <initializer_list>

struct player;
struct transition_fade;

inline const rt::Sprite spr_elevator_down_empty{"spr_elevator_down_empty"};
inline const rt::Sprite spr_elevator_down_full{"spr_elevator_down_full"};
inline const rt::Sound snd_elevator_doors{"snd_elevator_doors"};

struct player_elevator : rt::Instance, Passage {
    enum Timers {
        doors_open = 0,
        let_out = 1,
        prompt_off = 2,
        hero_inside = 3,
        darken = 4,
        ride = 5,
        room_start_arrival = 6,
        starter_close = 7,
        starter_stop = 8,
    };
    enum Operations { open_op = 0 };

    bool active = false;
    bool full = false;
    bool starter = false;
    double image_speed_active = 0.2;
    int turning = 0; // +1 doors shutting, -1 opening
    rt::Class dest_elevator;
    rt::Sprite sprite_empty = spr_elevator_down_empty, sprite_full = spr_elevator_down_full;
    rt::Ref<> arrow;
    rt::Ref<player_switch> pose;
    Hold hold; // the boarding pose's, taken over as the cabin takes the hero; or the arrival's
    rt::Ref<transition_fade> fade;

    player_elevator();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_clean_up() override;
    void on_draw() override;

    void open();
    bool animating() const { return turning != 0; }
    int last_frame() const;
    player_elevator* partner() const;
    void touch_hero(player& hero);

private:
    void run_doors(int direction);
    void show_prompt();
    void board(const player& hero);
    void arrive_with_hero();
};

namespace world {

/// One end of an elevator pair row: where the cabin waits, the view at the other end, its looks.
struct ElevatorEnd {
    bool open = false;
    Bounds bounds{}; // applied when a ride from this end arrives
    const char* sprite_empty = nullptr;
    const char* sprite_full = nullptr;
    bool quick_save = false;
    const char* music = nullptr;
};
struct ElevatorRow {
    rt::ClassInfo info;
    ElevatorEnd end;
    const rt::ClassInfo* partner = nullptr;
};
const ElevatorRow* elevator_row(rt::Class c);
struct ElevatorToken {
    const ElevatorRow* first = nullptr;
    const ElevatorRow* second = nullptr;
};
struct ElevatorTable {
    ElevatorTable(std::initializer_list<ElevatorToken>) {}
};
/// `<name>_1` and `<name>_2`, each riding to the other.
ElevatorToken elevator_pair(const char* name, const ElevatorEnd& first, const ElevatorEnd& second);

} // namespace world
