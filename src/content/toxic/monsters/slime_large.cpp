// The large slime: it floats toward the hero's height and, when he is diagonally close, throws out four spikes
// of acid at the corners of a square around itself.
#include "combat/artifacts.hpp"
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "core/globals.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

// Drives the large slime through three states: it drifts until its cool-down is full and the hero
// is diagonally close, winds up for 40 steps, spikes, then zeroes the cool-down and drifts again.
// count() fills that cool-down apart from the state methods. Heading and vertical pull are kept in
// xscale and y_speed_delta_current, which drift() flips at walls or when the slime strays too far
// from the hero.
MK_CLASS(slime_l, slime)

namespace {
constexpr double strike_range = 88, strike_offset = 20;
constexpr int wind_up_steps = 40, hold_steps = 20;
constexpr int acid_thorns = 2; // the spike ring's look of this kind
} // namespace

slime_l::slime_l() { sprite = spr_slime_l_idle; }

void slime_l::on_create()
{
    slime::on_create();
    hp_max = hp = 6;
    x_speed = 0.4;
    y_speed_max = 0.35;
    y_speed_delta = 0.05;
    y_speed_delta_current = -1;
    turn_delay = 60;
    turn_distance = 200;
    attack_cd_max = 240, attack_cd = 0;
    drop_parts = true;
    merging_parts = true;
    summoned_parts = false;
    merged_score = false;
    arise_frame = 7;
    float_ = true;
    melee_cd = true;
    timers[melee_release] = 15;
    state = drifting;
    spawner = rt::Class::of<slime_l_appear>();
    sprite_array = {{spr_slime_l_idle, {}}, {spr_slime_l_idle, {}}, {}, {}, {}, {spr_slime_l_attack, {}}};
    elite_create();
    // elite_create() comes first because the kind is read here, and the thorned values then
    // overwrite the speeds set above.
    if (elite_type == elite::spike || elite_type == elite::spike2) become_thorned();
}

// A spike elite of this size grows its own green thorns and bleeds instead of glittering; it is tougher and
// quicker than the rule alone makes it.
void slime_l::become_thorned()
{
    if (auto* ring = static_cast<elite_spike_control*>(spike_control.get())) {
        ring->spike_sprite_n = acid_thorns;
        ring->on_user(elite_spike_control::apply_sprite_set_op);
    }
    elite_particle = combat::types().elite_blood;
    hp_max += 9 - 4 * combat::artifact(combat::elite_weakener);
    // Refilled after hp_max has grown; otherwise it would start with part of its health missing.
    hp = hp_max;
    x_speed = 0.6;
    y_speed_max = 0.6;
}

void slime_l::count()
{
    // A step with hit set adds 16 instead of 1, so a cool-down of 200 reaches 216 at once. The cap
    // of 240 is the value drift() waits for.
    attack_cd = std::min(attack_cd + 1 + (hit ? 15 : 0), attack_cd_max); // a hit makes it strike back sooner
    slime::count();
}

bool slime_l::touches(const rt::Instance& h) const { return h.meets_circle(x, y, 8); }

void slime_l::behave()
{
    switch (state) {
    case drifting: drift(); break;
    case winding_up:
        enemy_image_index_cycle(80);
        if (state_counter >= wind_up_steps) enter(spiking);
        break;
    case spiking: spike(); break;
    default: break;
    }
}

