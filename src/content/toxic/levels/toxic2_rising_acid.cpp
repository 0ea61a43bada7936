/*
 * Runs the climb as a chain of timers in one controller, which alone holds the acid's level. Its
 * shut-in leads to the alarm, the countdown and a floor check that repeats until the floor is
 * clear and then stops. Reaching a floor starts that check again, raises the acid through the
 * display below and starts the display above. A display whose gauge fills asks for the same rise,
 * and its level_raised flag keeps the two from counting twice. Hold and monster_pause are taken in
 * one step and released by a later timer, so those timers must be left to run out.
 */
#include "content/toxic/levels/toxic2_rising_acid.hpp"

#include "combat/breakable.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/toxic/levels/works_events.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/moving_pieces.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(toxic2_rising_acid, timed_trigger)
MK_CLASS(toxic2_floor_trigger, rt::Instance)
MK_CLASS(toxic2_event_contamination, rt::Instance)
MK_CLASS(toxic2_event_acid_flow, rt::Instance)
MK_CLASS(toxic_light_rg, rt::Instance)

namespace {
const rt::Music msc_action_general9_glitched{"msc_action_general9_glitched"};
constexpr double parked_x = -3000;

bool meets(const rt::Instance& i, double l, double t, double r, double b) { return i.meets_rectangle(l, t, r, b); }
} // namespace

// ---- The controller

toxic2_rising_acid::toxic2_rising_acid() { sprite = world::spr_trigger_box; }

void toxic2_rising_acid::setup(rt::ClassSetup& c) { c.collides<&toxic2_rising_acid::touch_hero>(); }

// Until the door has shut, touching the trigger walks the hero back out into the shaft; the shut-in follows two
// steps after he has left it. It shuts him in once: a second touch while the door comes down changes nothing.
void toxic2_rising_acid::touch_hero(player& hero)
{
    if (shut) return;
    timers[shut_in] = 2;
    // Released in countdown, at the end of the alarms. Until then the hero is walked left, which
    // is what lets the hero->x < x test in shut_in pass.
    hold.take(Hold::timer_only, *this);
    hero.h_move = -hero.move_speed_limit;
}

void toxic2_rising_acid::on_user(int n)
{
    if (n == raise_acid_op) raise_acid();
}

void toxic2_rising_acid::raise_acid()
{
    // The level counts up even when there is no pool to move. From 0, three calls send the acid to
    // 624, 432 and 144; a fourth makes the level 4 and returns before acid_y is read past its end.
    if (++acid_level >= levels) return;
    if (toxic_acid* pool = acid.get()) pool->move_to(acid_y[std::size_t(acid_level)], 5);
}

bool toxic2_rising_acid::floor_clear()
{
    // The area is drawn in by 8 on each side, so what lies wholly in the view's outer rim does not
    // keep the floor shut.
    const rt::View& v = rt::view();
    const double l = v.x + 8, t = v.y + 8, r = v.right() - 8, b = v.bottom() - 8;
    return objects_in_area<breakable>(l, t, r, b) + objects_in_area<monster_appear>(l, t, r, b) == 0;
}

