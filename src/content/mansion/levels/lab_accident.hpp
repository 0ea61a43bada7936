// The approach to the scientist: at the far end of the laboratory the hero is walked up to the edge of the walk-
// in, a lab hand turns, shakes its acid bottle until it bursts in its hands, and the scientist walks in from the
// right and crushes what is left of it; then the game moves to the arena without a fade. A player who has
// cleared the mission before finds the scene already over.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "world/arena.hpp"

inline const rt::Sprite spr_mansion_scientist_arrive{"spr_mansion_scientist_arrive"};
inline const rt::Sound snd_body_explode{"snd_body_explode"};

/// The lab hand of the cut-scene, drawn with the lab cultist's looks.
struct mansion_lab_accident : rt::Instance {
    enum Timers { turn = 0, face = 1, shake = 2, reshake = 3, burst = 4, blow_up = 5, crawl = 6 };
    enum Operations { splat_op = 0 };
    static constexpr double meeting_x = 1488;
    double crawl_speed = 1;
    bool splattered = false;
    bool arrival_made = false;
    rt::PartEmitter se;

    mansion_lab_accident();
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_clean_up() override;
    void splat();
};

/// The scientist walking in; he crushes the lab hand and takes the game to the arena.
struct mansion_scientist_arrive : rt::Instance {
    enum Timers { leave = 0 };
    int frame_speed = 5;
    int step_count = 0;
    bool crushed = false;

    mansion_scientist_arrive();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    /// Shown still at the frame of the crush, as after the scene.
    void stand_crushed();
};

/// The walk-in: the first touch holds the hero; he is walked to its right edge, the camera closes behind him and
/// the scene's actor starts 90 steps later.
struct mansions_event1 : level_event {
    bool skip = false;
    rt::Ref<> actor;

    void on_create() override;
    void on_trigger(player& hero) override;
    void on_touch(player& hero) override;
};

/// At the room's start the fleeing lab hand is moved on a little, unless the hero stands in this box.
struct mansions_event2 : rt::Instance {
    enum Timers { shift = 0 };
    mansions_event2();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

namespace mansion {
/// Shows a layer of the room by name, if it has one.
void show_layer(const char* name);
} // namespace mansion
