/*
 * Runs the small set pieces of the streets, nearly all of them on per-instance timers that count
 * steps. Requests and touches only set flags and start timers; the visible change then follows in
 * the timer and step handlers. The gate and the grate share one scheme: `turning` holds the
 * direction of travel, and the finished state is taken up only when the travel ends. The vent and
 * the grate hold their clocks while the game is paused, each in its own way. The ledge, the jar
 * and the sockets lean on their base classes and change little more than pictures and settings.
 */
#include "content/town/street_pieces.hpp"

#include "combat/kill_score.hpp"
#include "combat/monster_activator.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "core/storefront/achievements.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

#include <cmath>

MK_CLASS(street_sewer_gate_bg, rt::Instance)
MK_CLASS(street_temp_platform2, rt::Instance)
MK_CLASS(street_toxic_grate_v, rt::Instance)
MK_CLASS(street_toxic_grate_h, street_toxic_grate_v)
MK_CLASS(street_balloon, breakable)
MK_CLASS(street_temp_platform1_trigger, skull_temp_platform_trigger)
MK_CLASS(street_temp_platform1, skull_temp_platform)
MK_CLASS(street_monster_glass, mansion_lab_specimen_container)
MK_CLASS(candle_red, rt::Instance)
MK_CLASS(streetsc_event_lamp, rt::Instance)
MK_CLASS(street_ghost_lamp, mansion_battery_slot)

namespace {
constexpr int balloon_achievement = 34;
// Room coordinates: the balloon drifts right until x reaches 1200 and climbs until y is down to
// 560.
constexpr double balloon_drift_end = 1200, balloon_ceiling = 560;

/// The image speed that plays a sprite at `per_step` pictures a step, whatever its own rate.
double pictures_per_step(rt::Sprite s, double per_step)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d && d->rate > 0 ? per_step * 60 / d->rate : per_step;
}
} // namespace

// ---- The sewer gate on the back wall

street_sewer_gate_bg::street_sewer_gate_bg() { sprite = spr_street_sewer_gate_bg; }

void street_sewer_gate_bg::on_create()
{
    active = true;
    image = frame_count() - 1;
    image_speed = 0;
}

// Steps from the first picture to the last, rounded up so that the settle timer never cuts the
// travel short: 6 pictures at 0.2 a step take 5 / 0.2 = 25 steps. `image_speed_open` must not be
// zero.
int street_sewer_gate_bg::travel_steps() const
{
    return static_cast<int>(std::ceil((frame_count() - 1) / image_speed_open));
}

// Links the gate to the first exit door it touches, then brings that door into line with it. This
// is also where a gate shut by `start_closed` before the link existed gets its door shut. Without
// a door the gate still works as a picture.
void street_sewer_gate_bg::on_room_start()
{
    for (rt::Instance* i : rt::world().all_touching(*this, rt::Class::of<exit_door>())) {
        door = static_cast<exit_door*>(i);
        break;
    }
    exit_door* d = door.get();
    if (!d) return;
    if (active && !d->active) d->timers[exit_door::opened] = 1;
    if (!active && d->active) {
        d->active = false;
        d->timers[exit_door::closed] = 1;
    }
}

void street_sewer_gate_bg::on_user(int n)
{
    if (n == open_op) open();
    if (n == close_op) close();
    if (n == start_closed_op) start_closed();
}

// `active` stays false for the whole travel and is set by the settle timer, so the door cannot be
// used under a half-raised gate.
void street_sewer_gate_bg::open()
{
    if (active || moving()) return;
    turning = 1;
    image_speed = pictures_per_step(sprite, image_speed_open);
    timers[settle] = travel_steps();
    rt::stop(snd_door_open);
    rt::play_sound_at(snd_door_open, x, y, {120, 400, 1}, {.priority = 50});
}

void street_sewer_gate_bg::close()
{
    if (!active || moving()) return;
    // The reverse order of `open`: gate and door stop working at once, before the first picture
    // has moved.
    active = false;
    turning = -1;
    image_speed = -pictures_per_step(sprite, image_speed_open);
    timers[settle] = travel_steps();
    if (!rt::is_playing(snd_door_open)) rt::play_sound_at(snd_door_open, x, y, {120, 400, 1}, {.priority = 50});
    if (exit_door* d = door.get()) {
        d->active = false;
        d->timers[exit_door::closed] = 1;
    }
}

// Shuts without travel or sound, for a gate that should already be down when the room is first
// seen.
void street_sewer_gate_bg::start_closed()
{
    active = false;
    turning = 0;
    image = 0, image_speed = 0;
    if (exit_door* d = door.get()) {
        d->active = false;
        d->timers[exit_door::closed] = 1;
    }
}

void street_sewer_gate_bg::on_timer(int n)
{
    if (n != settle) return;
    // The animation is stopped and set to the exact end picture, since its speed need not land on
    // it in whole steps.
    image_speed = 0;
    if (turning > 0) {
        active = true;
        image = frame_count() - 1;
        // The door under it works from the step after the gate stands open.
        if (exit_door* d = door.get(); d && !d->active) d->timers[exit_door::opened] = 1;
    } else {
        image = 0;
    }
    turning = 0;
}

