// The reptile freed in the house's lower floors: the cage breaks and she stumbles out and leaps away into the
// dark; later she watches the hero's fight with the mutants from a ledge, and goes on to the lift arena.
#include "combat/combat_particles.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/global_stats.hpp"
#include "effects/particles/monster_types.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

// The cage gives way to a freed figure, which plays a chain of states under a hold and a monster
// pause, and whose destruction lifts both and signals the first arena. A separate figure on the
// ledge does nothing after landing until jump_up is set, then leaves and signals the second arena.
// All movement to a point goes through head_for, called once a step until it returns true.
MK_CLASS(reptile_unlock0, breakable)
MK_CLASS(reptile_unlock1, rt::Instance)
MK_CLASS(reptile_unlock2, rt::Instance)
MK_CLASS(reptile_unlock_demo, rt::Instance)

namespace {
constexpr int reptile_index = 2;
const rt::Falloff near_by{120, 400};
const rt::Sound snd_monster_heal{"snd_monster_heal"};
} // namespace

// Only the first instance of the class is told; if the class or an instance is absent, the call
// does nothing.
void unlock::tell_arena(const char* event)
{
    if (rt::Class c = rt::Class::find(event))
        if (rt::Instance* e = c.first()) e->on_user(show_reptile_op);
}

bool unlock::head_for(rt::Instance& self, double dest_x, double dest_y, double speed)
{
    const double d = rt::point_distance(self.x, self.y, dest_x, dest_y);
    // Snapping inside one step prevents overshoot and keeps a zero distance out of the division
    // below. Going 10 pixels at speed 4 she covers 4, then 8, and the third call puts her on the
    // point and returns true. At a distance of exactly 4 she reaches the point, but only the next
    // call says so.
    if (d < speed) {
        self.x = dest_x, self.y = dest_y;
        return true;
    }
    self.x += (dest_x - self.x) / d * speed;
    self.y += (dest_y - self.y) / d * speed;
    return false;
}

// ---- The cage

void reptile_unlock0::on_create()
{
    breakable::on_create();
    // A reptile already won has no cage here. The freed figure is made in end_hit_flash, so this
    // early removal does not release a second one.
    if (g::global_stats[reptile_index] > 0) return destroy();
    hp = hp_max = 1;
    timers[idle] = 120;
}

void reptile_unlock0::on_timer(int n)
{
    if (n == idle) {
        image = 0;
        image_speed = 1;
        return;
    }
    // Timer 0 is kept for the fidget and never reaches breakable; the other timers must be passed
    // on for its own work.
    breakable::on_timer(n);
}

void reptile_unlock0::on_animation_end()
{
    image_speed = 0;
    image = 0;
    timers[idle] = 90;
}

void reptile_unlock0::end_hit_flash()
{
    rt::particles_burst(g::se_system1, x, y, pt::plastic_piece, 12);
    // She is made before the base method runs, while the cage's place, layer and facing can still
    // be read.
    if (auto* r = rt::create<reptile_unlock1>(x, y, layer())) r->xscale = xscale;
    breakable::end_hit_flash();
}

// ---- Freed

void reptile_unlock1::on_create()
{
    image_speed = 0;
    hold.take(Hold::still, *this);
    g::monster_pause = true;
}

// Both ways out, into the dark and off the view's edge, end in destroy, so the release stands here
// once for the two.
void reptile_unlock1::on_destroy()
{
    hold.end();
    g::monster_pause = false;
    unlock::tell_arena("mansion4_mutant_arena");
}

