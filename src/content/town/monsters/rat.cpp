/*
 * Runs a small biting monster as a state machine, together with the markers that spawn it.
 * rat::act calls one routine per state; rest and run end in decide, which weighs hopping, turning,
 * biting and the switch between resting and running, in that order. state_counter times what
 * happens within a state, idle_walk_timer sets how long a rest or run lasts, and jump_cd spaces
 * the hops. A marker passes on its kind after the rat exists, so the kind's bonuses come on top of
 * what on_create set.
 */
#include "content/town/monsters/rat.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(rat, monster)
MK_CLASS(rat_appear0, monster_appear)
MK_CLASS(rat_appear1, rat_appear0)
MK_CLASS(rat_appear2, rat_appear1)

namespace {
const rt::Sprite spr_rat_idle{"spr_rat_idle"}, spr_rat_idle_w{"spr_rat_idle_w"};
const rt::Sprite spr_rat_run{"spr_rat_run"}, spr_rat_run_w{"spr_rat_run_w"};
const rt::Sprite spr_rat_up{"spr_rat_up"}, spr_rat_up_w{"spr_rat_up_w"};
const rt::Sprite spr_rat_down{"spr_rat_down"}, spr_rat_down_w{"spr_rat_down_w"};
const rt::Sprite spr_rat_attack{"spr_rat_attack"}, spr_rat_attack_w{"spr_rat_attack_w"};
const rt::Sound snd_imp_jump{"snd_imp_jump"};
const rt::Sound snd_enemy_sweep{"snd_enemy_sweep"};

/// Whether the rat overlaps a wall, and that wall.
rt::Instance* wall_in(const rt::Instance& self)
{
    return rt::world().place(self, rt::Class::of<wall>(), self.x, self.y);
}
} // namespace

rat::rat() { sprite = spr_rat_idle; }

void rat::on_create()
{
    monster::on_create();
    hp_max = hp = 2;
    x_speed = 1.6;
    corpse = rt::Class::find("ram_corpse");
    destination = y;
    turning_rate = 6;
    state = idle;
    jump_cd = 0;
    idle_walk_timer = rt::irandom(idle_walk_timer_max);
    state_counter = idle_walk_timer - 10; // the first idle ends 10 steps after it wakes
    sprite_array = {{spr_rat_idle, spr_rat_idle_w}, {spr_rat_run, spr_rat_run_w},   {spr_rat_down, spr_rat_down_w},
                    {spr_rat_up, spr_rat_up_w},     {spr_rat_down, spr_rat_down_w}, {spr_rat_attack, spr_rat_attack_w}};
    elite_create();
}

// Adds to the present values, so a second call would add again. A rat with 2 hit points and speed
// 1.6 becomes 3 and 2.0 as kind 1, or 4 and 2.4 as kind 2.
void rat::apply_rat_type()
{
    if (rat_type == 1) {
        hp_max += 1;
        x_speed += 0.4;
    } else if (rat_type == 2) {
        hp_max += 2;
        x_speed += 0.8;
    } else {
        return;
    }
    hp = hp_max;
}

void rat::on_user(int n)
{
    if (n == apply_rat_type_op) return apply_rat_type();
    if (n == become_grab_dummy_op) return grabbed();
    monster::on_user(n);
}

void rat::grabbed()
{
    become_grab_dummy();
    // An elite keeps the dummy as it is. For the others the dummy's elite_type carries the kind,
    // used with the fur palette as the same pair that on_draw uses.
    if (elite_type > 0) return;
    if (auto* d = static_cast<rt::Instance*>(dummy.get()); d && d->is<beast_target_dummy>()) {
        auto& held = *static_cast<beast_target_dummy*>(d);
        held.special_palette = spr_rat_palette;
        held.elite_type = rat_type;
    }
}

void rat::count() { jump_cd = std::min(jump_cd + 1, hop_cd_max); }

void rat::act()
{
    switch (state) {
    case idle: rest(); break;
    case running: run(); break;
    case turning:
        image = 0;
        idle_walk_timer = 12; // the idle after a turn is short
        enemy_turn(idle);
        break;
    case hopping_up:
    case hopping_down: hop(); break;
    case biting: bite(); break;
    default: break;
    }
}

void rat::run()
{
    if (rt::Instance* w = wall_in(*this)) {
        const rt::Box wb = w->box(), b = box();
        // Turns only if the wall sticks out past the rat's front: facing left with its own left
        // edge at 100, a wall edge at 90 turns it, one at 104 lets it run on and out.
        if (facing() < 0 ? wb.left < b.left : wb.right > b.right) return enter(turning);
    }
    float_x += x_speed * facing();
    x = rt::round(float_x);
    image = state_counter / 4;
    if (!wall_in(*this)) decide();
}

void rat::rest()
{
    if (rt::Instance* w = wall_in(*this)) {
        // Stuck in a wall: out by the way its back is clear of, or turn away from it.
        const rt::Box wb = w->box(), b = box();
        const bool past_back = facing() > 0 ? wb.left < b.left : wb.right > b.right;
        return enter(past_back ? running : turning);
    }
    image = state_counter / 40;
    decide();
}

// The checks report through state, so success is read from there. The second pair runs only if the
// first found nothing; on failure jump_cd stays full and decide may try again on its next pass.
bool rat::try_hop()
{
    enemy_down_check(4, true);
    enemy_up_check(4, true);
    if (state != hopping_up && state != hopping_down) {
        enemy_down_check(2, false);
        enemy_up_check(2, false);
    }
    if (state != hopping_up && state != hopping_down) return false;
    state_counter = 0;
    jump_cd = 0;
    return true;
}

