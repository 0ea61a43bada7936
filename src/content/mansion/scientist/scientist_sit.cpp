/*
 * Drives the throne by timed waves that run side by side. A phase script only leaves a request in
 * `attacking`; the next idle tick turns it into a cast, the cast's own wave steps the frames and
 * releases two projectiles, and the last frame clears the request and arms the idle tick again.
 * Idle tick and cast thus hand sprite and image to each other instead of both changing them. Both
 * scripts count their steps in `sequence`, so one has to end and reset it before the other starts.
 * The red cluster's touch ends the cycle by setting `dying`.
 */
#include "content/mansion/scientist/scientist_sit.hpp"

#include "combat/boss_tether.hpp"
#include "content/mansion/levels/lab_doors.hpp"
#include "content/mansion/monsters/cultist_lab.hpp"
#include "content/mansion/scientist/scientist.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(scientist_sit, scene)

namespace {
constexpr rt::Falloff cast_falloff{160, 400, 1};
constexpr int release_frame = 8, held_frame = 10, held_steps = 24;
constexpr double cluster_rise = 0.5, green_rise = 0.25, red_rise = 0.4;

bool any_cultists() { return rt::exists<cultist_lab>() || rt::exists<cultist_lab_appear1>(); }

/// The oldest homing cluster, or null.
scientist_cluster_homing* oldest_homing() { return rt::first<scientist_cluster_homing>(); }
} // namespace

scientist_sit::scientist_sit()
{
    sprite = spr_scientist_sit_idle;
    image_speed = 0;
    runs_while_paused = false;
}

void scientist_sit::setup(rt::ClassSetup& c) { c.collides<&scientist_sit::touch_red>(); }

void scientist_sit::on_create()
{
    tie_to_boss(*this, rt::Class::find("scientist"), boss_tether::Holds::while_fed, rt::c_white,
                rt::make_colour(85, 255, 85)); // the throne heals him
    idle_speed = 60;
    attacking = none;
    attack_pattern = 0, attack_patterns = 6;
    attack_speed = 6;
    first_pattern = true;
    sequence = 0;
    pattern_step = rt::choose({-1, 1});
    green_side = 1;
    cluster_y = y - 5;
    seated = false;
    then(idle_tick, idle_speed);
    rt::layer_or_create("Monster_Effects", 80);
}

void scientist_sit::on_wave(int n)
{
    switch (Wave(n)) {
    case idle_tick: idle(); break;
    case phase2_script: phase2_step(); break;
    case phase3_script: phase3_step(); break;
    case final_cast:
        // The red cast holds back until the last homing cluster and fire are gone, testing again
        // every 10 steps.
        if (!wait_until(!rt::exists<scientist_cluster_homing>() && !rt::exists<scientist_fire>(), retry)) return;
        sprite = spr_scientist_sit_cast_w;
        image = 0;
        // A pending idle tick would step the same image and could start another cast over this
        // one.
        timers[idle_tick].cancel();
        then(red_orb_cast, attack_speed);
        break;
    case red_orb_cast:
    case cluster_cast:
    case green_orb_cast: cast_frame(n); break;
    }
}

void scientist_sit::idle()
{
    if (dying) return;
    scientist* s = mansion::the_scientist();
    if (s && s->hp < 0.5 * s->hp_max) sprite = spr_scientist_sit_idle_w;
    image += 1;
    if (image >= frame_count()) {
        image = 0;
        // A full idle loop on the throne heals him, up to a mark that falls with each phase.
        if (s && shown() && ((s->phase == 2 && s->hp < 0.48 * s->hp_max) || (s->phase == 3 && s->hp < 0.2 * s->hp_max)))
            s->hp += 1;
    }
    // Without a request the tick re-arms itself; with one it does not, and the cast's last frame
    // brings it back.
    if (attacking == none) {
        then(idle_tick, idle_speed);
        return;
    }
    sprite = spr_scientist_sit_cast;
    image = 0;
    if (attacking == clusters) {
        // The first cluster cast uses pattern 0, later ones walk round the six in the direction
        // drawn at creation: with a step of 1 they run 0, 1, 2 up to 5 and then 0 again.
        attack_pattern = first_pattern ? 0 : rt::wrap(attack_pattern + pattern_step, attack_patterns);
        first_pattern = false;
    }
    then(attacking == clusters ? cluster_cast : green_orb_cast, attack_speed);
}

