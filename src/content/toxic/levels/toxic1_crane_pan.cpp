/*
 * Destroying the lever sets the pan's first timer, and each stage of the pan then arms the next:
 * pull, swing, give_back and done, 120, 300 and 30 steps apart. Between pull and give_back the
 * global view limits are borrowed, so they are saved before being overwritten. as_done() reaches
 * the yard's final state without running any stage.
 */
#include "content/toxic/levels/toxic1_crane_pan.hpp"

#include "content/toxic/factory_machines.hpp"
#include "content/toxic/levels/works_events.hpp"
#include "core/globals.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(toxic1_tunnel_plug, wall_unstable)
MK_CLASS(toxic1_lever_crane, lever_active)
MK_CLASS(toxic1_crane_pan, timed_trigger)

// The room stretches the 16-px box over the place it watches.
toxic1_crane_pan::toxic1_crane_pan() { sprite = world::spr_trigger_box; }

namespace {
const rt::Sprite spr_toxic_wall_movable1{"spr_toxic_wall_movable1"};
} // namespace

// Drawn in the bulkhead's plates: its lipped top plate, then body plates, a gauge on every third.
void toxic1_tunnel_plug::on_draw()
{
    const rt::Box b = box();
    // One plate every 16 px: a plug 80 px high draws frames 0, 1, 2, 1, 1 from the top down.
    for (int ty = b.top; ty < b.bottom; ty += 16)
        rt::draw_sprite(spr_toxic_wall_movable1, ty == b.top ? 0 : (ty - b.top) / 16 % 3 == 2 ? 2 : 1, b.left, ty);
}

void toxic1_lever_crane::on_destroy()
{
    lever_active::on_destroy();
    if (auto* pan = rt::first<toxic1_crane_pan>()) pan->timers[toxic1_crane_pan::pull] = 5;
}

void toxic1_crane_pan::as_done()
{
    toxic::remove_all<toxic1_crane_pan>(); // before the lever, whose going would start it
    toxic::remove_all<toxic1_lever_crane>();
    toxic::remove_all<toxic1_tunnel_plug>();
    rt::each<toxic_crane_arm>([](toxic_crane_arm& arm) { arm.image = arm.frame_count() - 1; });
}

void toxic1_crane_pan::on_timer(int n)
{
    switch (n) {
    case pull:
        toxic::activator_follows(false);
        hold.take(Hold::timer_only, *this);
        temp_view_r = g::view_r, temp_view_top = g::view_top;
        g::view_r = x, g::view_top = y;
        level_event::glide();
        timers[swing] = 120;
        break;
    case swing:
        rt::each<toxic_crane_arm>([](toxic_crane_arm& arm) { arm.swing(); });
        timers[give_back] = 300;
        break;
    case give_back:
        g::view_r = temp_view_r, g::view_top = temp_view_top;
        level_event::glide();
        // The hold outlasts the restored limits by 30 steps, so the monsters stay still while the
        // view glides back.
        timers[done] = 30;
        break;
    case done:
        toxic::activator_follows(true);
        hold.end();
        destroy();
        break;
    }
}