void toxic2_rising_acid::on_timer(int n)
{
    const rt::View& v = rt::view();
    switch (n) {
    case shut_in: {
        const player* hero = the_hero();
        if (shut || !hero || hero->x >= x) break;
        shut = true;
        // The pool is looked up at its starting level, 816, and kept for the later rises.
        if (auto* pool = rt::Instance::place<toxic_acid>(pool_x, acid_y[0])) {
            acid = pool;
            pool->y_speed = 1;
            pool->draw_deep = true; // out of its basin, it fills the shaft below its surface
        }
        core::music_stop(60, 2);
        if (auto* door = place<wall_moving>(x, y)) wall_moving_set(door, door->x, door->y + door_drop, 0, 0.5);
        timers[alarm] = 90;
        // Undone in countdown, together with the hold.
        toxic::activator_follows(false, parked_x);
        break;
    }
    case alarm:
        rt::each<toxic2_event_contamination>([](toxic2_event_contamination& d) { d.show_warning = true; });
        rt::play_sound(snd_toxic_alarm, {.priority = 30});
        if (alarms > 0) timers[alarm_again] = 50;
        // With alarms at 3, the sounds come 0, 50, 100 and 150 steps from here, and the countdown
        // follows 10 steps after the last.
        timers[countdown] = 160;
        break;
    case alarm_again:
        rt::play_sound(snd_toxic_alarm, {.priority = 30});
        if (--alarms > 0) timers[alarm_again] = 50;
        break;
    case countdown:
        rt::each<toxic2_event_contamination>([&](toxic2_event_contamination& d) {
            if (meets(d, v.x, v.y, v.right() - 1, v.bottom() - 1)) d.show_level = true;
        });
        hold.end();
        toxic::activator_follows(true);
        timers[floor_check] = 10;
        core::music_play(30, 1, msc_action_general9_glitched);
        break;
    case floor_check: {
        if (acid_level >= 3) break; // no hatch above the top floor
        if (!floor_clear()) {
            // Looks again on the next step. Once the floor is clear nothing sets this timer again
            // until a floor trigger does, so the hatch is sent off once for each floor.
            timers[floor_check] = 1;
            break;
        }
        // The hatch in the ceiling slides away from the middle of the view.
        if (auto* hatch = rt::collision_rectangle<wall_moving>(v.x, v.y, v.right() - 1, v.y + 31)) {
            // With the view at x 0, a hatch at 150 slides left to 70 and one at 200 slides right
            // to 280.
            const double side = hatch->x < v.x + 192 ? -1 : 1;
            wall_moving_set(hatch, hatch->x + side * hatch_slide, hatch->y, 1, 0);
        }
        rt::each<toxic_light_rg>([&](toxic_light_rg& l) {
            if (l.x >= v.x && l.x <= v.right() && l.y >= v.y && l.y <= v.bottom())
                l.timers[toxic_light_rg::all_clear] = 15;
        });
        break;
    }
    }
}

// ---- The floors

toxic2_floor_trigger::toxic2_floor_trigger() { sprite = world::spr_trigger_box; }

void toxic2_floor_trigger::setup(rt::ClassSetup& c) { c.collides<&toxic2_floor_trigger::touch_hero>(); }

bool toxic2_floor_trigger::feet_on_it() const
{
    const player* hero = the_hero();
    // y grows downwards, so his feet must be level with the trigger's lower edge or above it. A
    // hero coming up from below, with only his head in the trigger, has not arrived yet.
    return hero && hero->box().bottom <= box().bottom;
}

void toxic2_floor_trigger::touch_hero(player& hero)
{
    if (!active) return;
    // Set again at each contact, so it runs out only after contact ends. It catches a hero who
    // passed through without being grounded, provided his feet are not below the edge by then.
    timers[left_it] = 1;
    if (hero.grounded > 0 && feet_on_it()) reach_floor();
}

void toxic2_floor_trigger::on_user(int n)
{
    if (n == reach_floor_op) reach_floor();
}

void toxic2_floor_trigger::reach_floor()
{
    // Cleared first, so that further contacts, or a left_it still running, cannot reach the floor
    // again during the 15 steps before the trigger is destroyed.
    active = false;
    hold.take(Hold::timer_only, *this);
    // This also stops the gauges, which count no frames while it is set.
    g::monster_pause = true;
    timers[resume] = 15;
    const rt::View& v = rt::view();
    // The trigger's lower edge parts the two floors: with b at 600, displays from 600 to 816
    // belong to the floor just left and those from 384 to 600 to the new one.
    const double b = box().bottom;
    // The floor just left floods, unless its own gauge has already raised the acid onto it.
    rt::each<toxic2_event_contamination>([&](toxic2_event_contamination& d) {
        if (meets(d, v.x, b, v.x + 384, b + 216)) d.raise();
    });
    if (auto* controller = rt::first<toxic2_rising_acid>()) controller->timers[toxic2_rising_acid::floor_check] = 120;
    rt::each<toxic2_event_contamination>([&](toxic2_event_contamination& d) {
        if (meets(d, v.x, b - 216, v.x + 384, b)) d.show_level = true;
    });
}

void toxic2_floor_trigger::on_timer(int n)
{
    if (n == left_it && active && feet_on_it()) reach_floor();
    if (n == resume) {
        hold.end();
        g::monster_pause = false;
        destroy();
    }
}

// ---- The displays

toxic2_event_contamination::toxic2_event_contamination() { sprite = spr_toxic2_contamination_sign; }

void toxic2_event_contamination::on_create()
{
    const rt::SpriteData* gauge = rt::sprite_data(spr_toxic_text_contamination_level);
    // Without sprite data the count is 0: the gauge still reveals itself, but never climbs and
    // never raises the acid by itself.
    level_images = gauge ? gauge->frame_count : 0;
}

void toxic2_event_contamination::raise()
{
    // Both a full gauge and the floor trigger come here, and only the first of them moves the
    // acid.
    if (level_raised) return;
    level_raised = true;
    if (auto* controller = rt::first<toxic2_rising_acid>()) controller->raise_acid();
}

