// The creature out in the background, and the slashes it calls down.
#include "combat/hero_link.hpp"
#include "content/town/creature/creature.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

// Moves a leaf pile from stop to stop and has it strike at the hero. While it is active,
// creature_bg::on_step runs one mode at a time: a journey ends in arrive(), which picks a pause, a
// volley of two slashes or the creature's return, and pauses and volleys lead back to a journey. A
// volley places slashes around the hero and ends once none of them is left. Timers run alongside:
// one samples the hero's x, another sets creature_return, which waits for a later arrival.
MK_CLASS(creature_bg, leaf_shuffler)
MK_CLASS(creature_slash_bg_h, rt::Instance)
MK_CLASS(creature_slash_bg_d, creature_slash_bg_h)
MK_CLASS(creature_slash_bg_v, creature_slash_bg_h)

namespace {
const rt::Sound snd_enemy_sweep{"snd_enemy_sweep"};
constexpr double char_x_random = 32;
constexpr int attack_delay = 48;

// The middle one of three values, used here as a clamp whose bounds may come in either order:
// median(112, 272, 300) gives 272.
double median(double a, double b, double c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }
bool slashes_left()
{
    return rt::exists<creature_slash_bg_h>(); // the diagonal and vertical ones are of its kind too
}
} // namespace

void creature_bg::on_create()
{
    leaf_shuffler::on_create();
    const double v = rt::view().x;
    x_min = v + 48, x_max = v + 336;
    y_min = y - 48, y_max = y;
    const double random_x = 72 + rt::irandom(72);
    random_y = rt::irandom(48);
    // The first journey leads towards the middle of the view; a pile exactly there gets a sign of
    // 0 and keeps its x.
    dest_x = x + random_x * rt::sign(v + 192 - x);
    dest_y = y - random_y;
    move_speed = 3;
    pause_frames = 36;
    // call_slash() picks rows by index (0 diagonal, 1 horizontal, 2 vertical), so their order
    // matters. The limits are fixed from where the view stands now.
    slash_array = {{{rt::Class::of<creature_slash_bg_d>(), 64, 60, v + 112, v + 272},
                    {rt::Class::of<creature_slash_bg_h>(), 72, 32, v + 160, v + 224},
                    {rt::Class::of<creature_slash_bg_v>(), 20, 64, v + 20, v + 324}}};
    char_x = x;
    monster_effects_layer = rt::layer_or_create("Monster_Effects", 80);
    timers[sample] = 5;
}

void creature_bg::on_timer(int n)
{
    switch (n) {
    case sample:
        // Up to five steps old, so it trails a moving hero; call_slash() reads his direction from
        // the gap.
        if (rt::Instance* h = combat::hero()) char_x = h->x;
        timers[sample] = 5;
        break;
    case first_long: timers[time_up] = 600; break;
    case second_long:
        // The second long spell out is the harder one: faster, shorter pauses, no idle wanders.
        timers[time_up] = 900;
        easy_mode = false;
        move_speed += 2;
        pause_frames = static_cast<int>(rt::round(0.75 * pause_frames));
        break;
    // A request, not the return itself: arrive() honours it once waiting_turns has run down to 0.
    case time_up: creature_return = true; break;
    default: break;
    }
}

void creature_bg::go_to(double to_x, double to_y)
{
    // Only x is clamped here; callers must pass a height already between y_min and y_max.
    dest_x = median(x_min, x_max, to_x);
    dest_y = to_y;
}

void creature_bg::next_stop_near_hero()
{
    rt::Instance* h = combat::hero();
    const double hx = h ? h->x : x;
    go_to(rt::irandom_range(hx - char_x_random, hx + char_x_random), y_min + rt::irandom(y_max - y_min));
}

void creature_bg::next_stop_anywhere()
{
    go_to(x_min + rt::irandom(x_max - x_min), y_min + rt::irandom(y_max - y_min));
}

