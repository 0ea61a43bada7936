// The first visit: once a hero is chosen the hub offers training. Accepting sends the hero straight to his
// training room; skipping (or Back) gives him the hub. Either way the welcome is not offered again.
#pragma once
#include "core/hold.hpp"
#include "text/text_info.hpp"

struct hub_text_welcome : text_info {
    static constexpr int text_width = 300, line_sep = 12;
    rt::Ref<> start_button, skip_button;
    bool dismissed = false;      // closed with Back
    bool start_training = false; // closed by confirm on Start Training

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
};

/// Fades out and goes to the current hero's training room; he comes back at the training door.
struct hub_training_auto : rt::Instance {
    enum Timers { leave = 0 };
    Hold hold;
    rt::Room destination;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};
