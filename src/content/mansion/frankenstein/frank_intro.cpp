/*
 * Stages the boss's awakening and leads into the next room. Touching the trigger creates the scene
 * and stops the music; once the run is no longer held, the trigger has the scene hold the hero and
 * finishes. The scene then runs on two clocks: waves time the lightning, glow and darkness from
 * its creation, while frame starts counting only at the begin wave and picks the pictures. The
 * last background picture ends the scene.
 */
#include "content/mansion/frankenstein/frank_intro.hpp"
#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "content/mansion/frankenstein/frankenstein.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/sparkle_burst.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "world/passage.hpp"
#include "world/trigger_box.hpp"

#include <cmath>

MK_CLASS(frank_event_intro, level_event)
MK_CLASS(frank_intro, scene)

namespace {
constexpr int strike_first = 125, start_at = 300, glow_off_frame = 400;

void sparks_at(double x, double y, int crackle_in)
{
    if (auto* b = rt::create<sparkle_burst>(x, y)) {
        b->particle_type = pt::electric_sparkle_long;
        b->particles = rt::irandom_range(8, 12);
        b->timers[sparkle_burst::crackle] = crackle_in;
        b->timers[sparkle_burst::burst_end] = crackle_in + 5;
    }
}
} // namespace

// ---- The trigger

frank_event_intro::frank_event_intro()
{
    sprite = world::spr_trigger_box;
    opening = {.first_wave = hold_timer, .first_delay = 5};
}

void frank_event_intro::on_trigger(player& hero)
{
    const rt::Box b = box();
    rt::create<frank_intro>(b.right, b.top, monster_layer);
    core::music_stop(60, 5);
    // Turns the hero to face right, whichever way the trigger was entered.
    hero.xscale = std::abs(hero.xscale);
    // The heroes' lingering spells would hang over the scene.
    for (const char* name : {"sorc_ult_cloud", "war_ghost"})
        if (rt::Class c = rt::Class::find(name))
            for (rt::Instance* i : c.list()) i->visible = false;
}

void frank_event_intro::on_wave(int n)
{
    // The hold is handed over only when the earlier one has ended; until then this wave goes no
    // further.
    if (n != hold_timer || !wait_until(!core::run_held(), 1)) return;
    if (frank_intro* awakening = rt::first<frank_intro>()) awakening->hold_hero();
    finish();
}

// ---- The scene

void frank_intro::on_create()
{
    sprite = spr_frank_intro_bg;
    image_speed = 0;
    dark_layer = rt::find_layer("Dark_Room_Tiles_1");
    if (dark_layer) rt::set_layer_visible(dark_layer, false);
    then(armour_glow, armor_cycle[0]);
    then(strike, strike_first);
    then(begin, start_at);
    then(darkness, dark_cycle[0]);
}

// Picture 25 is held through frame 600. After that the count runs 120 steps behind, so frame 640
// shows picture 26 where plain division would give 32.
int frank_intro::background_picture() const
{
    if (frame > 500 && frame <= 600) return 25;
    if (frame > 600) return (frame - 120) / frame_speed;
    return frame / frame_speed;
}

void frank_intro::on_wave(int n)
{
    switch (Wave(n)) {
    case armour_glow:
        if (!glow_over) show_armor = !show_armor;
        // on_create used entry 0, so the index is raised before it is read. The glow switches at
        // steps 120, 135, 185, 200, 220, 250 and 280; seven switches from off leave it on.
        if (++armor_cycle_n < 7) then(armour_glow, armor_cycle[armor_cycle_n]);
        break;
    case strike: lightning_strike(); break;
    case begin: active = true; break;
    case darkness: {
        darken = !darken;
        if (dark_layer) rt::set_layer_visible(dark_layer, darken);
        ++dark_cycle_n;
        // Ten switches from light, the first at step 330 and the last at 690, leave the room lit
        // again.
        if (dark_cycle_n < 10) then(darkness, dark_cycle[dark_cycle_n]);
        if (!darken) {
            const rt::Box b = box();
            sparks_at(rt::random_range(b.left, b.right), b.top - rt::random(120), 2);
            then(late_bursts, 4);
        }
        break;
    }
    case late_bursts: {
        const rt::Box b = box();
        // The bursts grow as the scene goes on: the five returns of the light give 0, 1, 2, 2 and
        // 3 of them.
        for (int i = 0; i < dark_cycle_n / 3; ++i)
            sparks_at(rt::random_range(b.left - 64, b.right + 64), b.top - rt::random(100), rt::irandom_range(1, 31));
        break;
    }
    }
}

