/*
 * Counts steps and lets one particle go whenever a randomised wait is over. on_create works out
 * the average wait from the scale once, so the scale has to be set by then, while drip reads the
 * box afresh each time. The emitter is given up at room end and at clean-up.
 */
#include "effects/ceiling_drop.hpp"

#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(ceiling_drop, rt::Instance)

ceiling_drop::ceiling_drop()
{
    sprite = spr_ceiling_drop;
    visible = false;
}

// 240 steps for a box of scale 1 x 1, 120 for 2 x 1, 8 for 8 x 4, never below one step.
void ceiling_drop::on_create()
{
    emitter = rt::particle_emitter_create(g::bg_system1);
    double area = std::ceil(xscale) * std::ceil(yscale);
    frame_drop = std::max(1, static_cast<int>(rt::round(240 / area)));
    frame_drop_current = frame_drop;
    // A third of the wait, rounded up, is the spread either way: 240 gives 160 to 320 steps, 8
    // gives 5 to 11. The first wait has no spread.
    frame_drop_random = static_cast<int>(std::ceil(frame_drop / 3.0));
    particle_drop = pt::drop_dk_grey;
}

void ceiling_drop::on_step()
{
    frame += 1;
    if (frame >= frame_drop_current) drip();
}

void ceiling_drop::drip()
{
    // on_room_end destroys the emitter, so an instance that lives on makes itself a new one here.
    if (!rt::particle_emitter_exists(emitter)) emitter = rt::particle_emitter_create(g::bg_system1);
    rt::Box b = box();
    fx::burst(emitter, fx::rectangle(b), particle_drop, 1);
    frame_drop_current = frame_drop + rt::irandom_range(-frame_drop_random, frame_drop_random);
    frame = 0;
}

void ceiling_drop::on_timer(int n)
{
    if (n == run_out) destroy();
}

void ceiling_drop::on_room_end() { rt::particle_emitter_destroy(emitter); }

void ceiling_drop::on_clean_up() { rt::particle_emitter_destroy(emitter); }
