/*
 * Stages an entrance with one controller and the bats it launches. The controller sends out pairs
 * on a timer, and each bat works out its own speed from the flight time it was given. On first
 * touching the controller a bat reports through `arrive`, which counts them and creates the lord
 * at the last one. Shortly afterwards the controller destroys the bats and itself.
 */
#include "content/graveyard/monsters/vamp_lord_entrance.hpp"

#include "combat/elite_markers.hpp"
#include "combat/hero_link.hpp"
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/circle_wave.hpp"
#include "effects/particles/damage_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(elite_vamp_appear_control, rt::Instance)
MK_CLASS(elite_vamp_bat_appear, rt::Instance)

namespace {
const rt::Sprite spr_bat_fly{"spr_bat_fly"}, spr_bat_fly_front{"spr_bat_fly_front"};
const rt::Sprite spr_elite_vamp_appear_spot{"spr_elite_vamp_appear_spot"};
} // namespace

elite_vamp_appear_control::elite_vamp_appear_control() { sprite = spr_elite_vamp_appear_spot; }

void elite_vamp_appear_control::on_create()
{
    visible = false;
    // `bats` counts down those still to be launched, while `bats_start` stays fixed as the number
    // `arrive` waits for.
    bats_start = bats = 16;
    bats_summoned = 0;
    bat_time = 720;
    bat_delay = 22;
    bat_y = 272;
    bat_x = 304;
    timers[launch] = 5;
}

void elite_vamp_appear_control::on_timer(int n)
{
    if (n == launch) {
        // A pair: one from the line above the spot, one from a column at either side. Each later pair flies
        // a little less, so that all of them arrive together.
        auto bat = [&](double bx, double by) {
            if (auto* b = rt::create<elite_vamp_bat_appear>(bx, by, layer())) {
                b->bat_time = bat_time;
                b->control = this;
            }
        };
        const double top_x = rt::irandom_range(x - bat_x, x + bat_x);
        bat(top_x, y - bat_y);
        const double side_x = rt::one_in(2) ? x - bat_x : x + bat_x;
        bat(side_x, rt::irandom_range(y - bat_y, y + bat_y));
        // This must equal `bat_delay` for the bats to meet: the eighth pair leaves 7 * 22 = 154
        // steps after the first and flies 720 - 154 = 566 steps.
        bat_time -= 22;
        bats -= 2;
        if (bats > 0) timers[launch] = bat_delay;
    } else if (n == clear_away) {
        // Every bat destroyed here leaves a puff of blood through its `on_destroy`.
        for (rt::Instance* b : rt::Class::of<elite_vamp_bat_appear>().list()) b->destroy();
        destroy();
    }
}

void elite_vamp_appear_control::arrive()
{
    bats_summoned += 1;
    if (bats_summoned < bats_start) return;
    bats_summoned = 0; // so that the lord appears once
    const double px = spot_x(), py = box().bottom - 25;
    const rt::Layer monsters = rt::layer_or_create("Monsters", 100);
    rt::Class::of<trigger_elite_vamplord>().create(px, py, monsters);
    // The vampire itself belongs to the graveyard's level pieces; it is made by its marker's name.
    if (rt::Instance* m = rt::Class::find("vampire_appear0").create(px, py, monsters)) {
        // Set after creation, so it replaces any wake time the marker chose for itself.
        m->timers[monster_appear::wake] = 2;
        if (rt::Instance* h = combat::hero(); h && h->x < x) m->xscale = -1;
    }
    timers[clear_away] = 13;
    create_circle_wave(px, py, 1, 4, 4, 16);
}

elite_vamp_bat_appear::elite_vamp_bat_appear() { sprite = spr_bat_fly; }

void elite_vamp_bat_appear::on_create()
{
    activator = true;
    my_speed = 0;
    image_speed = 1;
    // The heading has to wait a step, because the controller fills in `bat_time` and `control`
    // only after the bat is created.
    timers[set_off] = 1;
}

void elite_vamp_bat_appear::on_timer(int n)
{
    if (n == set_off) {
        const auto* c = control.get();
        const double sx = c ? c->spot_x() : x, sy = c ? c->y : y;
        heading = rt::point_direction(x, y, sx, sy);
        // A bat 360 pixels away with 720 steps to fly moves half a pixel a step. If the controller
        // is gone the target is the bat's own position, so its speed is 0.
        my_speed = rt::point_distance(x, y, sx, sy) / std::max(1, bat_time);
        // Within 30 degrees of straight up or down the bat is shown from the front.
        if ((heading >= 60 && heading <= 120) || (heading >= 240 && heading <= 300)) sprite = spr_bat_fly_front;
        xscale = heading > 90 && heading < 270 ? -1 : 1;
    } else if (n == flutter) {
        // Turning about every 10 steps keeps an arrived bat hovering near the spot until it is
        // cleared away.
        heading = std::fmod(heading + 180, 360);
        timers[flutter] = 10;
    }
}

void elite_vamp_bat_appear::on_step()
{
    if (g::monster_pause) {
        image_speed = 0;
        return;
    }
    image_speed = 1;
    x += rt::lengthdir_x(my_speed, heading);
    y += rt::lengthdir_y(my_speed, heading);
    auto* c = control.get();
    // `activator` lets each bat count once, though it goes on overlapping the controller while it
    // flutters.
    if (activator && c && overlaps(*c)) {
        activator = false;
        sprite = spr_bat_fly_front;
        my_speed /= 2;
        timers[flutter] = 10;
        c->arrive();
    }
}

void elite_vamp_bat_appear::on_draw()
{
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .palette = {spr_elite_vamp_bat_palette, 1}});
}

void elite_vamp_bat_appear::on_destroy()
{
    // The emitter is needed for this one burst only, so it is released at once.
    rt::PartEmitter e = rt::particle_emitter_create(g::blood_system1);
    fx::burst(e, fx::rectangle(x - 2, y - 2, x + 2, y + 2), pt::blood3, 30);
    rt::particle_emitter_destroy(e);
}
