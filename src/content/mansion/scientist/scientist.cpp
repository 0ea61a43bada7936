/*
 * Carries out the boss's actions step by step and limits what damage can do to him. act() runs the
 * handler of the current state; it times itself by state_counter or by his position and calls
 * scientist_next_action() when it is done. Sitting down is the exception: it raises the phase,
 * parks him out of the arena and hands over to the throne's script, with standing up already set
 * as his next state. choose_look() picks the sprite from state and health, and since several
 * handlers end by its frame count, a sprite's length is also part of the timing.
 */
#include "content/mansion/scientist/scientist.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "content/mansion/scientist/scientist_sit.hpp"
#include "core/globals.hpp"
#include "effects/screenshake.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(scientist, monster)
MK_CLASS(scientist_afterimage, rt::Instance)

namespace {
constexpr int afterimage_every = 10;
constexpr int hover_loop = 120; // the hover's frames take this many steps, whatever their count
// The stomp: he rises over the hero until rise_end, drops until drop_end, and is back in the air four frames on.
constexpr int rise_end = 40, drop_end = 100, recovered = drop_end + 4 * scientist::frame_steps;
// The rise gains about 20 pixels over its 40 steps; the drop covers 7 pixels a step.
constexpr double rise_speed = 0.5, drop_speed = 7;
// The cast: the first step picks the clusters' pattern, the shots leave at cast_release, and the pose holds its
// frame for cast_hold steps more.
constexpr int cast_begun = 1, cast_release = 60, cast_hold = 24;
constexpr int stand_begun = 1; // the throne is left empty as he stands
} // namespace

scientist::scientist() { sprite = spr_scientist_fly_idle_f; }

void scientist::on_create()
{
    monster::on_create();
    float_ = true;
    hp_max = hp = 100;
    const rt::View& v = rt::view();
    x_left = v.x + 64, x_right = v.x + 320, x_mid = v.x + 192;
    y_fly = v.y + 108;
    rt::Instance* h = combat::hero();
    // His first flight goes above the hero, or straight to flying height when there is none. The
    // stomp that opens phase 1 follows it.
    x_dest = h ? h->x : x;
    y_dest = y_fly;
    snap_x = 4, snap_y = 2;
    state = fly;
    cluster_pattern = 0;
    cluster_type = green_and_red;
    cast_dx = 20, cast_dy = -20;
    afterimage = true;
    // Drawn once, so for the whole fight he goes through the cluster patterns either forwards or
    // backwards.
    pattern_step = rt::choose({-1, 1});
    green_side = 1;
    idle_time = 240;
    in_background = true;
    ult_charge = 2;
    pushable = false;
    phase = 1, current_action = 1;
}

scientist_sit* scientist::throne() { return rt::first<scientist_sit>(); }

void scientist::count() { choose_look(); }

// In the outer parts of the arena he is shown at an angle and turned to the middle: 300 pixels
// into the view gives xscale -1, 50 gives 1. The front view leaves xscale alone, so the operations
// that start a stomp, a cast or a sit-down set it back to 1.
void scientist::choose_look()
{
    const bool wounded = hp <= hp_max / 2;
    const double vl = rt::view().x;
    switch (state) {
    case hover:
    case fly:
        if (x < vl + 96 || x > vl + 288) {
            sprite = wounded ? spr_scientist_fly_idle_34_w : spr_scientist_fly_idle_34;
            xscale = x > vl + 192 ? -1 : 1;
        } else {
            sprite = wounded ? spr_scientist_fly_idle_f_w : spr_scientist_fly_idle_f;
        }
        break;
    case stand_up:
    case sit_down: sprite = wounded ? spr_scientist_sit_down_w : spr_scientist_sit_down; break;
    case stomp: sprite = wounded ? spr_scientist_attack_down_w : spr_scientist_attack_down; break;
    case cast: sprite = wounded ? spr_scientist_fly_cast_w : spr_scientist_fly_cast; break;
    default: break;
    }
}

void scientist::act()
{
    switch (state) {
    case hover: hover_step(); break;
    case fly: fly_step(); break;
    case stomp: stomp_step(); break;
    case cast: cast_step(); break;
    case sit_down: sit_down_step(); break;
    case stand_up: stand_up_step(); break;
    default: break;
    }
}

void scientist::hover_step()
{
    // Multiplies before dividing, so whole numbers don't cut the result to zero. With 8 frames,
    // step 60 of 120 shows image 4.
    image = (state_counter % hover_loop) * frame_count() / hover_loop;
    if (state_counter > idle_time) scientist_next_action();
}

