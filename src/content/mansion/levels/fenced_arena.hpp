// An arena closed by two lightning fields with unstable walls behind them.
#pragma once
#include "world/arena.hpp"

struct lightning_field;
struct wall_unstable;

struct fenced_arena : level_event {
    rt::Ref<lightning_field> field1, field2;
    rt::Ref<wall_unstable> wall1, wall2;
    /// Raises the fences at these offsets from the trigger's origin (the walls stand 2 px further out).
    void fence(double left, double right);
    /// The fields flicker out, the left one first.
    void shut_fields();
    /// The walls go and the view opens again.
    void take_down();
};
