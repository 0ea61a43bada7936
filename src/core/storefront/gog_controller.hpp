// The connection to the Galaxy storefront: signs the player in, fetches their achievements, and retries.
#pragma once
#include "core/storefront/services.hpp"
#include "runtime/instance.hpp"

struct gog_controller : rt::Instance {
    enum Timers { check_sign_in = 0 };
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_game_end() override;
    void on_answer(const core::GogAnswer& answer);
};