// Each step covers a tenth of the remaining way across and a fifth of the way up or down: from 100
// pixels off, 10 and then 9. Such a motion never quite arrives, so within snap_x and snap_y he is
// set on the goal. The fractional position is needed because near the goal the steps are under
// half a pixel and would be rounded away.
void scientist::fly_step()
{
    if (std::abs(x - x_dest) < snap_x) {
        x = float_x = x_dest;
    } else {
        if (afterimage && state_counter % afterimage_every == 0) leave_afterimage();
        float_x += 0.1 * (x_dest - float_x);
        x = rt::round(float_x);
    }
    if (std::abs(y - y_dest) < snap_y) {
        y = float_y = y_dest;
    } else {
        float_y += 0.2 * (y_dest - float_y);
        y = rt::round(float_y);
    }
    // The exact comparison works because snapping copies the goal itself into x and y. The axes
    // finish separately, and the action ends when both have.
    if (x == x_dest && y == y_dest) scientist_next_action();
}

void scientist::stomp_step()
{
    if (state_counter < drop_end && state_counter % afterimage_every == 0) leave_afterimage();
    if (state_counter < rise_end) {
        image = std::min(4, state_counter / frame_steps);
        // Closes a fifth of the gap to the hero on each step and stays within the arena's flying
        // range. From rise_end on x is fixed, which lets the hero step aside.
        if (rt::Instance* h = combat::hero()) float_x = std::clamp(float_x + (h->x - float_x) / 5, x_left, x_right);
        x = rt::round(float_x);
        float_y -= rise_speed;
        y = rt::round(float_y);
    } else if (state_counter < drop_end) {
        // Clears the landing of the previous stomp. It happens on exactly one count, so the
        // counter must not skip rise_end.
        if (state_counter == rise_end) landed = false;
        // An early landing doesn't shorten the action: he stays down until drop_end.
        if (landed) return;
        // Already standing on a floor before he moves, he lands without a blast.
        if (combat::wall_meets(*this, x, y + 1)) {
            image = 6;
            landed = true;
            return;
        }
        image = 5;
        y += drop_speed;
        float_y = y;
        // With no floor under him he stops here, again without a blast, and comes back up in the
        // last part.
        if (falls_out_of_room(0)) {
            landed = true;
            return;
        }
        if (!combat::wall_meets(*this, x, y)) return;
        image = 6;
        // A 7 pixel step can end inside the floor, so he is raised a pixel at a time until he is
        // free. The limit of 64 keeps the loop finite.
        for (int i = 0; i < 64 && combat::wall_meets(*this, x, y); ++i) y -= 1;
        float_y = y;
        landed = true;
        // Read after he is lifted out, so the waves start on the floor and not inside it.
        const double feet = box().bottom;
        rt::create<scientist_wave_blast>(x, feet, monster_effects_layer);
        if (auto* w = rt::create<scientist_wave_blast>(x, feet, monster_effects_layer)) w->xscale = -1;
        create_screenshake_v(3, 4);
        rt::play_sound_on(monster_emitter, snd_stone_impact, {.priority = 30});
    } else {
        image = std::min(last_frame(), 7 + (state_counter - drop_end) / frame_steps);
        // Eases back up to flying height, and only if he is below it.
        if (y > y_fly) {
            float_y += (y_fly - float_y) / 5;
            y = rt::round(float_y);
        }
        if (state_counter > recovered) {
            // Later flights leave no copies until a list entry turns them on again. The stomp
            // itself doesn't ask this flag.
            afterimage = false;
            scientist_next_action();
        }
    }
}

