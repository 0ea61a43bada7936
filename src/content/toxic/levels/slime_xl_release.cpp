// The vat hall's monitor (once toxics_event1): it counts the levers, runs the release of Meiosis and, after the
// fight, opens the room again. And the lid it has struck.
#include "combat/boss_bar.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "content/toxic/levels/slime_xl_room.hpp"
#include "content/toxic/slime_xl/slime_xl_fight.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenshake.hpp"
#include "monsters/beast/ram.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/random.hpp"
#include "world/level_camera.hpp"
#include "world/moving_pieces.hpp"
#include "world/player_elevator.hpp"

#include <cmath>

MK_CLASS(toxics_event1, toxic_monitor)
MK_CLASS(toxics_lid, rt::Instance)

namespace {
const rt::Music msc_transition_open2{"msc_transition_open2"};
constexpr world::Bounds arena{.top = 496, .bot = 712, .l = 944, .r = 1328};
constexpr int walk_from = 15, light_at = 240, bump_every = 180, monitor_stop = 60, after_banner = 480;
constexpr double gate_drop = 48;

// Looked up by name, and the result may be empty, so callers test it before listing the gates.
rt::Class wall_class() { return rt::Class::find("toxic_wall_movable1"); }

void glide_view()
{
    // Starts the camera at half its top horizontal speed, so that it slides to newly set view
    // bounds.
    if (level_camera* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max / 2;
}
} // namespace

void toxics_event1::on_create()
{
    const rt::Box b = box();
    // The middle the hero is cleared from. `x_player` serves twice: as the half-width of that
    // strip and as the margin he keeps from the arena's sides.
    x_mid = (b.left + b.right) / 2.0;
    x_player = 80;
    image_speed = 0;
    image = 0;
}

void toxics_event1::on_user(int n)
{
    if (n == count_first_levers_op) count_first_levers();
    if (n == count_second_levers_op) count_second_levers();
}

void toxics_event1::count_first_levers()
{
    if (++levers_activated1 >= 4) rt::each<toxics_lever_inactive>([](toxics_lever_inactive& l) { l.destroy(); });
}

void toxics_event1::count_second_levers()
{
    // `released` lets this through once. A second release would save the arena's own bounds over
    // the room's, and `open_room` could not restore them.
    if (++levers_activated2 >= 2 && !released) release();
}

void toxics_event1::release()
{
    released = true;
    // Taken before the timers start, because `walk_clear` steers the hero itself and the hold
    // stays until `burst` hands it on.
    hold.take(Hold::timer_only, *this);
    // Counted from here, the light comes on at step 240, the lid is struck at 420, 600 and 780,
    // and it bursts one step after the third blow.
    timers[start_light] = light_at;
    timers[walk_clear] = walk_from;
    temp_view_top = g::view_top;
    temp_view_bot = g::view_bot;
    temp_view_l = g::view_l;
    temp_view_r = g::view_r;
    g::view_l = arena.l;
    g::view_r = arena.r;
    g::view_top = arena.top;
    g::view_bot = arena.bot;
    glide_view();
}

void toxics_event1::bump_lid()
{
    if (toxics_lid* lid = rt::first<toxics_lid>()) lid->bump();
    // Uses the count before it is raised, so the three blows shake with 3 and 4, then 4 and 5,
    // then 5 and 6.
    create_screenshake_v(3 + bumps, 4 + bumps);
    bumps += 1;
    rt::play_sound(snd_medium_impact_1, {.priority = 10});
    if (bumps == 1) {
        core::music_stop(30, 3);
        timers[monitor_off] = monitor_stop;
    } else if (bumps == 2) {
        // The gates come down on both sides of the arena.
        if (const rt::Class c = wall_class())
            for (rt::Instance* w : c.list()) wall_moving_set(w, w->x, w->y + gate_drop, 0, 1);
        show(spr_toxic_monitor1, 0.5);
    }
    if (bumps >= 3) {
        timers[burst] = 1;
        rt::play_sound(snd_big_impact1, {.priority = 30});
    } else {
        timers[lid_bump] = bump_every;
        rt::play_sound(snd_medium_impact_1, {.priority = 30});
    }
}

void toxics_event1::open_room()
{
    // Lifts the gates by the same distance they were dropped, at half the speed. The target is
    // relative to where each gate stands now, so this must run once, after the drop has finished.
    if (const rt::Class c = wall_class())
        for (rt::Instance* w : c.list()) wall_moving_set(w, w->x, w->y - gate_drop, 0, 0.5);
    g::view_top = temp_view_top;
    g::view_bot = temp_view_bot;
    g::view_l = temp_view_l;
    g::view_r = temp_view_r;
    glide_view();
    core::music_play(60, 2, msc_transition_open2);
    show(spr_toxic_monitor2, 0.5);
    rt::each<player_elevator>([](player_elevator& e) {
        e.active = true;
        e.image = 0;
    });
}

void toxics_event1::on_timer(int n)
{
    player* hero = the_hero();
    switch (n) {
    case walk_clear: {
        if (!hero) break;
        // Walks the hero out of the middle but not against the sides, at three quarters of his
        // speed limit, checking again each step. With `x_mid` at 1136 he may stop between 1024 and
        // 1056 or between 1216 and 1248.
        const double speed = 0.75 * hero->move_speed_limit;
        if (std::abs(hero->x - x_mid) < x_player) {
            hero->h_move = hero->x > x_mid ? speed : -speed;
            timers[walk_clear] = 1;
        } else if (hero->x > g::view_r - x_player || hero->x < g::view_l + x_player) {
            hero->h_move = hero->x > x_mid ? -speed : speed;
            timers[walk_clear] = 1;
        } else {
            // He has reached a clear spot, so the walk ends here and the turn takes over.
            timers[turn_hero] = 2;
        }
        break;
    }
    case turn_hero: {
        // He ends facing the middle; a hero already facing it is left alone.
        if (!hero) break;
        // After a turn the check runs once more on the next step, and the chain ends when he is
        // found facing the right way. Only the sign of `xscale` changes; its size is kept.
        const double want = hero->x > x_mid ? -1 : 1;
        if ((hero->xscale < 0 ? -1 : 1) != want) {
            hero->xscale = want * std::abs(hero->xscale);
            timers[turn_hero] = 1;
        }
        break;
    }
    case start_light:
        image_speed = 0.5;
        timers[lid_bump] = bump_every;
        break;
    case monitor_off:
        image_speed = 0;
        image = 0;
        break;
    case lid_bump: bump_lid(); break;
    case burst:
        if (toxics_lid* lid = rt::first<toxics_lid>()) lid->burst_open();
        // The hold is passed to the fight's control before this one ends, so the hero is not let
        // go in between. If no control could be made, `end()` still runs.
        if (auto* control = rt::create<slime_xl_control>(x, y, layer())) hold.pass_to(control->hold, *control);
        hold.end();
        timers[watch_banner] = 1;
        break;
    case watch_banner:
        // The room opens only once the fight is over and its banner has shown, however fast the kill.
        if (!rt::exists<boss_text>()) {
            timers[watch_banner] = 1;
            break;
        }
        timers[reopen] = after_banner;
        image_speed = 0;
        image = 0;
        break;
    case reopen: open_room(); break;
    default: break;
    }
}

// ---- The lid

void toxics_lid::on_create()
{
    image_speed = 0;
    // Two emitters on two particle systems over the same ellipse: the first throws the debris of
    // the blows, the second the acid once the lid is gone.
    acid_se1 = rt::particle_emitter_create(g::bg_system1);
    acid_se2 = rt::particle_emitter_create(g::se_system1);
    for (rt::PartEmitter e : {acid_se1, acid_se2}) fx::aim(e, fx::ellipse(box()));
    particles = 40;
    particle_slowdown = 1;
}

void toxics_lid::on_clean_up()
{
    rt::particle_emitter_destroy(acid_se1);
    rt::particle_emitter_destroy(acid_se2);
}

void toxics_lid::on_user(int n)
{
    if (n == bump_op) bump();
    if (n == burst_open_op) burst_open();
}

void toxics_lid::bump()
{
    pt::bonehand_damage->set_direction(0, 359);
    rt::particle_emitter_burst(acid_se1, pt::bonehand_damage, particles);
    rt::particle_emitter_burst(acid_se1, pt::plastic_piece, particles / 10);
    // Doubles with each blow: 40, 80, then 160 pieces, with a tenth as many plastic ones, 4, 8 and
    // 16.
    particles *= 2;
    image = std::min<double>(image + 1, frame_count() - 1); // the lid buckles a little more each time
}

void toxics_lid::burst_open()
{
    // Only hidden for now: the lid must live another 90 steps, because its timer and emitter drive
    // the dripping.
    visible = false;
    rt::particle_emitter_burst(acid_se2, pt::acid_drop_part, 10);
    timers[drip] = 2;
    timers[gone] = 90;
}

void toxics_lid::on_timer(int n)
{
    if (n == drip) {
        rt::particle_emitter_burst(acid_se2, pt::acid_drop_part, 1);
        // The gap grows with each drop: 1 step plus up to 2, then 2 plus up to 4, then 3 plus up
        // to 6, so the dripping thins out until `gone` ends it.
        timers[drip] = particle_slowdown + rt::irandom(2 * particle_slowdown);
        particle_slowdown += 1;
    }
    if (n == gone) destroy();
}
