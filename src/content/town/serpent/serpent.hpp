// The water serpent of the bridge arena and the flooded arena: it rises out of the water after six splashes,
// stays where it rose, throws volleys of arcing fireballs left and right, and while it stands in water raises
// waves of five tentacles between its volleys. Killed, it sinks back, bleeding.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"

#include <array>
#include <string>

inline const rt::Sprite spr_serpent_body_appear{"spr_serpent_body_appear"};
inline const rt::Sprite spr_serpent_body{"spr_serpent_body"};

struct water1;
struct serpent;

/// The rise: six splashes over three seconds under the water, then the serpent breaks the surface.
struct serpent_up : rt::Instance {
    static constexpr int delay_frames = 180, splashes = 6;
    double body_spread = 0;
    double border_left = -1, border_right = -1;
    double up_speed = 8;
    double dest_y = 0;
    int frame = 0, frame_speed = 6;
    rt::Ref<water1> water;
    int delay_frame = 0;
    int body_frame = 0, body_image = 0;
    std::array<double, splashes> splash_x{};
    std::string splash_pattern;
    int splash_i = 1;
    int splash_frame = 0;
    rt::PartEmitter emitter;

    serpent_up();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;

private:
    void wait_under();
    void rise();
    void open_up();
};

struct serpent : monster {
    enum State { idle = 0, volley = attacking };
    enum Timers { make_waves = 0 };
    static constexpr double attack_range = 360, attack_near_limit = 80;
    static constexpr int body_frames = 20, attack_speed = 6;

    int attack_side = 1;
    int attack_near = 0, attack_far = 0;
    bool attack_start = true, attack_end = false;
    int attack_chain = 4, attack_chain_max = 5;
    double attack_destination = 0;
    rt::Ref<water1> water;
    double border_left = -1, border_right = -1;
    rt::Ref<> control;
    int body_image = 0;

    serpent();
    void on_create() override;
    void on_timer(int n) override;
    void count() override;
    void act() override;
    void take_damage() override;
    void on_draw() override;
    double body_height() const;

private:
    void rest();
    void throw_volley();
    void open();
    void throw_fire();
    void close();
};

/// The serpent's shot: thrown up and out, it falls in an arc and bursts on the hero, a wall or the first
/// platform at or below the level it was aimed at.
struct serpent_fireball : monster_projectile {
    double h_move = 0, v_move = -3.4;
    double destination = 0;
    bool explode = false;
    double float_x = 0, float_y = 0;
    int frame = 0;
    double h_move_decrease = 0.2;
    rt::PartEmitter emitter;

    serpent_fireball();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;

private:
    void burst();
};

/// Raises the serpent's waves of five tentacles, one pattern after another, and holds the next volley back
/// until the wave is up.
struct serpent_tentacle_control : rt::Instance {
    enum Timers { next_tentacle = 0, clear_test = 1, fit_patterns = 2, next_wave = 3, allow_volley = 4 };
    static constexpr int tentacles = 5, patterns = 4;
    rt::Ref<water1> water;
    rt::Ref<serpent> parent;
    std::array<rt::Ref<>, tentacles> tentacle_array;
    double tentacle_y_shift = 0;
    bool tentacle_clear = false;
    int tentacle_pattern_current = 0;
    int tentacle_current = 0;
    std::array<std::array<double, tentacles>, patterns> tentacle_pos{{
        {-30, 30, -120, 120, -140},
        {-48, -12, 80, 100, 160},
        {48, 12, -80, -100, -160},
        {-64, -120, -160, 64, 108},
    }};

    serpent_tentacle_control() { visible = false; }
    void on_create() override;
    void on_timer(int n) override;

private:
    void raise_tentacle();
    void fit();
    void test_clear();
};

/// The serpent's death: its head falls slack, the body shrinks back into the water, bleeding.
struct serpent_down : rt::Instance {
    double body_spread = 0;
    double up_speed = 2;
    double dest_y = 0;
    int frame = 0, frame_speed = 6;
    rt::Ref<water1> water;
    int body_image = 0;
    rt::PartEmitter emitter;

    serpent_down();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
};