void scientist::cast_step()
{
    // Moves to the next pattern once per cast, wrapping at both ends: 5 + 1 gives 0, and 0 - 1
    // gives 5. Casts of orbs leave the pattern alone.
    if (state_counter == cast_begun && cluster_type == two_clusters)
        cluster_pattern = rt::wrap(cluster_pattern + pattern_step, patterns);
    // Image 10 is reached at step 60 and held through step 84. Taking the hold off afterwards
    // avoids a jump: step 85 gives 61 / 6, still 10, and step 90 gives 11.
    if (state_counter <= cast_release)
        image = state_counter / frame_steps;
    else if (state_counter <= cast_release + cast_hold)
        image = cast_release / frame_steps;
    else
        image = (state_counter - cast_hold) / frame_steps;
    if (state_counter == cast_release) {
        const double lx = x - cast_dx, rx = x + cast_dx, py = y + cast_dy;
        switch (cluster_type) {
        case green_and_red:
            rt::create<scientist_orb_green>(lx, py, monster_effects_layer);
            rt::create<scientist_orb_red>(rx, py, monster_effects_layer);
            break;
        case two_clusters:
            // The two clusters take neighbouring rows of one pattern; pattern 5 gives rows 10 and
            // 11.
            if (auto* c = rt::create<scientist_cluster>(lx, py, monster_effects_layer))
                c->cluster_n = cluster_pattern * 2;
            if (auto* c = rt::create<scientist_cluster>(rx, py, monster_effects_layer))
                c->cluster_n = cluster_pattern * 2 + 1;
            break;
        default:
            rt::create<scientist_orb_green>(lx, py, monster_effects_layer);
            rt::create<scientist_orb_green>(rx, py, monster_effects_layer);
            break;
        }
        rt::play_sound_on(monster_emitter,
                          cluster_type == two_clusters ? snd_scientist_orb_cast1 : snd_scientist_orb_cast2,
                          {.priority = 30});
    }
    // The sprite needs at least 11 frames. With fewer, the last one would come before step 60 and
    // the cast would end with nothing released.
    if (image >= last_frame()) {
        image = last_frame();
        scientist_next_action();
    }
}

void scientist::sit_down_step()
{
    image = state_counter / frame_steps;
    // Stops on the last step of the last frame: 8 frames end at 47, and 47 / 6 is image 7.
    if (state_counter < frame_count() * frame_steps - 1) return;
    phase += 1;
    current_action = 1;
    active = false;
    x = float_x = -1000;
    y = float_y = -1000;
    // Prepared now, so that once he is active again he begins by standing up, and entry 1 of the
    // new phase follows.
    state_counter = 0;
    state = stand_up;
    if (scientist_sit* t = throne()) {
        t->show();
        t->then(phase, 10); // the new phase's script: phase2_script, phase3_script or final_cast
    }
}

void scientist::stand_up_step()
{
    if (state_counter == stand_begun)
        if (scientist_sit* t = throne()) t->hide();
    // Plays the sit-down frames backwards, from the last one to 0.
    image = std::max(0, last_frame() - state_counter / frame_steps);
    if (state_counter >= frame_count() * frame_steps - 1) scientist_next_action();
}

// Copies the pose of this moment, since his own sprite and image go on changing.
void scientist::leave_afterimage()
{
    auto* a = rt::create_at_depth<scientist_afterimage>(x, y, depth() + 10);
    if (!a) return;
    a->sprite = sprite;
    a->image = image;
    a->xscale = xscale;
}

void scientist::take_damage()
{
    if (hp <= 1) { // only the red cluster ends him: the blow rings off
        glance();
        return;
    }
    const double ratio = hp / hp_max;
    // Adds one damage while he is fresh: above 80 of 100 in phase 1, above 50 in phase 2, and
    // throughout phase 3. A hit of 2 at 85 in phase 1 becomes 3.
    if ((phase == 1 && ratio > 0.8) || (phase == 2 && ratio > 0.5) || phase == 3) damage += 1;
    // Nothing but the red cluster ends him: a hit that would leaves him at 1.
    if (damage >= hp) {
        // Rigs the numbers so that the base call still handles the hit but 2 - 1 leaves 1. With 5
        // left, a hit of 7 ends this way.
        damage = 1;
        hp = 2;
    }
    monster::take_damage();
}

void scientist::end_hit_flash()
{
    hit = false;
    damage = 0;
    status = plain;
    // A second guard for the same rule: health that has dropped to zero or below is put back to 1
    // when the flash ends.
    if (hp <= 0) hp = 1;
}

void scientist::on_destroy()
{
    hp_max = 500; // the kill is worth 1000 however hurt he was
    monster::on_destroy();
}

// ---- Afterimage

void scientist_afterimage::on_step()
{
    if (g::monster_pause) return;
    step_count += 1;
    // The count starts at 1, so a copy lasts 17 steps. It shows palette rows 1, 2 and 3; the
    // change at 18 falls on the step that destroys it.
    if (step_count % row_steps == 0) {
        set_depth(depth() + 1);
        palette_row += 1;
    }
    if (step_count >= life) destroy();
}

void scientist_afterimage::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .yscale = yscale, .palette = {spr_scientist_afterimage_palette, palette_row}});
}