void slime_l::drift()
{
    enemy_image_index_cycle(80);
    rt::Instance* h = combat::hero();
    const double hx = h ? h->x : x, hy = h ? h->y : y;
    // Being near is not enough, since the spikes run along the diagonals: a hero 50 across and 50
    // down is about 71 away and counts, one 80 across and 10 down does not.
    if (h && attack_cd >= attack_cd_max && rt::point_distance(x, y, hx, hy) < strike_range &&
        std::abs(x - hx) > strike_offset && std::abs(y - hy) > strike_offset) {
        enter(winding_up);
        return;
    }
    float_x += x_speed * facing();
    x = float_x;
    const rt::View& v = rt::view();
    const bool off_view_x = x < v.x || x >= v.right();
    // A wall turns it at once. Otherwise it flies on past the hero and turns back after 60 steps
    // or more, once it is over 200 away across or out of view.
    if (combat::wall_meets(*this, x + 2 * facing(), y) ||
        (state_counter >= 60 && !facing_player_check() && (std::abs(x - hx) > turn_distance || off_view_x))) {
        xscale = -xscale;
        state_counter = 0;
    }
    float_y += y_speed;
    y = float_y;
    const double dir = y_speed > 0 ? 1 : y_speed < 0 ? -1 : 0;
    if (dir != 0 && combat::wall_meets(*this, x, y + dir)) {
        y_speed_delta_current = -y_speed_delta_current;
        // Half the speed is kept, but no less than 0.05: moving down at 0.3 with a downward pull,
        // it leaves upward at 0.15.
        y_speed = y_speed_delta_current * std::max(0.05, std::abs(y_speed) / 2);
    } else {
        const bool going_away = (dir > 0 && y > hy) || (dir < 0 && y < hy);
        const bool off_view_y = y < v.y || y >= v.bottom();
        if (going_away && (std::abs(y - hy) > turn_distance / 2 || off_view_y)) y_speed_delta_current = hy > y ? 1 : -1;
    }
    // The cap applies along the pull, so braking is not blocked: at -0.35 with a pull of 1 the
    // product is -0.35, below the limit, and the speed becomes -0.3.
    if (y_speed * y_speed_delta_current < y_speed_max) y_speed += y_speed_delta * y_speed_delta_current;
}

void slime_l::spike()
{
    const rt::SpriteData* d = rt::sprite_data(spr_slime_l_attack);
    const int n = std::max(1, d ? d->frame_count : 1);
    // The timing follows the sprite's length. With 10 frames the spikes come out for 60 steps,
    // hold for 20 and draw back for 60; the strike falls on step 30 and the diagonals hurt from 31
    // to 109.
    const int p1 = 6 * n, p2 = hold_steps, p3 = 6 * n;
    const double c1 = std::floor((d ? d->width : 40) / 2.0), c2 = c1 - 8;
    const int c = state_counter;
    const int strike = static_cast<int>(rt::round(p1 / 2.0));
    if (c == 1) rt::play_sound_on(monster_emitter, snd_slime_windup, {.priority = 10});
    if (c < p1)
        enemy_image_index(0, p1, 0, n - 1);
    else if (c <= p1 + p2)
        image = n - 1;
    else
        enemy_image_index(p1 + p2 + 1, p3, n - 1, 0);
    if (c == strike) {
        rt::play_sound_on(monster_emitter, snd_slime_land, {.priority = 10});
        const double corners[4][2] = {{-c2, -c2}, {c2, -c2}, {c2, c2}, {-c2, c2}};
        for (const auto& k : corners) {
            const double cx = x + k[0], cy = y + k[1];
            if (auto* hb = rt::create<monster_hitbox>(cx, cy, layer_start)) {
                hb->sprite = spr_empty_hitbox_center_round;
                hb->timers[0] = p1 + p2;
            }
            fx::burst(acid_se1, fx::rectangle(cx - 12, cy - 12, cx + 12, cy + 12), pt::acid_se, 8);
        }
    }
    if (c > strike && c < p1 + p2 + p3 / 2)
        if (rt::Instance* h = combat::hero();
            h && !combat::facts(*h).invul &&
            (h->meets_line(x - c1, y - c1, x + c1, y + c1) || h->meets_line(x - c1, y + c1, x + c1, y - c1)))
            combat::hurt_hero(*h);
    if (c >= p1 + p2 + p3) {
        enter(drifting);
        attack_cd = 0;
    }
}

void slime_l::split()
{
    const bool crowded = combat::wall_on_line(x - 16, y, x + 16, y);
    const double spread = crowded ? 4 : 8;
    for (int i = 0; i < 4; ++i) {
        // Sides alternate, so two go each way, and the flag set for the first two falls to one on
        // each side.
        const double side = i % 2 == 0 ? facing() : -facing();
        throw_small(x + spread * side, y + rt::irandom_range(-6, 6), side, i < 2);
    }
}
