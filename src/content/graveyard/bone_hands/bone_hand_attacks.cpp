// A hand's attacks. Each rises out of the floor, winds up where the hero can read it, strikes and sinks back to
// its rest height, where it waits hidden for the control to raise it again.
#include "combat/hazards.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "effects/burst.hpp"
#include "effects/circle_wave.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/screenshake.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>

namespace {
// Each attack method runs once a step and reads its stage from state_counter, returning early
// until the next threshold is reached; one-off events such as a release hang on one exact count.
// The punch passes through the retreat state to sink back, while the other attacks bring the hand
// home themselves, and all of them finish with down(). Heights grow downward, so a negative
// speed_y lifts the hand, and attacks that shift it directly change float_x or float_y first and
// round x or y from it. Thrown skulls fly toward -xscale, except in the two-sided toss. The snap
// and the toss set bang_loaded in phase 2, and the skull burst clears it.
const rt::Sound snd_stone_impact{"snd_stone_impact"};
const rt::Sound snd_bark_short{"snd_bark_short"};
const rt::Sound snd_bark_medium{"snd_bark_medium"};
const rt::Sound snd_enemy_sweep{"snd_enemy_sweep"};
const rt::Sound snd_medium_impact_1{"snd_medium_impact_1"};
const rt::Sound snd_laugh_2{"snd_laugh_2"};
constexpr rt::Falloff near_hand{120, 450, 1};

/// A knock-back of the hero, who must be a player to take it.
void push_hero(rt::Instance& h, double x_push, double y_push)
{
    // The cast below is valid only because of this test; a hero of another class is left unpushed.
    if (!h.is<player>()) return;
    if (auto* push = rt::create<player_push>(h.x, h.y, h.layer())) {
        push->x_push = x_push;
        push->y_push = y_push;
        push->character = static_cast<player*>(&h);
    }
}

bonehand_skull* fling(const bonehand_stationary& hand, double x, double y, double h_move, double v_move)
{
    auto* s = rt::create<bonehand_skull>(x, y, hand.layer());
    if (s) {
        // The speeds are set after creation, so the skull's on_create can't use them.
        s->h_move = h_move;
        s->v_move = v_move;
    }
    return s;
}

void shake(int shakes, double amount)
{
    // A shake already running is left alone, so a caller that asks on several steps in a row
    // doesn't stack them.
    if (!rt::exists<screenshake_v>()) create_screenshake_v(shakes, amount);
}
} // namespace

void bonehand_stationary::rise_punch()
{
    constexpr int strike = 21;
    image = 0;
    if (state_counter < strike) return; // the earth stirs where it will break out
    // Debris flies on four steps, counts 21 to 24, while the launch below happens on the first of
    // them alone.
    if (state_counter <= strike + 3) {
        shake(2, 2);
        const fx::Region floor = fx::rectangle(x - 12, ground_level - 2, x + 12, ground_level);
        fx::burst(attack_se, floor, {{pt::bonehand_punch, 20}, {pt::boneshard_small, 40}});
    }
    if (state_counter == strike) {
        speed_y = -8;
        rt::play_sound_at(snd_stone_impact, x, ground_level, near_hand, {.priority = 20});
    }
    // The brake comes on only once the hand has reached up_limit, so it overshoots that height a
    // little before its speed runs out.
    if (y <= up_limit) speed_y_delta = speed_y < 0 ? speed_y_delta_max : 0;
    speed_y += speed_y_delta;
    move_by_speed();
    // Invulnerability is read once, before the damage, so the push still lands with the hit. A
    // hero exactly above the hand is thrown right.
    if (rt::Instance* h = combat::hero(); h && !combat::facts(*h).invul && overlaps(*h)) {
        combat::hurt_hero(*h);
        push_hero(*h, h->x < x ? -8 : 8, -4);
    }
    // Both tests are needed: the hand is above the limit while still climbing, and the retreat may
    // start only when the climb is spent. The counter restarts because sink_back counts its pause
    // from zero, and a brake left on would slow the next punch from its launch.
    if (y <= up_limit && speed_y >= 0) {
        state = retreat;
        state_counter = 0;
        speed_y_delta = 0;
    }
}