// Plays one animation frame for whichever of the three casts is running; `timer` names the cast
// and is also the wave to re-arm. The image rises by one a call, so frames 8 and 10 each come up
// once and each release one projectile.
void scientist_sit::cast_frame(int timer)
{
    image += 1;
    if (image >= frame_count()) {
        sprite = timer == red_orb_cast ? spr_scientist_sit_idle_w : spr_scientist_sit_idle;
        image = 0;
        attacking = none;
        if (!dying) then(idle_tick, idle_speed);
        return;
    }
    then(timer, attack_speed);
    const int f = static_cast<int>(image);
    if (f != release_frame && f != held_frame) return;
    // This takes the place of the 6 steps just set, so the pose of the second release stays for
    // 24.
    if (f == held_frame) then(timer, held_steps);
    const double cx = x + (f == release_frame ? -20 : 20);
    const rt::Layer fx = rt::layer_or_create("Monster_Effects", 80);
    switch (timer) {
    case cluster_cast:
        if (auto* c = rt::create<scientist_cluster>(cx, cluster_y, fx)) {
            c->v_speed = -cluster_rise;
            // Each pattern owns two neighbouring numbers: pattern 3 gives 6 to the first cluster
            // and 7 to the second, and the six patterns cover 0 to 11.
            c->cluster_n = attack_pattern * 2 + (f == held_frame ? 1 : 0);
        }
        break;
    case green_orb_cast:
        if (auto* o = rt::create<scientist_orb_green>(cx, cluster_y, fx)) o->v_speed = -green_rise;
        break;
    default:
        if (auto* o = rt::create<scientist_orb_red>(cx, cluster_y, fx)) o->v_speed = -red_rise;
        break;
    }
    if (f == release_frame)
        rt::play_sound_at(timer == cluster_cast ? snd_scientist_orb_cast1 : snd_scientist_orb_cast2, x, y, cast_falloff,
                          {.priority = 30});
}

// Only a note for the idle tick, so the cast starts when that next runs, up to 60 steps later. A
// request made during a cast is wiped when the cast ends, which is why several script steps wait
// for `none` first.
void scientist_sit::request_cast(int what) { attacking = what; }

void scientist_sit::phase2_step()
{
    switch (sequence) {
    case 0: {
        const scientist_cluster_homing* h = oldest_homing();
        // The oldest homing cluster need not be gone: hp below 2 is enough to go on.
        if (!wait_until(!h || h->hp < 2, retry)) return;
        mansion::write_door_code(13);
        return advance(600);
    }
    case 1:
        if (!wait_until(!any_cultists(), retry)) return;
        request_cast(clusters);
        return advance(120);
    case 2: mansion::write_door_code(402); return advance(240);
    case 3:
    case 4:
        if (!wait_until(attacking == none, retry)) return;
        request_cast(clusters);
        return advance(80);
    default:
        if (!wait_until(!rt::exists<cultist_lab>() && !rt::exists<scientist_cluster_bomb>() &&
                            !rt::exists<scientist_cluster>(),
                        retry))
            return;
        return end_script();
    }
}

void scientist_sit::phase3_step()
{
    switch (sequence) {
    case 0: {
        const bool homing = rt::exists<scientist_cluster_homing>();
        bool doors_shut = true;
        if (auto* c = rt::first<scientist_door_control>()) {
            // Without a door control the doors count as shut. With one, its code must be 0 and
            // each door that still exists must be closed.
            doors_shut = c->door_code == 0;
            for (auto& d : c->door_list)
                if (scientist_lab_door* door = d.get(); door && !door->closed) doors_shut = false;
        }
        if (doors_shut && !homing && !rt::exists<cultist_lab>()) {
            request_cast(green_orbs);
            return advance(270);
        }
        // Until the doors are shut and the room is clear: clusters whenever no homing cluster lives.
        if (!wait_until(!homing, retry)) return;
        request_cast(clusters);
        // `sequence` stays at 0 here, so the same tests come round after 360 steps.
        return again(360);
    }
    case 1:
    case 2:
    case 4:
    case 5:
    case 8:
    case 10:
        if (!wait_until(attacking == none, retry)) return;
        request_cast(green_orbs);
        // The pause is worked out before `advance` raises `sequence`: steps 1 and 2 wait 150, 4
        // and 5 wait 300, 8 and 10 wait 330.
        return advance(sequence <= 2 ? 150 : sequence <= 5 ? 300 : 330);
    case 3: mansion::write_door_code(rt::choose({992040103LL, 993010402LL})); return advance(400);
    case 6:
        if (!wait_until(!rt::exists<cultist_lab>(), retry)) return;
        mansion::write_door_code(rt::choose({12034LL, 43021LL}), true);
        return advance(240);
    case 7:
    case 9:
        if (!wait_until(attacking == none, retry)) return;
        request_cast(clusters);
        return advance(200);
    default:
        if (!wait_until(!rt::exists<cultist_lab>() && !rt::exists<scientist_fire>() &&
                            !rt::exists<scientist_cluster_green>(),
                        retry))
            return;
        return end_script();
    }
}

// Empties the chair and puts the scientist where it stands, setting his float position too so that
// both agree. `sequence` returns to 0 because the next script starts from it.
void scientist_sit::end_script()
{
    hide();
    sequence = 0;
    if (scientist* s = mansion::the_scientist()) {
        s->x = s->float_x = x;
        s->y = s->float_y = y;
    }
}

void scientist_sit::touch_red(scientist_cluster_red& red)
{
    // y grows downward, so a cluster still above the throne's origin is ignored until it has sunk
    // to it.
    if (red.exploded || red.y < y) return;
    dying = true;
    timers[idle_tick].cancel();
    sprite = spr_scientist_sit_death;
    image = red.countdown >= 100 ? 1 : 0;
    // The last moments stop the run's clock.
    if (red.countdown >= 100 && !core::run_held()) hold_hero();
}

// `dying` keeps the death sprite on show even when `seated` is false.
void scientist_sit::on_draw() { rt::draw_sprite(seated || dying ? sprite : spr_scientist_sit_empty, image, x, y); }
