// The flying book: it hovers, fluttering, until the ring of the mansion's bell reaches it; then it opens into
// a ledge for a few seconds, blinks, and closes again.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/layer.hpp"

struct book_platform0 : rt::Instance {
    enum Timers { flutter = 0, close_up = 1, warn = 2, settle = 3 };
    static constexpr int first_open_image = 3;

    int idle_speed = 60;
    bool active = false;
    int active_time = 240;
    rt::Layer wall_layer;
    rt::Ref<> my_platform;
    int play = 0; // +1 opening, -1 closing, one image a step; 0 still

    book_platform0();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

    /// The ring of the bell has reached it.
    void wake();
    int last_image() const { return frame_count() - 1; }

private:
    void stand_open();
};
