// The ending: a fixed sequence of short wordless scenes after the last main mission, each a room of placed objects
// that run on timers, the last object of each going on to the next room; then the credits, and the hub. A skip
// control held down leaves for the hub from any of these rooms.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/layer.hpp"
#include "runtime/particles/particles.hpp"

#include <string>
#include <vector>

namespace missions {
/// The ending's rooms in order, the castle first and the credits last.
const std::vector<std::string>& outro_rooms();
/// Goes to the ending room after the current one.
void outro_next_room();
/// A screen fade of the ending: `speed` steps per palette step, lightening from `from` or darkening.
void outro_fade(int speed, bool out, int from = 7);
/// Frees every emitter of the monster effects system and its particles (the box and skull scenes use it).
void clear_scene_particles();
/// A layer of the scene's room by name, or null; and the image its backdrop shows.
rt::LayerData* scene_layer(const char* name);
void set_backdrop_image(const char* layer, double image);
/// The last frame of an instance's picture.
int last_frame(const rt::Instance& i);
/// Defines the ending's particle types; run at start-up with the other particle types.
void outro_particles_create();
} // namespace missions

namespace pt {
inline rt::PartType outro_gib, outro_ember, outro_sparkle, outro_blood_rise, outro_spark;
} // namespace pt

// ---- Castle

struct outro_castle_bg : rt::Instance {
    enum Timers { light = 0, begin_scroll = 1, scroll_tick = 2, start_car = 3 };
    int ticks = 0, interval = 4;
    void on_create() override;
    void on_timer(int n) override;
};

struct outro_castle_car : rt::Instance {
    enum Timers { fade_out = 0, leave = 1 };
    bool slowed = false;
    outro_castle_car();
    void on_step() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};

// ---- Walk

struct outro_walk_bg1 : rt::Instance {
    enum Timers { move_left = 0 };
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    virtual void moved() {}
};

struct outro_walk_bg3 : outro_walk_bg1 {
    void moved() override;
};

struct outro_walk_knight : rt::Instance {
    enum Timers { breathe = 0, turn_step = 1, look = 2 };
    bool told_to_look = false, turning = false, turned = false;
    int breath = 1;
    void on_create() override;
    void on_timer(int n) override;
};

struct outro_walk_glow : rt::Instance {
    enum Timers { tick = 0 };
    int top_frame = 4, direction = 1;
    void on_create() override;
    void on_timer(int n) override;
};

struct outro_walk_transition : rt::Instance {
    enum Timers { go = 0 };
    bool moving = false;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
};

// ---- Lamps

struct outro_lamp1 : rt::Instance {
    enum Timers { show = 0, light = 1, dim = 2, relight = 3, leave = 4 };
    void on_create() override;
    void on_timer(int n) override;
    virtual int shown_at() const { return 60; }
};
struct outro_lamp2 : outro_lamp1 {
    void on_create() override;
    int shown_at() const override { return 120; }
};
struct outro_lamp3 : outro_lamp1 {
    void on_create() override;
    int shown_at() const override { return 180; }
};

// ---- The priest and the box

struct outro_box_priest1 : rt::Instance {
    enum Timers { tremble = 0, speed_up = 1, stand = 2, leave = 3 };
    bool trembling = true;
    double drift = 0.025;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

struct outro_box_hunter1 : rt::Instance {
    double offset_hand_x = 0, offset_hand_y = 0, offset_box_x = 0, offset_box_y = 0;
    rt::Ref<> hand, box;
    void on_create() override;
    void on_end_step() override;
};
struct outro_box_hunter2 : rt::Instance {};
struct outro_box_box : rt::Instance {
    rt::PartEmitter gibs, embers;
    void on_create() override;
    void on_end_step() override;
    void on_clean_up() override;
};

// ---- The hunter

struct outro_hunter : rt::Instance {
    enum Timers { backdrop = 0, appear = 1, leave = 2 };
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};

// ---- Gears

struct outro_gears_g_base : rt::Instance {
    enum Timers { wake = 0, turn = 1 };
    int slow_turns = 0;
    void on_create() override;
    void on_timer(int n) override;
};

struct outro_gears_lock : rt::Instance {
    enum Timers { slide = 0 };
    bool sliding = false;
    double slide_speed = 0.2;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
};

struct outro_gears_cover : rt::Instance {
    void on_draw() override;
};

struct outro_gears_door : rt::Instance {
    enum Timers { grate = 0, open = 1, light_step = 2, music = 3 };
    int light_frame = -1;
    bool opening = false;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

// ---- Skull

struct outro_skull_door : rt::Instance {
    double moved = 0, slide = 0.25;
    int steps = 0;
    void on_step() override;
};

struct outro_skull_piece0 : rt::Instance {
    enum Timers { bob = 0, glow = 1, play = 2 };
    bool raised = false, glowing = false;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_animation_end() override;
};
struct outro_skull_piece1 : outro_skull_piece0 {};
struct outro_skull_piece2 : outro_skull_piece0 {};
struct outro_skull_piece3 : outro_skull_piece0 {};
struct outro_skull_piece4 : outro_skull_piece0 {};
struct outro_skull_piece5 : outro_skull_piece0 {};
struct outro_skull_piece6 : outro_skull_piece0 {};
struct outro_skull_piece_new : outro_skull_piece0 {};

struct outro_skull_hand : rt::Instance {
    enum Timers { show = 0, grow = 1, wake_skull = 2, sink_wait = 3, sink = 4 };
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

struct outro_skull_new_shake : rt::Instance {
    enum Timers { bout = 0, bout_end = 1, red_fly = 2, burst = 3, pieces = 4 };
    int bouts = 0;
    bool red = false;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void start_bout();
};

struct outro_skull_lightning : rt::Instance {
    enum Timers { strike = 0, red_sky = 1, black_sky = 2, leave = 3 };
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};

struct outro_skull_particles : rt::Instance {
    enum Operation { spark_burst = 0 };
    rt::PartEmitter field_sparkles, field_gibs, sparks;
    bool sparking = false;
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_clean_up() override;
};

// ---- Eyes

struct outro_eyes1 : rt::Instance {
    enum Timers { look = 0, close = 1, nod1 = 2, nod2 = 3, eyes2 = 4, eyes2_off = 5, leave = 6 };
    int looks = 0;
    void on_create() override;
    void on_timer(int n) override;
};

// ---- Credits and skip

struct outro_credits : rt::Instance {
    enum Timers { begin_page = 0, colour_up = 1, stand = 2, colour_down = 3, wait_hub = 4 };
    int credits_roll = 0;
    int credits_color_current = 0;
    int title_color = 0;
    static constexpr int credits_numbers[10] = {0, 3, 6, 12, 21, 30, 45, 50, 55, 59};
    static constexpr int text_y_shift[9] = {0, 0, 20, -20, 16, -8, 16, 16, 20};
    static constexpr int credits_y_shift = 18, appear_speed = 8, text_duration = 300;
    std::string dest_room = "room_hub";
    bool shown = false;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

struct outro_skip : rt::Instance {
    int frame = -1;
    int exit_delay = 10;
    bool fade = false;
    outro_skip();
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_room_end() override;
};
