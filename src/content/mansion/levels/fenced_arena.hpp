// An arena closed by two lightning fields with unstable walls behind them.
#pragma once
#include "world/arena.hpp"

struct lightning_field;
struct wall_unstable;

struct fenced_arena : level_event {
    rt::Ref<lightning_field> field1, field2;
    fenced_arena() { ending = {.view = ViewTo::restore}; }
    /// Raises the fences at these offsets from the trigger's origin (the walls stand 2 px further out): the
    /// arena's barriers.
    void fence(double left, double right);
    /// The fields flicker out, the left one first; the ending then takes the walls away and gives the view back.
    void shut_fields();
};
