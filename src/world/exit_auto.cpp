/*
 * Carries the hero through a passage on contact, in stages run by timers. The touch freezes play
 * and starts a fade, and the dark timer waits for full black. Then it either changes rooms or
 * moves the hero within this one, after which the release timer gives control back.
 */
#include "world/exit_auto.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/transition_fade.hpp"
#include "world/exit_door.hpp"
#include "world/level_camera.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(exit_auto, rt::Instance)

namespace {
}

exit_auto::exit_auto()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void exit_auto::setup(rt::ClassSetup& c) { c.collides<&exit_auto::touch_hero>(); }

void exit_auto::on_create()
{
    whole_room_bounds();
    read_placed();
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("active")) active = f->number != 0;
}

void exit_auto::touch_hero(player& hero)
{
    // Comes before the guards, so it also runs for an exit that is not active.
    world::arrival_quick_save(quick_save);
    if (!active || running || hero.grounded == 0 || g::player_pause || world::transfer_running()) return;
    // Checked before anything is frozen, so an unknown room leaves the hero free.
    if (leaves_room() && !destination_room()) return;
    running = true;
    g::monster_pause = true;
    hold.take(Hold::still, *this);
    fade = rt::create_at_depth<transition_fade>(0, 0, 0);
    fade->on_user(transition_fade::fade_out_op);
    timers[dark] = 4;
    const auto* arrival = leaves_room() ? nullptr : place<exit_door>(dest_x, dest_y);
    announce(*this, arrival && arrival->quick_save, false);
}

void exit_auto::on_timer(int n)
{
    player* hero = the_hero();
    if (n == arm) active = true;
    if (n == dark) {
        // First asked after 4 steps, then at every step until the screen is dark.
        if (!world::fade_dark(fade.get())) {
            timers[dark] = 1;
            return;
        }
        if (leaves_room()) {
            // This path returns without arming release, so the hero's hold is dealt with here,
            // before the room changes.
            world::release_hero(hero, hold);
            world::drop_room_emitters();
            rt::world().goto_room(destination_room());
            return;
        }
        if (auto* camera = rt::first<level_camera>()) camera->instant_camera = true;
        fade->on_user(transition_fade::fade_in_op);
        apply_bounds();
        if (hero) place_hero(*hero);
        timers[release] = 12;
    }
    if (n == release) {
        if (hero) hero->invul = false;
        g::monster_pause = false;
        hold.end();
        running = false;
    }
}
