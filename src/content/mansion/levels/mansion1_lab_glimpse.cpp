/*
 * Plays a scene in which the event and the cultist take turns. The waves run startle,
 * watch_flight, pan, vanish, done, whatever their numbers in the enum. The event only sets the
 * cultist's phase to looking_up; his own animation carries him on to running, and the event waits
 * for that before it moves the camera. The pan itself is made in on_step, which books vanish on
 * arrival, and done gives the view back to the level camera and frees the hero.
 */
#include "content/mansion/levels/mansion1_lab_glimpse.hpp"

#include "combat/combat_particles.hpp"
#include "combat/hero_poses.hpp"
#include "content/mansion/mansion_story.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "runtime/world.hpp"
#include "world/level_camera.hpp"
#include "world/level_events.hpp"

MK_CLASS(mansion1_lab_glimpse, level_event)
MK_CLASS(mansion1_lab, rt::Instance)
MK_CLASS(mansion1_worship_event, rt::Instance)

namespace {
const rt::Sprite spr_mansion1_lab_work{"spr_mansion1_lab_work"};
const rt::Sprite spr_mansion1_lab_scared{"spr_mansion1_lab_scared"};
const rt::Sprite spr_mansion1_lab_run{"spr_mansion1_lab_run"};
const rt::Sprite spr_mansion1_worshipper{"spr_mansion1_worshipper"};
const rt::Sound snd_mansion1_lab_bark{"snd_mansion1_lab_bark"};
const rt::Sound snd_mansion1_lab_shriek{"snd_mansion1_lab_shriek"};
} // namespace

// ---- The scene

void mansion1_lab_glimpse::on_create()
{
    level_event::on_create();
    view_border = 880;
    // Once the story is told, or on a restart at the garden's checkpoint, which lies past the glimpse: no death
    // shows it twice.
    if (mansion::story_told() || core::restarting_at_checkpoint()) {
        // Only the cultist goes at once; the worshippers stay until on_trigger removes them.
        if (auto* lab = rt::first<mansion1_lab>()) lab->destroy();
        skip_event = true;
    }
}

void mansion1_lab_glimpse::on_trigger(player&)
{
    if (skip_event) {
        rt::each<mansion1_worship_event>([](mansion1_worship_event& w) { w.destroy(); });
        finish();
        return;
    }
    if (!core::run_held()) hold_hero();
    target_camera = rt::first<level_camera>();
    then(startle, 120);
}

void mansion1_lab_glimpse::on_step()
{
    level_event::on_step();
    if (!camera_move) return;
    rt::View& v = rt::view();
    // At 2 px a step, a view at x 640 needs 120 steps to reach 880. The test is >=, so an odd
    // start such as 641 still stops, at 881.
    v.x += 2;
    if (v.x >= view_border) {
        camera_move = false;
        then(vanish, 1);
    }
}

void mansion1_lab_glimpse::on_wave(int n)
{
    switch (Wave(n)) {
    case startle:
        if (auto* lab = rt::first<mansion1_lab>()) lab->phase = mansion1_lab::looking_up;
        then(watch_flight, 10);
        break;
    case watch_flight: {
        const auto* lab = rt::first<mansion1_lab>();
        // A missing cultist counts as fled, so the scene goes on even if he has already run out of
        // view and destroyed himself.
        if (!wait_until(!lab || lab->phase == mansion1_lab::running, 2)) return;
        if (!lab_run) {
            lab_run = true;
            then(pan, 30);
        }
        break;
    }
    case pan:
        // The level camera must stop following first, or it and on_step would both move the view.
        if (level_camera* cam = target_camera.get()) cam->follow_player = false;
        camera_move = true;
        break;
    case vanish: {
        const double edge = rt::view().x + rt::view().width;
        mansion1_worship_event* first = nullptr;
        rt::each<mansion1_worship_event>([&](mansion1_worship_event& w) {
            if (!first && w.x < edge) first = &w;
        });
        // None left in sight counts as none left, so that a worshipper placed beyond the view cannot hold the
        // hero in the scene for good.
        if (!first) return then(done, 60);
        first->destroy();
        // One worshipper goes per pass, 30 to 60 steps apart; the pass that finds none books the
        // end.
        again(30 + int(rnd(30)));
        break;
    }
    case done:
        if (level_camera* cam = target_camera.get()) {
            cam->follow_player = true;
            // The previous position is set to where the pan left the view, so that the camera
            // carries on from there.
            cam->prev_x_view = rt::view().x;
            cam->prev_y_view = rt::view().y;
        }
        release_hero();
        finish();
        break;
    }
}

// ---- The cultist at work

mansion1_lab::mansion1_lab() { sprite = spr_mansion1_lab_work; }

void mansion1_lab::on_create()
{
    phase = working;
    frame = 0;
    frame_speed = 6;
    x_speed = 1.25;
    blood_number = 25;
    image_speed = 0;
    blood = rt::particle_emitter_create(g::blood_system1);
    // The spray leaves the body on the table in front of him.
    const double f = xscale < 0 ? -1 : 1;
    // At x 500 the area runs from 510 to 516 when he faces right, and from 490 to 484 when xscale
    // is negative.
    fx::aim(blood, fx::rectangle(x + 10 * f, y - 10, x + 16 * f, y - 4));
}

void mansion1_lab::on_step()
{
    if (++frame >= frame_speed) {
        frame = 0;
        image += 1;
        // At 10 steps a picture, the shriek comes 70 steps after the fright begins.
        if (phase == scared && int(image) == 7) rt::play_sound_at(snd_mansion1_lab_shriek, x, y, {120, 400, 1});
        if (image >= frame_count()) end_of_animation();
        // The fright waits for picture 1 of the work loop. If looking_up is set at picture 3, he
        // finishes the loop, sprays once more and changes just after the next one starts. The
        // later phases never spray, so the emitter can go here.
        if (phase == looking_up && int(image) == 1) {
            phase = scared;
            sprite = spr_mansion1_lab_scared;
            image = 0;
            frame_speed = 10;
            rt::particle_emitter_destroy(blood);
        }
    }
    if (phase == running) {
        x += x_speed;
        if (x >= rt::view().right() + 16) destroy();
    }
}

void mansion1_lab::end_of_animation()
{
    image = 0;
    if (phase == working || phase == looking_up) spray();
    if (phase == scared) {
        phase = running;
        frame_speed = 3;
        sprite = spr_mansion1_lab_run;
    }
}

void mansion1_lab::spray()
{
    const combat::combat_types& t = combat::types();
    // The blood types come from combat::types() and are not his own, so their direction is set
    // before each burst.
    t.blood1->set_direction(60, 100);
    t.blood2->set_direction(60, 100);
    rt::particle_emitter_burst(blood, t.blood1, blood_number);
    rt::particle_emitter_burst(blood, t.blood2, blood_number / 2);
    if (on_screen_check_other(*this, 0, 0)) rt::play_sound_at(snd_mansion1_lab_bark, x, y, {120, 400, 1});
}

// This covers a cultist destroyed while still at work, as when the story has already been told.
void mansion1_lab::on_clean_up() { rt::particle_emitter_destroy(blood); }

mansion1_worship_event::mansion1_worship_event() { sprite = spr_mansion1_worshipper; }
