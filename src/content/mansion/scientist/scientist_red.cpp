// The red cluster of the last cast: it sinks onto the throne, counts down with an alarm and a blink, and bursts.
// The burst wrecks the laboratory, destroys throne and scientist, and after its after-bursts the screen fades to
// the victory room.
#include "content/mansion/scientist/scientist.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "content/mansion/scientist/scientist_sit.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "core/transition_fade.hpp"
#include "effects/burst.hpp"
#include "effects/circle_wave.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/screenflash.hpp"
#include "effects/screenshake.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/lightning_field.hpp"

#include <cmath>

// One instance carries the whole ending. on_step lowers it onto the throne and runs the countdown,
// explode() destroys throne and scientist, and from then on timers alone lead through the
// after-bursts and the fade to the next room. It must therefore outlive its own explosion: it only
// turns invisible, and the exploded flag stops its steps.
MK_CLASS(scientist_cluster_red, rt::Instance)

namespace {
constexpr rt::Colour dark_red = rt::palette_colours[rt::ega::red];
constexpr int red_set = 1;
constexpr int fade_speed = 20;
} // namespace

scientist_cluster_red::scientist_cluster_red()
{
    sprite = spr_scientist_cluster_red;
    image_speed = 0;
}

void scientist_cluster_red::on_create()
{
    // The negative start speed makes it rise about 12 px over the first 50 steps before it begins
    // to sink; it reaches 0.3 px a step some 30 steps later.
    v_speed = -0.5, v_step = 0.01, v_limit = 0.3;
    float_y = y;
    countdown = 0, bursts = 0;
    white = exploded = false;
    mansion::burst(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8), pt::cluster_red_burst, 60);
}

void scientist_cluster_red::on_step()
{
    if (g::monster_pause || exploded) return;
    image += 0.25;
    scientist_sit* throne = rt::first<scientist_sit>();
    const bool over = throne && overlaps(*throne);
    // Over the throne the limit drops to 0.1, and the two lines below bring the speed there from
    // either side by 0.01 a step: from 0.3 this takes about 20 steps.
    const double limit = over ? 0.1 : v_limit;
    if (v_speed < limit) v_speed += v_step;
    if (over && v_speed > 0.1) v_speed -= v_step;
    // The countdown runs only with a throne present and the cluster level with it or lower; until
    // then it keeps sinking at full speed.
    if (!throne || y < throne->y) {
        float_y += v_speed;
    } else {
        float_y += v_speed / 2;
        countdown += 1;
        // The equality starts the alarm once, halfway through the 120 steps; explode() cuts it
        // off.
        if (countdown == blink_from && !rt::is_playing(snd_explosion_alarm))
            rt::play_sound(snd_explosion_alarm, {.priority = 20});
        if (countdown >= blink_from && countdown % 5 == 0) {
            // White on odd multiples of five, normal on even ones: 60 normal, 65 white, 70 normal,
            // so the blink has a period of ten steps.
            white = countdown % 10 != 0;
            mansion::burst(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8), pt::cluster_red_burst, 16);
        }
    }
    y = rt::round(float_y);
    mansion::trail(se, x, y, 10, pt::cluster_death_trail, 2);
    // Checked after the move, so the explosion is centred on the final height.
    if (countdown >= countdown_max) explode();
}

void scientist_cluster_red::explode()
{
    // Without this flag the countdown, still at its maximum, would set off the explosion again on
    // every step.
    exploded = true;
    if (rt::is_playing(snd_explosion_alarm)) rt::stop(snd_explosion_alarm);
    rt::play_sound(snd_big_impact2, {.priority = 20});
    create_screenshake_v(4, 4);
    create_screenflash(5, 60);
    create_screenflash_color(10, dark_red, 200);
    create_circle_wave(x, y, red_set, 20, 3, 120);
    mansion::burst(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::cluster_death_explosion, 30);
    mansion::burst(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::cluster_death_burst, 200);
    // The tanks and windows of both sides go.
    pt::glass_explosion1->set_direction(150, 240);
    // The directions belong to the shared particle types, not to this emitter, so they must be set
    // before each side's bursts: the left side flies out leftward, then the types are turned for
    // the right.
    pt::glass_explosion2->set_direction(150, 240);
    mansion::burst(se, fx::rectangle(x - 150, y - 80, x - 100, y + 32), pt::glass_explosion1, 8);
    mansion::burst(se, fx::rectangle(x - 150, y - 80, x - 100, y + 32), pt::glass_explosion2, 20);
    pt::glass_explosion1->set_direction(300, 390);
    // 390 stands for 30 degrees past a full turn, which keeps the range rising across 0 as it
    // covers the rightward directions.
    pt::glass_explosion2->set_direction(300, 390);
    mansion::burst(se, fx::rectangle(x + 100, y - 80, x + 150, y + 32), pt::glass_explosion1, 8);
    mansion::burst(se, fx::rectangle(x + 100, y - 80, x + 150, y + 32), pt::glass_explosion2, 20);
    rt::each<lightning_field>([](lightning_field& f) { f.timers[lightning_field::shut_down] = 1; });
    if (rt::Layer wreck = rt::find_layer("BG_Tiles_Destroyed")) rt::set_layer_visible(wreck, true);
    rt::each<scientist_sit>([](scientist_sit& t) { t.destroy(); });
    rt::each<scientist>([](scientist& s) { s.destroy(); });
    // Hidden rather than destroyed, because the timers below still have to run on this instance.
    visible = false;
    timers[after_burst] = 10;
}

void scientist_cluster_red::on_timer(int n)
{
    switch (n) {
    case after_burst:
        // Makes sure there is a live emitter before the burst is sent through it.
        if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
        fx::burst(se, fx::ellipse(x - 80, y - 80, x + 80, y + 80), pt::cluster_death_explosion_trail, 1);
        bursts += 1;
        // The count is raised first, so bursts 1 to 11 arm another after a random wait of at least
        // 2 steps, and the twelfth releases the emitter and leaves 480 steps before the fade.
        if (bursts < after_bursts) {
            timers[after_burst] = 2 + rt::irandom(10);
        } else {
            rt::particle_emitter_destroy(se);
            timers[fade] = 480;
        }
        break;
    case fade:
        if (auto* f = rt::create_at_depth<transition_fade>(rt::view().x, rt::view().y, 0)) {
            // Set before on_user starts the fade-out, so that the fade begins with this speed.
            f->fade_speed = fade_speed;
            f->on_user(transition_fade::fade_out_op);
        }
        // Armed outside the if, so the room still changes when no fade could be created.
        timers[leave] = 80;
        break;
    case leave: rt::world().goto_room(rt::Room::find("room_victory")); break;
    default: break;
    }
}

void scientist_cluster_red::on_draw()
{
    if (!visible) return;
    rt::Look look;
    if (white) look.flat = rt::Paint(rt::ega::white);
    rt::draw_sprite(sprite, image, x, y, look);
}

void scientist_cluster_red::on_clean_up() { rt::particle_emitter_destroy(se); }
