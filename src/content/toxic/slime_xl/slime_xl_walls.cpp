// Meiosis on a side wall: it clings, peeks with its one weak eye, opens the maw in its flank to spit acid bombs
// across the floor, slides along the floor to the other wall and at last leaps off into the next hop series.
#include "combat/hazards.hpp"
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "content/toxic/slime_xl/slime_xl_parts.hpp"
#include "effects/particles/boss_types.hpp"
#include "monsters/fiend/fiend.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/random.hpp"

#include <string_view>

namespace {
// The opening shows pictures 0 to 5 over its 30 steps, so it ends on peek_first, and the weak
// point's picture 4 first appears at step 20.
constexpr int eye_open = 30, eye_rate = 5, weak_point_frame = 4, peek_first = 5, peek_last = 11;
constexpr int mouth_open = 30, spit_at = 47, bombs_at = 52;
constexpr double wall_gap = 16, floor_gap = 24;
} // namespace

void slime_xl::cling_step()
{
    // Higher phases land faster: 7 steps a picture at phase 0, 3 at phase 2. The step lengths here
    // and in the later wall states stay above zero only while phase is at most 3.
    const int per = 7 - 2 * phase, n = frames_of(spr_slime_xl_land_side);
    show(spr_slime_xl_land_side, std::min(frame / per, n - 1));
    if (frame == 1) {
        // Against the side it hopped to, its foot on the floor.
        const rt::Box b = box();
        // The edge of the box is placed, not x itself: with x_max 400 and b.right 390, x moves by
        // -6 and the right edge ends at 384.
        x += x_side > 0 ? x_max - wall_gap - b.right : x_min + wall_gap - b.left;
        y += y_max - floor_gap - b.bottom;
        float_x = x;
        float_y = y;
    }
    if (frame / per >= n) {
        enter(side_eye);
        eye_cycles = eye_cycles_max - phase;
    }
}

void slime_xl::eye_step()
{
    const int n = frames_of(spr_slime_xl_side_eye), e = 12 - 3 * phase;
    int shown;
    if (frame < eye_open) {
        shown = frame / eye_rate;
    } else if (frame < eye_open + 6 * e * eye_cycles) {
        // At phase 0 a picture lasts 12 steps, so peek_last comes at frame 25 + 72 = 97. That is 5
        // steps inside the limit of 102 for a single remaining cycle, so the cycle is counted
        // before the closing branch can take over.
        shown = peek_first + (frame - 25) / e;
        if (shown >= peek_last) {
            shown = peek_last;
            // Dropping a cycle also moves the limit tested above, so frame is set again to match.
            // At phase 0 with two cycles, a healthy body goes back to 29 and peeks again from 30;
            // a badly hurt one jumps to 30 + 72 - 1 = 101, and step 102 starts closing at
            // peek_last.
            eye_cycles -= 1;
            // The last peek, or a body hurt enough, closes the eye from the next step.
            if (eye_cycles <= 0 || hp < low_hp())
                frame = eye_open + 6 * e * eye_cycles - 1;
            else
                frame = eye_open - 1;
        }
    } else {
        shown = peek_last + (frame - eye_open - 6 * e * eye_cycles) / eye_rate;
        if (shown >= n) {
            show(spr_slime_xl_side_eye, n - 1);
            enter(mouth);
            mouth_cycles = mouth_cycles_max;
            first_mouth = 30 * (4 - phase);
            return;
        }
    }
    show(spr_slime_xl_side_eye, shown);

    // One weak point a visit, made as the eye opens and taken away as it shuts.
    if (shown == weak_point_frame && frame == weak_point_frame * eye_rate && !rt::exists<slime_xl_hitbox>()) {
        if (auto* w = rt::create<slime_xl_hitbox>(x + 6 * facing(), y - 16, parts_layer)) {
            w->xscale = 2.5;
            w->yscale = 2.5;
        }
    }
    if (shown >= n - 2 && state == side_eye)
        rt::each<slime_xl_hitbox>([](slime_xl_hitbox& w) {
            // The column's eyes derive from slime_xl_hitbox and close by themselves in their own
            // act(), so they are passed over here.
            if (!w.is<slime_xl_eye>()) w.destroy();
        });
}

void slime_xl::mouth_step()
{
    const int n = frames_of(spr_slime_xl_side_mouth);
    // The length of the pulsing hold. With phase 1 throughout it is 95 plus a first_mouth of 90,
    // or 185 steps.
    const int p = 120 - 25 * phase + first_mouth;
    const int t = frame;
    int shown;
    if (t < mouth_open)
        shown = t / 5;
    else if (t < 45)
        shown = 5;
    else if (t < 5 * n + 15)
        shown = (t - 15) / 5;
    else if (t < 5 * n + 15 + p)
        shown = t % 20 >= 10 ? 6 : 5; // the open maw pulses
    else if (t < 5 * (2 * n - 5) + 15 + p)
        shown = 5 - (t - 5 * n - 15 - p) / 5;
    else {
        show(spr_slime_xl_side_mouth, 0);
        mouth_cycles -= 1;
        // The slide entered below is followed by 2 * phase more, which slide_in_step counts down:
        // phase 1 makes three crossings after the last maw. The extra ones are even in number, so
        // they do not change the wall it leaves from.
        if (mouth_cycles == 0) switch_cycles = 2 * phase;
        enter(slide_out);
        first_mouth = 30 * (4 - phase);
        rt::play_sound(snd_master_tp, {.priority = 10});
        return;
    }
    show(spr_slime_xl_side_mouth, shown);

    if (t == spit_at) {
        const bool right = facing() > 0;
        // The two angle ranges mirror each other about the vertical: 180 - 60 = 120 and 180 - 15 =
        // 165.
        spray(x, y - 36, x, y - 28, pt::bonehand_damage, 30, right ? 15 : 120, right ? 60 : 165);
        rt::play_sound(snd_master_spit, {.priority = 10});
        rt::play_sound(snd_viper_spit, {.priority = 30});
    }
    if (t == bombs_at) spit_bombs();
}