// ---- The sewer grate platform

street_temp_platform2::street_temp_platform2() { sprite = spr_street_temp_platform2; }

void street_temp_platform2::on_create()
{
    image = 0, image_speed = 0;
    se = rt::particle_emitter_create(g::bg_system1);
}

// A grate sound that is already playing is restarted without a position instead of being laid over
// itself; otherwise it plays from this grate.
void street_temp_platform2::grate_sound(rt::Sound s) const
{
    if (rt::is_playing(s)) {
        rt::stop(s);
        rt::play_sound(s, {.priority = 30});
    } else {
        rt::play_sound_at(s, x, y, {120, 450, 1}, {.priority = 30});
    }
}

void street_temp_platform2::on_begin_step()
{
    // Its clocks stand still while the monsters or the hero are paused.
    if (g::monster_pause || g::player_pause) {
        // Giving back the step that the countdown takes leaves the remaining time unchanged.
        // Clocks that are not running are left alone, so a pause cannot start one.
        if (timers[opening].running()) timers[opening] += 1;
        if (timers[blink].running()) timers[blink] += 1;
    }
}

void street_temp_platform2::on_timer(int n)
{
    if (n == opening) {
        turning = 1;
        // The 250 steps count from the start of the opening, not from the moment the platform
        // stands. The first blink falls at step 250 and the eighth at 250 + 7 * 6 = 292, where the
        // closing begins.
        timers[blink] = delay;
        fx::burst(se, fx::rectangle(x + 8, y + 12, x + 8, y + 12),
                  {{pt::water_d_blue_burst, 8}, {pt::water_d_blue_flow, 12}});
        grate_sound(snd_sewer_grate_open);
    }
    if (n == blink) {
        // Between its last two pictures, eight times, six steps apart; then it shuts.
        image = static_cast<int>(image) == frame_count() - 1 ? frame_count() - 2 : frame_count() - 1;
        blinks += 1;
        if (blinks < blinks_max) {
            timers[blink] = 6;
        } else {
            turning = -1;
            blinks = 0;
            grate_sound(snd_sewer_grate_close);
        }
    }
}

void street_temp_platform2::on_user(int n)
{
    if (n == close_op) close();
}

// Also calls off an opening that is still pending. A grate already shut only loses its clocks.
void street_temp_platform2::close()
{
    if (!closed()) turning = -1, blinks = 0;
    timers[opening].cancel();
    timers[blink].cancel();
}

void street_temp_platform2::on_step()
{
    if (turning > 0) {
        // Once blinking has begun the timer handler owns the picture; advancing it here as well
        // would wipe out the blink.
        if (!timers[blink].running() || blinks == 0) image = std::min<double>(frame_count() - 1, image + 1);
        if (image >= frame_count() - 1 && !my_platform)
            my_platform = rt::create<platform_unstable>(x, y, rt::layer_or_create("Walls", 400));
        if (blinks == 0 && image >= frame_count() - 1 && !timers[blink].running()) turning = 0;
    } else if (turning < 0) {
        // The platform goes before the pictures run back, so nothing can be stood on while the
        // grate shuts.
        my_platform.destroy();
        image = std::max(0.0, image - 1);
        if (image <= 0) turning = 0;
    }
    if (!closed() && rt::irandom(12) == 0)
        fx::burst(se, fx::rectangle(x + 7, y + 12, x + 9, y + 12), pt::water_d_blue_flow, 1);
}

void street_temp_platform2::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The stink vents

street_toxic_grate_v::street_toxic_grate_v()
    : stink_sprite{spr_poop_stink1, spr_poop_stink2, spr_poop_stink3, spr_poop_stink4}
{
    sprite = spr_street_toxic_grate_v;
}
street_toxic_grate_h::street_toxic_grate_h() { sprite = spr_street_toxic_grate_h; }

// Each touch of a monster activator sets `active` and winds the `awake` timer back to 2, so the
// vent falls asleep two steps after the last touch.
void street_toxic_grate_v::setup(rt::ClassSetup& c) { c.collides<&street_toxic_grate_v::touch_activator>(); }

void street_toxic_grate_v::on_create()
{
    image = 0, image_speed = 0;
    timers[start_clock] = 1;
}

void street_toxic_grate_h::on_create()
{
    street_toxic_grate_v::on_create();
    // Turns the line sideways: eight points from x + 18 to x + 74, all at y + 8. It must follow
    // the base call only in that the start clock is armed there.
    stink_x = 18, stink_y = 8, stink_x_shift = 8, stink_y_shift = 0;
}

