#include "content/mansion/levels/fenced_arena.hpp"

#include "combat/terrain_classes.hpp"
#include "world/lightning_field.hpp"
#include "world/terrain_blocks.hpp"
#include <utility>

MK_CLASS(fenced_arena, level_event)

namespace {
constexpr double fence_height = 6; // in tiles: from 32 px under the trigger's top down to its floor
} // namespace

void fenced_arena::fence(double left, double right)
{
    const rt::Layer electricity = rt::layer_or_create("Electricity", 150);
    for (auto [ref, dx] : {std::pair{&field1, left}, std::pair{&field2, right}}) {
        lightning_field* f = rt::create<lightning_field>(x + dx, y + 32, electricity);
        f->yscale = fence_height; // the field orients itself to its new height a few steps later
        *ref = f;
    }
    barrier_l =
        Barrier::fence(field1.get(), world::lay<wall_unstable>(x + left - 2, y + 32, 1, fence_height, electricity));
    barrier_r =
        Barrier::fence(field2.get(), world::lay<wall_unstable>(x + right + 2, y + 32, 1, fence_height, electricity));
}

void fenced_arena::shut_fields()
{
    if (lightning_field* f = field1.get()) f->timers[lightning_field::shut_down] = 30;
    if (lightning_field* f = field2.get()) f->timers[lightning_field::shut_down] = 60;
}