// waiting_turns counts the stops to make before the pile acts. It starts at 1, so the first
// arrival chooses a stop near the hero and pauses, and the second finds 0 and attacks. The next
// destination is set before the pause, because the pause ends by merely switching back to moving.
void creature_bg::arrive()
{
    hush();
    if (waiting_turns > 1) {
        next_stop_anywhere();
        waiting_turns -= 1;
        mode = pausing;
    } else if (waiting_turns == 1) {
        next_stop_near_hero();
        waiting_turns -= 1;
        mode = pausing;
    } else if (creature_return) {
        mode = handing_back;
    } else {
        mode = volley;
        attacks = 2;
    }
    frame = 0;
}

void creature_bg::on_step()
{
    if (!active || g::monster_pause) return;
    rt::set_emitter_position(shuffle_emitter, x, y);
    switch (mode) {
    case moving: {
        rustle();
        // Flips each step, so a leaf is shed on every second one.
        part_create = !part_create;
        if (part_create) {
            const rt::Box b = box();
            fx::burst(se, fx::ellipse(rt::Box{b.left + 4, b.top + 4, b.right - 4, b.bottom - 4}), pt::park_leaves1_part,
                      1);
        }
        travel();
        if (arrived()) arrive();
        break;
    }
    case pausing:
        frame += 1;
        if (frame >= pause_frames) mode = moving, frame = 0;
        break;
    case volley: attacking(); break;
    case handing_back: {
        frame += 1;
        if (frame != 8) break;
        creature* c = rt::first<creature>();
        rt::Instance* h = combat::hero();
        const double hx = h ? h->x : x;
        // x has to change before the box is read, so that the leaves burst where the creature
        // comes in, and drop_in() needs it before the pile is parked at -1000. With active
        // cleared, on_step then does nothing until it is set again.
        if (c) x = median(hx, c->dest_array[0], c->dest_array[2]);
        const rt::Box b = box();
        fx::burst(se, fx::rectangle(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4), pt::park_leaves2_part, 30);
        if (c) c->drop_in(x, y_min);
        creature_return = false;
        active = false;
        frame = 0;
        x = -1000;
        mode = moving;
        break;
    }
    default: break;
    }
}

// The two slashes come on frames 24 and 72, where frame % 48 is 24. Without a hero call_slash()
// spends no attack, so the volley stays open and tries again 48 steps later.
void creature_bg::attacking()
{
    frame += 1;
    rt::Instance* h = combat::hero();
    if (frame == 1 && h) x = h->x;
    if (frame % attack_delay == attack_delay / 2 && attacks > 0) call_slash();
    if (attacks > 0 || slashes_left()) return;
    first_attack = false;
    attack_prev = -1;
    frame = 0;
    mode = moving;
    // skip_turn starts false, so in easy mode the first volley leads straight to the hero again,
    // the second to a wander and one more stop, and so on by turns.
    if (easy_mode && skip_turn) {
        waiting_turns = 1;
        next_stop_anywhere();
    } else {
        next_stop_near_hero();
    }
    skip_turn = !skip_turn;
}

