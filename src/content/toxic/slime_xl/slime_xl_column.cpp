// Meiosis high and low: it clings to the ceiling and rains slimes, drops into a column whose flanks grow eyes and
// mouths, sinks and re-forms for its second phase, and dies only as a column.
#include "combat/hero_link.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "content/toxic/slime_xl/slime_xl_parts.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/random.hpp"
#include "world/level_events.hpp"

#include <algorithm>
#include <string_view>

namespace {
// Gaps kept between y_min and the top of the box on the ceiling, and between y_max and its bottom
// as a column.
constexpr double ceiling_gap = 16, floor_gap = 24;
constexpr int extra_slime_every = 200, dying_wait = 90;
constexpr int re_form_from = 37;
} // namespace

// Makes one slime 16 px under the body's top edge and patches its leap after creation. `kind` has
// to be a slime class, since the result is cast without a check.
void slime_xl::drop_slime(rt::Class kind, double at_x, double side)
{
    auto* s = static_cast<slime*>(
        kind.create(at_x, box().top + 16, monster_layer, [&](rt::Instance& fresh) { fresh.xscale = side; }));
    if (!s || !s->exists()) return;
    // Into the falling half of its leap, as if it had jumped off the ceiling.
    s->state = slime::leaping;
    if (auto* hop = dynamic_cast<slime_hopper*>(s)) {
        hop->state_counter = hop->jump_start_frame + hop->jump_length - 1;
        hop->y_speed = 2 * hop->y_speed_delta;
    }
    s->merging = false;
    if (kind == rt::Class::of<slime_m>()) s->merging_parts = false;
}

void slime_xl::ceiling_step()
{
    const int k = 8 - 2 * phase, n = frames_of(spr_slime_xl_jump_ceiling);
    show(spr_slime_xl_jump_ceiling, std::min(frame / k, n - 1));
    if (frame == 1) {
        // Shifts y by however far the box top is off, wherever the sprite's origin lies; float_y
        // follows so that both hold the same height.
        y += y_min + ceiling_gap - box().top;
        float_y = y;
    }
    const int m = objects_on_screen<monster>();
    const rt::Box b = box();
    if (frame == 5 * k) {
        rt::play_sound(snd_viper_spit, {.priority = 10});
        spray(b.left, b.top + 8, b.right, b.top + 8, pt::bonehand_damage, 80, 225, 315);
        // Five gaps across the width: 164 px gives 20, so the slots lie 24, 44, 64 and so on from
        // the left edge, each then shifted by up to 10 px.
        const double d = (b.width() - 64) / 5;
        for (int i = 0; i < ceiling_slimes; ++i) {
            const bool medium = i == 1 || i == 4;
            const double side = i == 0 || i == 1 || i == 3 ? -1 : 1;
            drop_slime(medium ? rt::Class::of<slime_m>() : rt::Class::of<slime_s>(),
                       b.left + 24 + i * d + rt::irandom_range(-10, 10), side);
        }
    }
    if (frame >= 6 * k + 1) {
        fx::burst(emitter(), fx::line(b.left, b.top + 8, b.right, b.top + 8), pt::acid_drop_part, -6);
        if (phase == 1 && extra_slimes > 0 && (frame % extra_slime_every == 0 || m < 3)) {
            extra_slimes -= 1;
            int right = 0;
            // Monsters to the right minus the rest: the new slime is turned to the emptier side,
            // and to the right on a tie.
            rt::each<monster>([&](const monster& o) { right += o.x > x ? 1 : -1; });
            const double at = rt::irandom_range(static_cast<int>(x) - 48, static_cast<int>(x) + 48);
            // The count is already lowered here, so the last two extras, at 1 and 0, are the
            // medium ones.
            drop_slime(extra_slimes < 2 ? rt::Class::of<slime_m>() : rt::Class::of<slime_s>(), at, right > 0 ? -1 : 1);
            spray(x - 20, b.top + 8, x + 20, b.top + 8, pt::bonehand_damage, 20, 240, 300);
            rt::play_sound(snd_viper_spit, {.priority = 10});
        }
    }
    // Down once the rain is dealt with, or after a long stay with few left.
    if ((frame >= 800 + 400 * phase && m < 4) || (frame > k * n && m + extra_slimes * phase < 1)) {
        enter(drop);
        rt::play_sound(snd_master_tp, {.priority = 10});
    }
}