void frank_intro::lightning_strike()
{
    // The next strike is set before the early return, or a strike that falls while the armour is
    // dark would end the chain. The wait shrinks from 72 steps to 37 after all seven glow changes.
    then(strike, lightning_cycle - 5 * armor_cycle_n);
    if (!show_armor || background_picture() >= rt::Instance::frame_count() - 1) return;
    const double s = rt::choose({-1.0, 1.0});
    const double tx = x + s * rt::random_range(40, 64), ty = y - rt::random_range(40, 80);
    // The colour is drawn before the start, as it always was.
    const rt::Colour colour = rt::palette_colours[rt::one_in(2) ? rt::ega::light_cyan : rt::ega::light_magenta];
    create_lightning({.from = {x + s * rt::random(12), y},
                      .to = {tx, ty},
                      .cycles = 5,
                      .duration = 4,
                      .colour = colour,
                      .segment = 16,
                      .depth = depth() - 1});
    armor_shader = rt::irandom(1);
    if (rt::is_playing(snd_zap_attack_3)) rt::stop(snd_zap_attack_3);
    rt::play_sound_at(snd_zap_attack_3, x, y, {120, 450, 1}, {.priority = 30});
    // Sometimes the next strike comes halfway through the sound: at 60 steps a second, a
    // two-second sound gives 60 steps. The minimum of 1 guards against a very short one.
    if (rt::irandom(7) < 3) then(strike, std::max(1, static_cast<int>(rt::length(snd_zap_attack_3) * 60 / 2)));
    // Needs at least two glow changes, since the draw can't exceed armor_cycle_n.
    if (rt::irandom(armor_cycle_n) > 1) sparks_at(tx, ty, rt::irandom_range(4, 10));
}

void frank_intro::on_step()
{
    scene::on_step();
    if (!active) return;
    frame += 1;
    // Met on one step only; glow_over then keeps a later glow wave from lighting the armour again.
    if (frame == glow_off_frame) {
        for (const auto& [dx, dy] : {std::pair{-28, -18}, {28, -18}, {-20, 24}, {20, 24}}) sparks_at(x + dx, y + dy, 2);
        show_armor = false;
        glow_over = true;
    }
    if (background_picture() >= rt::Instance::frame_count() - 1) end_scene();
}

void frank_intro::end_scene()
{
    // The transition is switched off before the room change that would use it. The emitters are
    // cleared here because their particle systems are global and not the scene's own.
    if (game_controller* c = core::level_controller()) c->no_transition = true;
    hold.end();
    for (rt::PartSystem s : {g::blood_system1, g::se_system1, g::se_system2}) rt::particle_emitters_destroy_all(s);
    if (rt::Room next = world::next_room(rt::world().room())) rt::world().goto_room(next);
    // Without this the last picture would call end_scene again on the next step, most plainly when
    // there is no next room.
    active = false;
}

void frank_intro::on_draw()
{
    // The room goes dark behind the scene; a room without its own dark layer is darkened here.
    if (darken && !dark_layer) {
        static const rt::InkMap dusk = rt::blend_map(rt::make_colour(70, 70, 110));
        rt::recolour(dusk);
    }
    rt::draw_sprite(spr_frank_intro_bg, background_picture(), x, y);
    const int body_frames = std::max(1, frames_of(spr_frank_intro_body));
    // The body follows the plain frame count, without the background's pause, and stays on its
    // last picture.
    const int body = std::min(frame / frame_speed, body_frames - 1);
    if (show_armor)
        mansion::draw_armour_outline(spr_frank_intro_body, body, x, y, -1,
                                     armor_shader ? mansion::Tint::b : mansion::Tint::a);
    rt::draw_sprite(spr_frank_intro_body, body, x, y, {.xscale = -1});
    if (frame < frames_of(spr_frank_intro_fg) * frame_speed)
        rt::draw_sprite(spr_frank_intro_fg, frame / frame_speed, x, y);
}