void reptile_unlock1::on_step()
{
    ++frame;
    switch (state) {
    case stumbling:
        image = rt::div(frame, fall_speed);
        // While stumbling she sinks one pixel every eighth frame until a platform or wall is right
        // beneath her.
        if (frame % 8 == 0 && !place_meeting<platform>(x, y + 1) && !place_meeting<wall>(x, y + 1)) y += 1;
        if (image >= frame_count()) {
            rt::play_sound_at(snd_jump_down, x, y, near_by);
            image = frame_count() - 1;
            frame = 0;
            state = breathing;
        }
        break;
    case breathing:
        if (frame == 1) rt::play_sound_at(snd_monster_heal, x, y, near_by);
        image = frame_count() - (frame < breathe_speed ? 2 : 1);
        if (frame == 2 * breathe_speed) {
            frame = 0;
            // Testing below zero after the decrement gives one breath more than the field says: 3
            // runs through 2, 1, 0 and -1, four breaths of 90 frames.
            if (--breathe_cycles < 0) {
                state = staring;
                sprite = spr_reptile_charge;
                image = 0;
            }
        }
        break;
    case staring:
        image = frame < stare_speed ? 0 : 1;
        if (frame == 2 * stare_speed) {
            state = leaping;
            sprite = spr_reptile_charge_dash;
            image = 1;
            rt::play_sound_at(snd_beast_charge, x, y, near_by);
            frame = 0;
            // Down into the shut room: onto its ledge once the hero has been there, else into the dark.
            const rt::Class cover = rt::Class::find("mansion4_cover_black");
            // The default target (576, 944) is tried first; if the cover is not there she goes to
            // (608, 960) instead, and second_jump makes leap() land her rather than destroy her.
            if (!cover || !place(cover, dest_x, dest_y)) {
                dest_x = 608, dest_y = 960;
                second_jump = true;
            } else {
                set_depth(100);
            }
            xscale = dest_x < x ? -1 : 1;
        }
        break;
    case leaping: leap(); break;
    case landed:
        if (frame == 30) {
            state = running_off;
            sprite = spr_reptile_charge_dash;
            image = 0;
            xscale = -1;
            rt::play_sound_at(snd_beast_charge, x, y, near_by);
            frame = 0;
        }
        break;
    case running_off:
        x -= 6;
        if (box().right < rt::view().x) destroy();
        break;
    }
}

void reptile_unlock1::leap()
{
    // Near the target she brakes, but never below 0.25, so she still arrives.
    if (rt::point_distance(x, y, dest_x, dest_y) < 32) jump_speed = std::max(0.25, jump_speed - 0.25);
    // The lift fades over the first frames, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 30 pixels in all,
    // which bends head_for's straight line into an arc.
    if (frame <= 11) y -= rt::div(12 - frame, 2);
    if (!unlock::head_for(*this, dest_x, dest_y, jump_speed)) return;
    if (!second_jump) return destroy(); // gone into the dark
    sprite = spr_reptile_charge;
    image = 0;
    rt::play_sound_at(snd_jump_down, x, y, near_by);
    frame = 0;
    state = landed;
}

// ---- Watching from the ledge

void reptile_unlock2::on_create()
{
    sprite = spr_reptile_charge_dash;
    image_speed = 0;
    image = 2;
    xscale = -1;
    // Her start is fixed in the room, wherever she was placed; from here to (1488, 512) is about
    // 128 pixels, reached on the 33rd step.
    x = 1588, y = 432;
}

void reptile_unlock2::on_step()
{
    switch (state) {
    case coming_down:
        if (unlock::head_for(*this, dest_x, dest_y, jump_speed)) {
            sprite = spr_reptile_charge;
            image = 2;
            rt::play_sound_at(snd_jump_down, x, y, near_by);
            state = watching;
        }
        break;
    case watching:
        if (!jump_up) break;
        image = frame < jump_frames ? 0 : 1;
        if (++frame == 2 * jump_frames) {
            frame = 0;
            state = leaving;
            sprite = spr_reptile_charge_dash;
            rt::play_sound_at(snd_beast_charge, x, y, near_by);
            // The target is fixed once from the view at take-off, so the leaving state also ends
            // as soon as she is above the view's present top.
            dest_x = x - 80, dest_y = g::view_top - 32;
        }
        break;
    case leaving:
        // Up and away, out over the view's top; she waits for the hero further on.
        if (unlock::head_for(*this, dest_x, dest_y, jump_speed) || box().bottom < rt::view().y) {
            unlock::tell_arena("mansion4_shaft_arena");
            destroy();
        }
        break;
    }
}