void rat::decide()
{
    if (state_counter < state_delay) return;
    rt::Instance* h = combat::hero();
    const int before = state;
    const double f = facing();
    // Signed distance along the facing, positive in front: at x 160 facing left, a hero at 100 is
    // 60 ahead and one at 200 is -40.
    const double ahead = h ? f * (h->x - x) : 0;
    if (h && jump_cd == hop_cd_max && std::abs(y - h->y) > 16 && try_hop()) return;
    enemy_turn_check(h && !facing_player_check() && ahead >= -40);
    // enemy_turn_check may have changed the state; going on would overrule it.
    if (state != before) return;
    // A hero far behind is not answered at once: from 72 px when running, or 120 px when resting,
    // each pass has about one chance in 90 to turn.
    if (h && -ahead >= (state == running ? 72 : 120) && rt::irandom(90) == 0) return enter(turning);
    if (combat::wall_meets(*this, x + 20 * f, y)) return enter(turning);
    if (h && y >= h->y - 24 && y < h->y + 18 && facing_player_check() && ahead <= (state == running ? 30 : 32) &&
        !combat::wall_on_line(x, y, h->x, h->y))
        return enter(biting);
    if (state_counter < idle_walk_timer) return;
    if (state == running) {
        enter(idle);
        idle_walk_timer = 60 + rt::irandom(180);
    } else {
        enter(running);
        idle_walk_timer = 60 + rt::irandom(360);
    }
}

void rat::hop()
{
    constexpr int sound = 1, lift = 16, air_end = 72, settle = 80, short_landing = 56, done = 88;
    const int c = state_counter;
    if (c == sound) rt::play_sound_on(monster_emitter, snd_imp_jump, {.priority = 10});
    image = c <= lift ? c / 8 : c <= air_end ? 2 + ((c - lift) % 24) / 3 : c <= settle ? 1 : 0;
    // Travel starts after the 16-step lift, one pixel a step, so y must be a whole number of
    // pixels from destination for the equality to stop it. An early arrival shortens the hang: a
    // 32-px hop gets there at step 48 and the counter jumps to 56.
    if (c > lift && y != destination) {
        y += destination > y ? 1 : -1;
        float_y = y;
        if (y == destination && state_counter < short_landing) state_counter = short_landing;
    }
    if (state_counter < done) return;
    state_counter = 0;
    jump_cd = rt::irandom(30); // the next hop is 150 steps away or more
    state = combat::wall_meets(*this, x + 16 * facing(), y) ? turning : running;
    idle_walk_timer = 60 + rt::irandom(360);
}

void rat::bite()
{
    constexpr int sweep = 16, strike = 24;
    image = state_counter / 8;
    if (state_counter == sweep) rt::play_sound_on(monster_emitter, snd_enemy_sweep, {.priority = 10});
    if (const int i = static_cast<int>(image); i >= 2 && i <= 4) enemy_push_x(facing());
    if (state_counter == strike)
        if (auto* b = rt::create<monster_hitbox>(x + 7 * facing(), y - 2, monster_effects_layer)) {
            b->xscale = facing();
            b->yscale = 0.5;
        }
    // Lasts one frame's time longer than the sprite: with 6 frames it ends at step 55. The long
    // idle set here does not hold back another bite, which decide may start once state_delay has
    // passed.
    if (state_counter >= 8 * (frame_count() + 1) - 1) {
        enter(idle);
        idle_walk_timer = 60 + rt::irandom(180);
    }
}

void rat::on_draw()
{
    // Its kind's fur unless hit or elite; no elite sign over so small a beast.
    rt::PaletteRow look = enemy_hit_palette_swap();
    if (!hit && elite_type <= 0) look = {spr_rat_palette, rat_type};
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .yscale = yscale, .alpha = alpha, .palette = look});
}

// ---- The markers

void rat_appear0::on_destroy()
{
    monster_appear::on_destroy();
    if (rat_type <= 0) return;
    if (rt::Instance* m = monster.get(); m && m->is<rat>()) {
        auto& r = *static_cast<rat*>(m);
        r.rat_type = rat_type;
        r.apply_rat_type();
    }
}

void rat_appear1::on_draw()
{
    // The shape takes the rat's fur from a frame of its rise on, once it reads as a rat.
    const rt::SpriteData* d = rt::sprite_data(figure);
    const double t = std::clamp(double(frame) / spawn_speed, 0.0, 1.0);
    if (!visible || !d || d->height <= 0 || elite_type > 0 || rat_type <= 0 || rise_frame() < fur_frame)
        return monster_appear::on_draw();
    // Shows the bottom rows in their final place, so the figure grows upward: at t 0.5 a 21-row
    // sprite shows 11 rows, from row 10 down. The light red strip marks the cut until t reaches 1.
    const int shown = static_cast<int>(std::ceil(d->height * t)), top = d->height - shown;
    const double left_x = x - d->origin_x * xscale, top_y = y - d->origin_y * yscale;
    rt::Look look{.xscale = xscale, .yscale = yscale, .palette = {spr_rat_palette, rat_type}};
    rt::draw_sprite_part(figure, 0, 0, top, d->width, shown, left_x, top_y + top * yscale, look);
    look.flat = rt::Paint{rt::ega::light_red};
    if (t < 1) rt::draw_sprite_part(figure, 0, 0, top, d->width, 2, left_x, top_y + top * yscale, look);
}

void rat_appear2::on_step()
{
    rat_appear1::on_step();
    if (!exists() || !active || g::monster_pause) return;
    // Worked out from xstart rather than added to x, so rounding never piles up: halfway through
    // spawn_speed the marker is 16 px forward.
    x = xstart + (xscale < 0 ? -1 : 1) * std::round(spawn_movement * frame / spawn_speed);
}
