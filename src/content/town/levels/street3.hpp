// The Underground: the subway's gates, its lever and the mission's first start point.
#pragma once
#include "world/checkpoints.hpp"
#include "world/gates.hpp"
#include "world/levers.hpp"

/// The sewer gates before the siding door: the lever over the lower platform opens them.
struct street3_sewer_gate : gate {};

/// The viper pit's gates: the pit opens them once it is won.
struct street_subway_gate1 : gate {};

/// Over the lower platform: struck, it leaves its spent lever and opens every sewer gate of the room.
struct street3_lever1 : lever_active {
    void on_destroy() override;
};

/// Start point 1 of the mission: the hero starts where he comes down from the park, on the street.
struct street_mid_starter1 : mid_starter {};
