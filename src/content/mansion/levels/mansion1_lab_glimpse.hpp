// The laboratory glimpsed from the garden: a cultist at work on a body looks up, takes fright and runs, and the
// camera turns to the circle of worshippers beside him, who fade away one by one. The event was mansion1_event3.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "world/arena.hpp"

struct level_camera;

struct mansion1_lab_glimpse : level_event {
    enum Wave { pan = 0, vanish = 1, done = 2, startle = 3, watch_flight = 4 };
    bool camera_move = false;
    double view_border = 880; // the view x at which the pan stops
    rt::Ref<level_camera> target_camera;
    bool lab_run = false;
    bool skip_event = false;

    void on_create() override;
    void on_step() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// The cultist in the laboratory.
struct mansion1_lab : rt::Instance {
    enum Phase { working = 1, looking_up = 2, scared = 3, running = 4 };
    int phase = working;
    int frame = 0, frame_speed = 6;
    double x_speed = 1.25;
    double blood_number = 25;
    rt::PartEmitter blood;

    mansion1_lab();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;

private:
    void end_of_animation();
    void spray();
};

/// One of the worshippers standing in the laboratory's circle.
struct mansion1_worship_event : rt::Instance {
    mansion1_worship_event();
};
