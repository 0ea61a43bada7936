// The start-up object of the first room: makes everything that lives for the whole run of the program, in one
// fixed order, and a step later centres the window and enters full screen when that is set.
#pragma once
#include "runtime/instance.hpp"

struct controller_start : rt::Instance {
    enum Timers { show_window = 0 };
    void on_create() override;
    void on_timer(int n) override;
};

namespace core {
/// The hub, mission and artifact tables as a new game has them (the owners' builders, or the plain shapes).
void mission_info();
void build_artifact_tables();
} // namespace core
