/*
 * A watcher looks for a frank_generator at its own position and, once that is gone, arms the
 * switches of its event_trigger class through on_user. An armed switch acts in its own on_step,
 * and both kinds destroy themselves afterwards.
 */
#include "content/mansion/levels/frank_dynamo_switches.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "world/lightning_field.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(frank_event_gen_main, rt::Instance)
MK_CLASS(frank_event_gen0, rt::Instance)
MK_CLASS(frank_event_gen1, frank_event_gen0)
MK_CLASS(frank_event_gen2, frank_event_gen0)
MK_CLASS(frank_event_gen3, frank_event_gen0)

namespace {
}

frank_event_gen_main::frank_event_gen_main() { sprite = world::spr_trigger_box; }

frank_event_gen0::frank_event_gen0() { sprite = world::spr_trigger_box; }

void frank_event_gen_main::on_step()
{
    // Rewound to 5 on every step the generator is still there, so it runs out only after the
    // generator has gone.
    if (event_trigger && place<frank_generator>(x, y)) timers[gone] = 5;
}

void frank_event_gen_main::on_timer(int n)
{
    if (n != gone || !event_trigger) return;
    for (rt::Instance* s : event_trigger.list()) s->on_user(frank_event_gen0::arm_switch_op);
    destroy();
}

void frank_event_gen0::on_user(int n)
{
    if (n == arm_switch_op) arm_switch();
}

void frank_event_gen0::on_step()
{
    if (!active) return;
    if (auto* field = place<lightning_field>(x, y)) field->timers[lightning_field::shut_down] = 20;
    if (auto* block = rt::collision_point<wall_unstable>(x, y)) block->destroy();
    destroy();
}