void slime_xl::drop_step()
{
    const int k = 8 - 2 * phase, n = frames_of(spr_slime_xl_ceiling_down);
    show(spr_slime_xl_ceiling_down, std::min(frame / k, n - 1));
    if (frame < k * n) return;
    enter(column);
    const rt::Instance* h = combat::hero();
    const bool hero_right = h && x < h->x;
    // The first column's eye looks out on the hero's side.
    if (phase == 0) {
        // With the hero on the left, or no hero at all, the starting pattern stays as it was.
        if (hero_right) column_starting_pattern = 1;
    } else {
        column_starting_pattern = hero_right ? rt::choose({1, 3}) : rt::choose({0, 2});
    }
}

// Reads the pattern as six slots, three rows on the left flank and then three on the right: 1
// makes a mouth, 2 an eye, and other characters leave a gap. "200010" puts an eye in the first row
// on the left and a mouth in the second row on the right. The text must hold at least six
// characters.
void slime_xl::raise_column()
{
    const std::string_view pattern = column_pattern[phase][column_starting_pattern];
    const double top = box().top;
    for (int k = 0; k < 6; ++k) {
        const double side = k < 3 ? -1 : 1;
        const double at_y = top + column_y + column_y_shift * (k % 3);
        rt::Instance* part = nullptr;
        if (pattern[k] == '1')
            part = rt::create<slime_xl_mouth>(x + column_x * side, at_y, parts_layer);
        else if (pattern[k] == '2')
            part = rt::create<slime_xl_eye>(x + 18 * side, at_y, parts_layer);
        if (part) part->xscale = side;
    }
}

// Freezes the parts and sets their burst timers: the eyes go together after 20 steps, the mouths
// one by one at 60, 80, 100 and so on, which dying_step waits out.
void slime_xl::shut_parts()
{
    auto freeze = [](monster& m) {
        m.active = false;
        m.moving = false;
        m.hit = false;
    };
    rt::each<slime_xl_eye>([&](slime_xl_eye& e) {
        e.timers[slime_xl_eye::burst] = 20;
        freeze(e);
        e.true_hit = false;
    });
    int j = 0;
    rt::each<slime_xl_mouth>([&](slime_xl_mouth& m) {
        m.timers[slime_xl_mouth::burst] = 60 + 20 * j++;
        freeze(m);
        m.true_hit = false;
    });
}

void slime_xl::column_step()
{
    show(spr_slime_xl_slide_down, 0);
    if (frame == 1) {
        y += y_max - floor_gap - box().bottom;
        float_y = y;
    }
    if (frame == column_delay) raise_column();
    // Tested before the next column is chosen, so a dying body does not start another one.
    if (hp <= 0) {
        enter(dying);
        shut_parts();
        return;
    }
    // There are no eyes before the raise either, hence the frame test. Mouths do not hold the
    // column up. Setting frame back to 0 replays the whole cycle with the next pattern, wrapping
    // round after the last.
    if (frame > column_delay && !rt::exists<slime_xl_eye>()) {
        if (phase == 0 && hp < hp_max / 2) return enter(sink);
        frame = 0;
        column_starting_pattern = (column_starting_pattern + 1) % column_patterns;
    }
}

void slime_xl::sink_step()
{
    const int n = frames_of(spr_slime_xl_slide_down);
    if (frame / 5 >= n) return enter(re_form);
    show(spr_slime_xl_slide_down, frame / 5);
}

void slime_xl::re_form_step()
{
    const int n = frames_of(spr_slime_xl_appear);
    const int shown = re_form_from + frame / 5;
    if (shown < n) return show(spr_slime_xl_appear, shown);
    show(spr_slime_xl_idle, 0);
    enter(idle);
    idle_cd = 60;
    phase = 1;
    jump_ceiling = false;
    jump_frame = 36;
    // The rise sheds 0.125 a step, so 4.5 is spent in 36 steps, exactly jump_frame; the three
    // values belong together.
    jump_speed_y = 4.5;
    y_gravity = 0.125;
}

void slime_xl::dying_step()
{
    show(spr_slime_xl_slide_down, 0);
    // Restarts the wait while a mouth is left, so dying_wait runs from the last mouth's burst and
    // the body outlasts them.
    if (rt::exists<slime_xl_mouth>()) frame = 0;
    if (frame > dying_wait) {
        summoned = false;
        destroy();
    }
}
