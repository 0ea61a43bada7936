// Meiosis on the floor: it idles, heaves itself up and hops, at the hero on even counts, at random on odd ones,
// and at last to a side wall, the arena's middle or straight up to the ceiling.
#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr int idle_rate = 10; // steps per idle frame
// An offset from x_min, not a room coordinate.
constexpr double middle = 192;
} // namespace

void slime_xl::stand_idle()
{
    const int n = frames_of(spr_slime_xl_idle);
    show(spr_slime_xl_idle, (frame % (idle_rate * n)) / idle_rate);
    if (frame >= idle_cd) {
        enter(take_off);
        // Counts the hops before the last one: 3 gives hops at 3, 2, 1 and 0, and the one at 0
        // leads to a side wall or the ceiling.
        jumps = jumps_max + 2 * phase;
    }
}

void slime_xl::take_off_step()
{
    const int per = 7 - 2 * phase, n = frames_of(spr_slime_xl_jump_start);
    show(spr_slime_xl_jump_start, std::min(frame / per, n - 1));
    if (frame / per < n) return;

    rt::play_sound(snd_caco_attack, {.priority = 10});
    const rt::Box b = box();
    if (auto* w = rt::collision_point<wall>(x, b.bottom)) {
        // Four puddles at -21, -7, 7 and 21 px along the facing, each jittered by up to 4. The
        // last argument runs 80, 40, 0, 40, with 60 more on the last hop.
        for (int k = 0; k < 4; ++k) {
            const double gx = x + facing() * (14 * k - 21) + rt::irandom_range(-4, 4);
            floor_goo(gx, w->box().top, 40 * std::abs(2 - k) + (jumps == 0 ? 60 : 0));
        }
    }
    enter(rise);
    float_x = x;
    float_y = y;
    y_speed = -jump_speed_y;
    // Has to come after y_speed is set, because the straight leap to the ceiling overrides it with
    // a faster one.
    aim_hop();
}

void slime_xl::aim_hop()
{
    // The steps of sideways travel that a distance is spread over: a jump_frame of 36 gives 67, so
    // 134 px needs 2 px a step.
    const double h = 2.0 * jump_frame - 5;
    const rt::Instance* hero = combat::hero();
    const double hx = hero ? hero->x : x;
    if (jumps == 1 && jump_ceiling) {
        const double m = x_min + middle;
        x_side = x > m ? -1 : 1;
        // Not capped by jump_speed_x, unlike the hops at the hero, because this hop has to arrive;
        // the one to the side wall below is the same.
        x_speed = std::abs(x - m) / h;
    } else if (jumps > 0) {
        x_side = hx < x ? -1 : 1;
        if (jumps % 2 == 0) {
            const double p = std::clamp(hx, x_min + 60, x_max - 60);
            x_speed = std::min(jump_speed_x, std::abs(x - p) / h);
        } else {
            const double room = x_side > 0 ? x_max - corner_x - x : x - x_min - corner_x;
            x_speed = rt::random_range(0.2 * jump_speed_x, std::min(jump_speed_x, room / h));
        }
    } else if (jump_ceiling) {
        x_speed = 0;
        x_side = 0;
        y_speed = -(jump_speed_y + 1);
    } else {
        const bool left = x - x_min < x_max - x;
        x_side = left ? -1 : 1;
        const double target = left ? x_min + corner_x : x_max - corner_x;
        x_speed = std::abs(x - target) / h;
    }
}

void slime_xl::rise_step()
{
    const bool sideways = x_speed > 1;
    show(sideways ? spr_slime_xl_jump_34 : spr_slime_xl_jump_f, 0);
    if (sideways && x_side != 0) xscale = -x_side;
    if (y_speed < 0) y_speed += y_gravity;
    float_y += y_speed;
    if (frame >= frame_jump_start) float_x += x_side * x_speed;
    x = rt::round(float_x);
    y = rt::round(float_y);
    // Tested before the frame limit, so reaching the ceiling wins over starting to fall on the
    // same step.
    if (jumps == 0 && jump_ceiling && box().top < y_min + 16) return enter(ceiling);
    if (frame >= jump_frame) enter(fall);
}

void slime_xl::fall_step()
{
    image = 1;
    float_x += x_side * x_speed;
    // The drop waits here while the sideways move goes on, the reverse of the rise, where the
    // height changes first.
    if (frame >= frame_jump_start) {
        if (y_speed < jump_speed_y) y_speed += y_gravity;
        float_y += y_speed;
    }
    x = rt::round(float_x);
    y = rt::round(float_y);
    if (frame < jump_frame) return;

    if (jumps > 0) {
        // Snaps to the floor so that small errors in the summed speeds do not build up from hop to
        // hop.
        y = float_y = floor_y;
        jumps -= 1;
        enter(take_off);
        const rt::Box b = box();
        const double line = y_max - 24;
        spray(b.left, line, x, line, pt::bonehand_damage, 30, 90, 150);
        spray(x, line, b.right, line, pt::bonehand_damage, 30, 30, 90);
        rt::play_sound(snd_master_explosion, {.priority = 10});
    } else {
        enter(cling);
        xscale = -x_side;
        rt::play_sound(snd_master_tp, {.priority = 10});
    }
}