void street_toxic_grate_v::on_timer(int n)
{
    if (n == awake) active = false;
    // The start clock re-arms itself every step and takes one off `timer_start` only outside a
    // monster pause. Once `on` is set it is not armed again.
    if (n != start_clock) return;
    if (!g::monster_pause) timer_start -= 1;
    if (timer_start <= 0)
        on = true;
    else
        timers[start_clock] = 1;
}

void street_toxic_grate_v::on_step()
{
    if (!on || g::monster_pause) return;
    // The cycle counts on even while no activator is near, so vents keep their offsets from one
    // another; only the pictures and the puff need `active`. With 6 pictures the cycle is 180 + 4
    // * 6 = 204 steps: picture 1 shows from frame 184, picture 5 from frame 200, and the puff
    // comes at 204.
    frame += 1;
    if (frame < timer_delay) {
        image = 0;
        return;
    }
    const int end = timer_delay + frame_speed * frame_count();
    if (active) image = std::min(frame_count() - 1, (frame - timer_delay) / frame_speed);
    if (frame < end) return;
    image = 0;
    frame = 0;
    if (active) puff();
}

void street_toxic_grate_v::puff()
{
    const rt::Layer effects = rt::layer_or_create("Monster_Effects", 80);
    for (int i = 0; i < stink_range; ++i) {
        // The scale factors mirror the line along with a flipped vent.
        const double px = x + (stink_x + i * stink_x_shift) * xscale, py = y + (stink_y + i * stink_y_shift) * yscale;
        // A wall ends the line, so stink does not appear behind it.
        if (combat::wall_at(px, py)) break;
        rt::create<poop_stink>(px, py, effects, [&](poop_stink& s) {
            // Puffs start 4 steps apart, from 4 to 32, so the line seems to spread outward. The
            // pictures run 0, 0, 1, 1, 2, 2, 3, 3.
            s.delay = 4 * (i + 1);
            s.sprite = stink_sprite[static_cast<std::size_t>(std::min(3, i / 2))];
        });
    }
    const rt::View& v = rt::view();
    if (x > v.x - 16 && x < v.x + v.width + 16 && y > v.y - 16 && y < v.y + v.height + 16)
        rt::play_sound_at(snd_sewer_grate_blow, x, y, {80, 400, 1}, {.priority = 20});
}

// ---- The balloon

street_balloon::street_balloon() { sprite = spr_street_balloon; }

void street_balloon::on_create()
{
    breakable::on_create();
    // Set after the base's creation so that these values stand: one point of health, popped by any
    // hit that does damage.
    hp = hp_max = 1;
    small = true;
    se = rt::particle_emitter_create(g::se_system1);
    timers[drift_x] = x_speed;
    timers[bob] = y_speed1;
    timers[rise] = y_speed2;
}

// The three speeds are steps per pixel, so a larger value is slower: one pixel right every 25
// steps, one up every 80. The bob flips the sign of `y_shift` each time and so returns to where it
// was.
void street_balloon::on_timer(int n)
{
    switch (n) {
    case drift_x:
        if (x < balloon_drift_end)
            x += 1;
        else
            x = rt::world().room_width() + 1000; // gone over the rooftops
        timers[drift_x] = x_speed;
        break;
    case bob:
        y += y_shift;
        y_shift = -y_shift;
        timers[bob] = y_speed1;
        break;
    case rise:
        if (y > balloon_ceiling) y -= 1;
        timers[rise] = y_speed2;
        break;
    default: breakable::on_timer(n); break;
    }
}

void street_balloon::on_destroy()
{
    // Raised only at the end, before the balloon is handed to the scoring; in life it stays 1.
    hp_max = 17;
    fx::burst(se, fx::rectangle(x, y - 8, x, y - 8), pt::blood4, 20);
    combat::enemy_score_up(*this);
    core::steam_achievement_check(balloon_achievement);
    // Comes last because it destroys the emitter that the burst above uses.
    on_clean_up();
}

void street_balloon::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The iron ledge and its valve

void street_temp_platform1_trigger::on_destroy() { rt::create<street_temp_platform1>(x, y, layer()); }

void street_temp_platform1::on_create()
{
    skull_temp_platform::on_create();
    // Follows the base's creation so that this class stands as the ledge's valve, whatever the
    // base put there.
    my_trigger = rt::Class::of<street_temp_platform1_trigger>();
}

// ---- The specimen jar

street_monster_glass::street_monster_glass()
{
    sprite = spr_street_monster_glass;
    bubbles = false;
    shattered = spr_street_broken_glass;
}

// ---- The red candle

void candle_red::on_step()
{
    if (!active) {
        image = 0;
        image_speed = 0;
    } else if (image_speed == 0) {
        image_speed = 1;
    }
}

void candle_red::on_animation_end()
{
    // Caught, it gutters on its last two pictures for as long as it burns.
    if (active) image = frame_count() - 2;
}

// ---- The lamp ritual's charges

void streetsc_event_lamp::on_timer(int n)
{
    // The tally stops at zero, so a late timer cannot make it negative.
    if (n == spend && charges > 0) charges -= 1;
}
