// The connection to the Steam storefront: keeps the service running and lets achievements through.
#pragma once
#include "runtime/instance.hpp"

struct steam_controller : rt::Instance {
    enum Timers { retry_init = 0, ready = 1 };
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_game_end() override;
};

namespace core {
/// True when the Steam service is running on a Steam Deck.
bool on_steam_deck();
} // namespace core