void toxic2_event_contamination::on_step()
{
    if (!show_level) return;
    if (!g::monster_pause) ++level_frame;
    const int top = level_images - 1;
    // The reveal takes 24 frames, 6 for each of 4 images, then the frame count restarts for the
    // climb. A gauge of 12 images would start the flows at image 7, after 360 more frames, and
    // raise the acid at image 11, after 840.
    if (level_index < reveal_images) {
        level_index = int(rt::div(level_frame, level_reveal_speed));
        if (level_index >= reveal_images) level_index = reveal_images, level_frame = 0;
        return;
    }
    if (level_index < top) {
        level_index = std::min(top, level_reveal_frame + int(rt::div(level_frame, level_speed)));
        // The gauge stays on this image for many steps; the flag lets only the first of them start
        // the timer.
        if (level_index == level_images - 5 && !flow) {
            flow = true;
            timers[start_flows] = 5;
        }
        if (level_index == top) raise();
        return;
    }
    level_frame = 0;
}

void toxic2_event_contamination::on_timer(int n)
{
    // Leaving without setting the timer ends the chain for good, since flow stays set. The same
    // happens below when no flow is left to open.
    if (n != start_flows || !on_screen_check_other(*this, 0, 0)) return;
    const rt::View& v = rt::view();
    toxic2_event_acid_flow* next = nullptr;
    rt::each<toxic2_event_acid_flow>([&](toxic2_event_acid_flow& f) {
        // A flow that is pouring or already due to open is passed over, so each turn opens a new
        // one.
        if (!next && !f.flow && !f.timers[toxic2_event_acid_flow::open].running() && f.x >= v.x && f.x <= v.right() &&
            f.y >= v.y && f.y <= v.bottom())
            next = &f;
    });
    if (!next) return;
    next->timers[toxic2_event_acid_flow::open] = 10;
    // The next pipe follows after 60 to 120 steps.
    timers[start_flows] = int(level_speed * 0.5) + rt::irandom(level_speed * 0.5);
}

void toxic2_event_contamination::on_draw()
{
    if (show_warning) draw_self();
    if (show_level) rt::draw_sprite(spr_toxic_text_contamination_level, level_index, x - 22, y + 12);
}

// ---- The acid flows

toxic2_event_acid_flow::toxic2_event_acid_flow() { sprite = world::spr_trigger_box; }

void toxic2_event_acid_flow::setup(rt::ClassSetup& c) { c.collides<&toxic2_event_acid_flow::touch_acid>(); }

void toxic2_event_acid_flow::on_create()
{
    visible = false;
    emitter = rt::particle_emitter_create(g::se_system1);
}

// The emitter was made in on_create for this flow alone, so it goes with it.
void toxic2_event_acid_flow::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void toxic2_event_acid_flow::on_timer(int n)
{
    const rt::Box b = box();
    const fx::Region strip = fx::rectangle(x, b.top, x + 1, b.bottom);
    if (n == open) {
        flow = true;
        side = xscale < 0 ? -1 : 1;
        // The particle type is shared by all the flows, and one facing the other way may have
        // turned it since. The direction is therefore set before each use, here and in pour.
        if (side > 0)
            pt::toxic_acid_flow_burst->set_direction(290, 350);
        else
            pt::toxic_acid_flow_burst->set_direction(190, 260);
        fx::burst(emitter, strip, pt::toxic_acid_flow_burst, burst_number);
        timers[pour] = 3;
    } else if (n == pour) {
        if (side > 0)
            pt::toxic_acid_flow_burst->set_direction(280, 315);
        else
            pt::toxic_acid_flow_burst->set_direction(225, 260);
        if (rt::one_in(4)) fx::burst(emitter, strip, pt::toxic_acid_flow_burst, 1);
        fx::burst(emitter, strip, side > 0 ? pt::toxic_acid_flow_right : pt::toxic_acid_flow_left, 1);
        // The stream keeps itself going every 1 or 2 steps until the flow is destroyed, which
        // touching the acid does.
        timers[pour] = rt::choose({1, 2});
    }
}

// ---- The lamps

toxic_light_rg::toxic_light_rg()
{
    sprite = spr_toxic_light_rg;
    image_speed = 0;
}

void toxic_light_rg::on_timer(int n)
{
    // Started by the controller's floor check, 15 steps after the floor in view is found clear.
    if (n != all_clear) return;
    image = 1;
    image_speed = 0;
}