void slime_xl::spit_bombs()
{
    const std::string_view pattern = bomb_pattern[phase][rt::irandom(1)];
    const double s = facing();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Each character is a landing slot, and anything but '1' leaves a gap. Slot 0 lies 64
        // ahead and slot 4 lies 124 ahead; a shift of up to 3 either way keeps neighbours at least
        // 9 apart.
        if (pattern[i] != '1') continue;
        // Each bomb's own set-up reads where it is going, so it is told before its creation runs.
        const double dx = x + s * (64 + 15 * double(i)) + rt::irandom_range(-3, 3);
        const double dy = y - 24 + rt::irandom_range(-12, 12);
        rt::Class::of<slime_xl_bomb>().create(x + 8 * s, y - 16, monster_effects_layer, [&](rt::Instance& b) {
            auto& bomb = static_cast<slime_xl_bomb&>(b);
            bomb.dest_x = dx;
            bomb.dest_y = dy;
            bomb.phase = phase;
        });
    }
}

void slime_xl::slide_out_step()
{
    show(spr_slime_xl_side_slide, frame / (5 - phase));
    // Picture 5 is where slide_step takes over, so the image is held there for the change of
    // state.
    if (image >= 5) {
        image = 5;
        enter(slide);
        rt::play_sound(snd_fiend_teleport, {.priority = 10});
    }
}

void slime_xl::slide_step()
{
    const int n = frames_of(spr_slime_xl_side_slide);
    const double s = facing();
    // Two steps a picture from 5 up to n - 1: with 12 pictures the crossing takes 12 steps and the
    // blow below lands at step 10, while x is still at the old wall.
    const int across = 2 * (n - 6);
    if (frame == 2 * (n - 7)) {
        const rt::Box b = box();
        if (auto* h = rt::create<monster_hitbox>(x, b.bottom - 16, monster_effects_layer)) {
            h->xscale = 20 * s;
            h->timers[0] = 8;
        }
        // The offsets are -48, -32, -8 and 24 along the way it faces, so the gaps widen from 16 to
        // 32.
        for (int k = 0; k < 4; ++k) floor_goo(x + s * (12 * k + 4 * k * k - 48), b.bottom, 0);
    }
    if (frame <= across) {
        show(spr_slime_xl_side_slide, std::min(5 + frame / 2, n - 1));
        const rt::Box b = box();
        if (s > 0)
            spray(x, b.bottom, b.right, b.bottom, pt::bonehand_damage, 20, 15, 45);
        else
            spray(b.left, b.bottom, x, b.bottom, pt::bonehand_damage, 20, 135, 165);
    }
    // The spray above has already used the old side's box, so the flip must come after it.
    // Reflection keeps the distance to the wall: between 0 and 384, an x of 30 becomes 354.
    if (frame == across) {
        // Across the floor in one sweep: it stands mirrored at the far wall.
        x = float_x = x_min + x_max - x;
        x_side = -x_side;
        xscale = -xscale;
        return;
    }
    if (frame > across) {
        // The same pictures run backwards at the new wall, down to 5, where slide_in_step
        // continues to 0.
        const int shown = n - 1 - (frame - across) / 2;
        if (shown < 5) {
            show(spr_slime_xl_side_slide, 5);
            enter(slide_in);
        } else {
            show(spr_slime_xl_side_slide, shown);
        }
    }
}

void slime_xl::slide_in_step()
{
    const int shown = 5 - frame / (5 - phase);
    if (shown >= 0) return show(spr_slime_xl_side_slide, shown);
    show(spr_slime_xl_side_slide, 0);
    // Owed crossings come first, then any maw still left, and only when both counts are spent does
    // it leave the wall.
    if (switch_cycles > 0) {
        switch_cycles -= 1;
        enter(slide_out);
    } else if (mouth_cycles > 0) {
        enter(mouth);
    } else {
        enter(leave_wall);
    }
}

void slime_xl::leave_wall_step()
{
    const int n = frames_of(spr_slime_xl_land_side);
    const int shown = n - 1 - frame / (8 - 2 * phase);
    if (shown >= 0) return show(spr_slime_xl_land_side, shown);
    show(spr_slime_xl_land_side, 0);
    enter(rise);
    rt::play_sound(snd_caco_attack, {.priority = 10});
    y_speed = -jump_speed_y;
    if (hp < low_hp()) {
        // Halved and rounded up, so a jumps_max of 5 gives 3.
        jumps = (jumps_max + 1) / 2;
        jump_ceiling = true;
    } else {
        jumps = 4 + 2 * phase;
        jump_ceiling = false;
    }
    x_speed = rt::random_range(0.2 * jump_speed_x, jump_speed_x);
    float_x = x;
    float_y = y;
    // From here x_side names the opposite wall, the one this hop series heads for.
    x_side = -x_side;
}