void creature_bg::call_slash()
{
    rt::Instance* h = combat::hero();
    if (!h) return;
    const double hx = h->x;
    // The side is the way the slash faces, and it starts on the other side of the hero. Left of
    // the row's range it is -1, which puts the slash on his right.
    auto side_for = [&](int row) {
        const slash_row& r = slash_array[static_cast<std::size_t>(row)];
        if (hx < r.least) return -1.0;
        if (hx > r.greatest) return 1.0;
        return rt::choose({-1.0, 1.0});
    };
    int row = 2;
    double side = 1;
    // Cleared when the volley ends, so both slashes of the first volley are vertical.
    if (first_attack) {
        row = 2, side = 1;
    } else if (attack_prev == -1) {
        // Keeps opening slashes balanced, with slash_h counting horizontal and vertical ones
        // together. At slash_d 3 and slash_h 1 a diagonal is ruled out and slash_h becomes 2.
        if (slash_d > slash_h + 1) {
            row = rt::choose({1, 2});
            slash_h += 1;
        } else if (slash_h > slash_d + 1) {
            row = 0;
            slash_d += 1;
        } else {
            row = rt::irandom(2);
            (row == 0 ? slash_d : slash_h) += 1;
        }
        side = row == 2 ? 1 : side_for(row);
    } else if (attack_prev == 0) {
        const slash_row& d = slash_array[0];
        // A diagonal is followed by its mirror image unless the hero is past the end of the range.
        // With the view at 0 and the hero at 300, the mirrored one would want x 364, be held to
        // 272 and face away from him, so a vertical one comes instead.
        if ((attack_side > 0 && hx > d.greatest) || (attack_side < 0 && hx < d.least))
            row = 2, side = 1;
        else
            row = 0, side = -attack_side;
    } else if (attack_prev == 1) {
        row = 2, side = 1;
    } else {
        row = 1, side = side_for(1);
    }
    const slash_row& r = slash_array[static_cast<std::size_t>(row)];
    attack_side = side;
    attack_current = row;
    // With the view at 0, a diagonal of side 1 on a hero running right at 300 gives 300 - 64 + 40
    // = 276, held to 272. For a standing hero the sign is 0 and there is no lead.
    const double sx = median(r.least, r.greatest, hx - side * r.dx + slash_x_shift_correction * rt::sign(hx - char_x));
    const double sy = median(y_min, y_max, h->y - r.dy - rt::irandom(slash_y_shift_random));
    attack_prev = row;
    r.kind.create(sx, sy, monster_effects_layer, [&](rt::Instance& s) { s.xscale = side; });
    attacks -= 1;
}

// ---- The background slashes

void creature_slash_bg_h::on_create()
{
    image_speed = 0;
    se = rt::particle_emitter_create(g::se_system1);
}

void creature_slash_bg_d::on_create()
{
    creature_slash_bg_h::on_create();
    explosion_xscale = 6.5, explosion_yscale = 2, explosion_angle = 330;
}

void creature_slash_bg_v::on_create()
{
    creature_slash_bg_h::on_create();
    explosion_xscale = 2.5, explosion_yscale = 4.5, explosion_angle = 0;
}

void creature_slash_bg_h::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    switch (state) {
    case 0: // gathering
        image = frame / frame_speed;
        // Picture 4 is reached after 12 steps; resetting frame lets the warning count its own.
        if (image >= delay_image) image = delay_image, frame = 0, state = 1;
        break;
    case 1: // the warning
        image = delay_image;
        if (frame > frame_delay) {
            frame = 0, state = 2;
            // Done once, as the strike begins: a tilt of 330 becomes 30 for a slash facing left,
            // and both the picture and the hitbox use it.
            if (xscale < 0) explosion_angle = 360 - explosion_angle;
        }
        break;
    default: { // the strike
        image = delay_image + frame / frame_speed;
        fx::burst(se, fx::rectangle(box()), pt::fiend_se, 1);
        if (frame == 1) {
            const rt::Box b = box();
            const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
            fx::burst(se, fx::rectangle(b), pt::fiend_se, 20);
            fx::burst(se, fx::rectangle(cx - 6, cy - 6, cx + 6, cy + 6), pt::park_leaves2_part, 30);
            rt::play_sound_at(snd_enemy_sweep, x, y, {120, 400, 1}, {.priority = 20});
            if (auto* hb = rt::create<monster_hitbox>(x, y, layer())) {
                hb->xscale = explosion_xscale * (xscale < 0 ? -1 : 1);
                hb->yscale = explosion_yscale;
                hb->angle = explosion_angle;
                // Three steps, the time one picture lasts, for each picture past the sixth, and
                // never fewer than 3: a sprite of 10 would give 12.
                hb->timers[0] = 3 * std::max(1, frame_count() - 6);
            }
        }
        if (image > frame_count() - 1) destroy();
        break;
    }
    }
}

void creature_slash_bg_h::on_draw()
{
    // The tilt belongs to the strike; gathering and warning are drawn level.
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .angle = state == 2 ? explosion_angle : 0});
}

void creature_slash_bg_h::on_clean_up() { rt::particle_emitter_destroy(se); }