void bonehand_stationary::sink_back()
{
    if (state_counter <= 30) return; // it hangs at the top, fist raised
    advance_look(0.25, frames_of(sprite) - 1);
    speed_y = std::min(speed_y + 0.5, speed_y_max);
    move_by_speed();
    if (y >= ystart) down();
}

void bonehand_stationary::snap_fingers()
{
    constexpr int wind_up = 15, release = 40, follow_through = 63;
    if (state_counter < wind_up) {
        open = true;
        image = 0;
        move_by_speed();
        return;
    }
    if (state_counter < release - 1) {
        advance_look(0.2, 6);
        // The picture reaches 4 during the wind-up, and the hand counts as closed from there until
        // the drift home opens it again.
        if (image >= 4) open = false;
        return;
    }
    if (state_counter < follow_through) {
        advance_look(0.34, 9);
        if (state_counter != release) return;
        rt::play_sound_at(snd_bark_short, x, y, near_hand, {.priority = 20});
        speed_y = -0.8;
        const double back = xscale;
        // The hero is tested against the hand shifted 20 behind its back, so one standing there is
        // shoved away from the skulls' side, without damage.
        if (rt::Instance* h = combat::hero(); h && !combat::facts(*h).invul && place(h->cls(), x + 20 * back, y) == h)
            push_hero(*h, 12 * back, -4);
        const int skulls = skull_number + phase;
        // Each further skull is 0.7 faster and may rise more steeply: the first leaves at 3.3
        // across and 1.25 up, the fourth at 5.4 across and between 1.25 and 1.85 up.
        for (int i = 0; i < skulls; ++i)
            fling(*this, x - 12 * xscale + rt::random_range(-6, 6), y + rt::random_range(4, 8),
                  -xscale * (3.3 + 0.7 * i), -1.25 - rt::random(0.2 * i));
        return;
    }
    open = true;
    // Called on each step from here on; the attack ends only when drift_home reports that the hand
    // has arrived.
    if (!drift_home(0.125)) return;
    down();
    if (phase == 2) bang_loaded = true;
}

void bonehand_stationary::toss_skulls()
{
    constexpr int wind_up = 15, release = 23, follow_through = 51;
    if (state_counter < wind_up) {
        rise_shedding_bones();
        return;
    }
    if (state_counter < follow_through) {
        advance_look(0.25, 3);
        if (state_counter != release) return;
        speed_y = -0.8;
        open = true;
        float_y -= 8;
        y = rt::round(float_y);
        rt::play_sound_at(snd_bark_medium, x, y, near_hand, {.priority = 20});
        // The count stays even, so both sides get the same number before walls are considered: 2
        // skulls in phase 0, 6 in phase 2.
        const int skulls = 2 + 2 * phase;
        for (int i = 0; i < skulls; ++i) {
            double side = i % 2 == 0 ? 1 : -1;
            // Later pairs fly wider: the first skull gets 0.8 to 1.6, the fifth 2.8 to 3.6.
            double speed = rt::random_range(0.8 + 0.5 * i, 1.6 + 0.5 * i);
            // The first pair turns back from a wall close ahead, and flies the faster for it.
            if (i < 2 && combat::wall_at(x + 90 * side, y - 32)) side = -side, speed *= 1.5;
            fling(*this, x + rt::random_range(-6, 6), y - rt::random(6), side * speed, rt::random_range(-5, -3.5));
        }
        return;
    }
    if (!drift_home(0.2)) return;
    down();
    if (phase == 2) bang_loaded = true;
}

void bonehand_stationary::sweep()
{
    constexpr int wind_up = 18, strike = 50;
    if (state_counter < wind_up) {
        open = true;
        image = 0;
        move_by_speed();
        return;
    }
    if (state_counter < strike) {
        advance_look(0.2, 4); // it draws back along the floor before the sweep
        // Over the 32 steps from count 18 to 49 this adds up to 16 pixels, away from the side it
        // will sweep. Zeroing speed_y lets the later sinking begin from rest.
        float_x += 0.5 * xscale;
        x = rt::round(float_x);
        speed_y = 0;
        return;
    }
    open = false;
    const double last = frames_of(sprite) - 1;
    if (image < last) {
        advance_look(0.25, last);
        float_x -= 6 * xscale;
        x = rt::round(float_x);
        // The blow falls on the step the swing reaches its last picture. The slam flag keeps it to
        // one hitbox a sweep and is armed again just before down().
        if (image >= last && slam) {
            slam = false;
            // The offset is 64 to the left for xscale 1 and none for xscale -1.
            if (auto* hb = rt::create<monster_hitbox>(x - (1 + xscale) * 32, ground_level - 32, layer())) {
                hb->xscale = 4;
                hb->yscale = 2;
            }
            rt::play_sound_at(snd_enemy_sweep, x, y, near_hand, {.priority = 20});
            create_screenshake_v(3, 2);
            // Facing decides which end is the left one, hence the min and max: from x 100 the ends
            // are 96 and 46 for xscale 1, but 104 and 154 for -1.
            const double near = x - 4 * xscale, far = x - 54 * xscale;
            const fx::Region floor =
                fx::rectangle(std::min(near, far), ground_level - 2, std::max(near, far), ground_level);
            fx::burst(attack_se, floor, {{pt::bonehand_punch, 24}, {pt::boneshard_small, 50}});
        }
    }
    // The hand already sinks during the swing, not just after it, gaining 0.5 a step up to 4.
    if (speed_y < 4) speed_y += 0.5;
    move_by_speed();
    if (y < ystart) return;
    slam = true;
    down();
}

void bonehand_stationary::burst_skulls()
{
    constexpr int wind_up = 15, release = 51;
    if (state_counter < wind_up) {
        rise_shedding_bones();
        return;
    }
    if (state_counter < release) {
        advance_look(0.2, 3);
        return;
    }
    if (state_counter == release) {
        image = 4;
        const double bx = x + 32 * forward(), by = y - 24;
        speed_y = -0.4;
        float_y -= 8;
        rt::play_sound_at(snd_medium_impact_1, x, y, near_hand, {.priority = 20});
        create_circle_wave(bx, by, 3, 8, 4, 20);
        // All eight leave from one point and fan out by speed, from 1.5 across and 2 up to 3.25
        // across and 5.5 up.
        for (int i = 0; i < 8; ++i) fling(*this, bx, by, -xscale * (1.5 + 0.25 * i), -2 - 0.5 * i);
    }
    open = true;
    if (!drift_home(0.1)) return;
    down();
    bang_loaded = false;
}

void bonehand_stationary::laugh()
{
    constexpr int risen = 60;
    if (state_counter == 1) rt::play_sound_at(snd_digout_1, x, ground_level, near_hand, {.priority = 20});
    if (state_counter == 75) rt::play_sound_at(snd_laugh_2, x, y, near_hand, {.priority = 30});
    if (state_counter < risen) {
        image = 0;
        // From its rest height the hand needs 35 steps to climb 70, then waits in the first
        // picture until count 60.
        if (y > ystart - 70) {
            float_y -= 2;
            y = rt::round(float_y);
        }
        return;
    }
    const double frames = frames_of(sprite);
    if (taunts > 0) {
        image += 0.2;
        // Each laugh loops back to picture 4, so the opening pictures play only once; when no
        // taunts remain they run backward to 0 before the hand sinks.
        if (image >= frames) {
            taunts -= 1;
            image = 4;
        }
        return;
    }
    if (image > 0) {
        image = std::max(0.0, image - 0.2);
        return;
    }
    speed_y = std::min(speed_y + 0.5, speed_y_max);
    move_by_speed();
    if (y >= ystart) down();
}
