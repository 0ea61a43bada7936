// A hand's life: buried and hidden until raised, then one attack picked by the hero's distance, and back down.
// Its attacks are in bone_hand_attacks.cpp; here are its creation, its step, its hurt rule and its death.
#include "content/graveyard/bone_hands/bone_hand.hpp"

#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(bonehand_stationary, breakable_bone)

namespace {
constexpr double rest_hp = 112;
constexpr double half_hp = rest_hp / 2;
constexpr double closed_guard_hp = 8; // a closed hand this weak shrugs every blow off
constexpr double handle_step = 80;    // the arm's bones repeat this far apart down into the earth
constexpr double handle_from = 22;    // and begin this far below the hand's origin
} // namespace

namespace grave {
std::vector<bonehand_stationary*> bone_hands()
{
    std::vector<bonehand_stationary*> hands;
    rt::each<bonehand_stationary>([&](bonehand_stationary& h) { hands.push_back(&h); });
    return hands;
}
} // namespace grave

bonehand_stationary::bonehand_stationary() { sprite = spr_bonehand_punch; }

void bonehand_stationary::on_create()
{
    breakable_bone::on_create();
    visible = false;
    hp = hp_max = rest_hp;
    bone_scale = 4;
    small = summoned = false;
    ult_charge = 1;
    channeling_floor = -4;
    image_speed = 0;
    const double room_h = rt::world().room_height();
    ground_level = room_h - 32;
    up_limit = room_h - 40;
    float_x = x;
    float_y = y;
    attack_se = rt::particle_emitter_create(g::se_system1);
}

void bonehand_stationary::on_user(int n)
{
    // The arena's script sends the hands a command they were never taught: only hits are answered.
    if (n == take_damage_op) take_damage();
}

void bonehand_stationary::on_step()
{
    if (active && !g::monster_pause) {
        state_counter += 1;
        look_for_state();
        hurt_hero_below();
        run_state();
    }
    summoned = !active; // a buried hand pays no charge or score
}

void bonehand_stationary::look_for_state()
{
    switch (state) {
    case snap: sprite = spr_bonehand_snap; break;
    case toss: sprite = spr_bonehand_throw; break;
    case slam_sweep: sprite = spr_bonehand_slam; break;
    case bang: sprite = spr_bonehand_bang; break;
    case taunt: sprite = spr_bonehand_taunt; break;
    default: sprite = spr_bonehand_punch; break;
    }
}

void bonehand_stationary::hurt_hero_below() const
{
    rt::Instance* h = combat::hero();
    if (h && !combat::facts(*h).invul && h->meets_rectangle(x - 6, y, x + 6, y + 32)) combat::hurt_hero(*h);
}

void bonehand_stationary::run_state()
{
    switch (state) {
    case buried: stay_buried(); break;
    case punch: rise_punch(); break;
    case retreat: sink_back(); break;
    case snap: snap_fingers(); break;
    case toss: toss_skulls(); break;
    case slam_sweep: sweep(); break;
    case bang: burst_skulls(); break;
    case taunt: laugh(); break;
    default: break;
    }
}

void bonehand_stationary::stay_buried()
{
    fx::burst(attack_se, fx::rectangle(x - 16, ground_level - 4, x + 16, ground_level), pt::bonehand_burrow, 2);
    image = 0;
    rt::Instance* h = combat::hero();
    if (state_counter == 1) {
        rt::play_sound_at(snd_digout_1, x, ground_level, {120, 450, 1}, {.priority = 20});
        // Half broken, it may come up right under the hero, unless a hand already waits there.
        if (phase == 2 && h && !rt::collision_line<bonehand_stationary>(h->x, y, h->x, y - 64) && rt::one_in(4))
            float_x = x = h->x;
    }
    if (h && h->x != x) xscale = h->x < x ? 1 : -1;
    if (state_counter >= idle_cd) choose_attack();
}

void bonehand_stationary::choose_attack()
{
    state_counter = 0;
    visible = true;
    rt::Instance* h = combat::hero();
    const double dx = h ? std::abs(h->x - x) : 1000;
    const double view_x = rt::view().x;
    speed_y = -4;
    if (dx <= 12) {
        state = punch;
        speed_y = 0;
    } else if (phase == 2 && dx >= 100 && rt::count<bonehand_skull>() < 2 && bang_loaded) {
        state = bang;
    } else if (dx >= 100 && view_x < x && x < view_x + 384) {
        state = snap;
    } else if (dx <= 60) {
        state = slam_sweep;
    } else {
        state = toss;
    }
    look_for_state();
}

void bonehand_stationary::down()
{
    y = float_y = ystart;
    state = buried;
    state_counter = 0;
    open = false;
    visible = false;
    active = false;
    image = 0;
    speed_y = 0;
    speed_y_delta = 0;
}

void bonehand_stationary::advance_look(double rate, double to) { image = std::min(image + rate, to); }

bool bonehand_stationary::drift_home(double look_rate)
{
    const double last = frames_of(sprite) - 1;
    if (image < last)
        advance_look(look_rate, last);
    else if (speed_y < 4)
        speed_y += 0.25;
    move_by_speed();
    return y >= ystart;
}

void bonehand_stationary::move_by_speed()
{
    float_y += speed_y;
    y = rt::round(float_y);
}

void bonehand_stationary::rise_shedding_bones()
{
    image = 0;
    move_by_speed();
    fall_particles();
}

void bonehand_stationary::fall_particles()
{
    fx::burst(attack_se, fx::rectangle(x - 8, y - 24, x + 8, y - 16), pt::bone_fall, 1);
}

// ---- its hurt rule and death

void bonehand_stationary::take_damage()
{
    if (!active || hp <= 0) return; // a buried hand is out of reach
    rt::Instance* h = combat::hero();
    const ChargeTarget me{summoned, true, hp, hp_max, ult_charge, elite_type, x, y};
    double dealt = std::floor(damage) + 1;
    if (open) {
        dealt *= 4;
        const rt::Box b = box();
        const bool right_of_hero = h && x > h->x;
        pt::bonehand_damage->set_direction(right_of_hero ? 0 : 120, right_of_hero ? 60 : 180);
        fx::burst(attack_se, fx::rectangle(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4), pt::bonehand_damage, 40);
        blood_charge(me, std::min(dealt, hp));
    } else if (hp <= closed_guard_hp) {
        // Nearly broken, the closed fist shrugs the blow off: it can only be finished while its palm is open.
        glance();
        return;
    }
    const double lost = std::min(hp, dealt);
    hp -= lost;
    hit = true;
    timers[death] = hp <= 0 ? 1 : 4;
    if (open) player_ult_charge(me, lost);
    burst(2 + bone_scale, 10 + 6 * bone_scale);
    if (hp <= half_hp && phase == 1) phase = 2;
}

void bonehand_stationary::end_hit_flash()
{
    if (hp <= 0)
        if (auto* c = rt::create<bonehand_corpse>(x, y, layer())) {
            c->xscale = xscale;
            c->on_user(bonehand_corpse::damp_push_at_edge_op);
        }
    breakable_bone::end_hit_flash();
}

void bonehand_stationary::on_destroy()
{
    hp_max = 125; // what a broken hand pays: 250 and one kill while it is up
    combat::enemy_score_up(*this, 0);
}

void bonehand_stationary::on_clean_up()
{
    rt::particle_emitter_destroy(attack_se);
    breakable_bone::on_clean_up();
}

void bonehand_stationary::on_draw()
{
    if (!visible) return;
    const rt::PaletteRow flash = hit ? rt::PaletteRow{spr_lighten_palette_props, 1} : rt::PaletteRow{};
    const double bottom = rt::world().room_height();
    for (double ay = y + handle_from; ay < bottom; ay += handle_step)
        rt::draw_sprite(spr_bonehand_handle, 0, x, ay, {.xscale = xscale, .palette = flash});
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .palette = flash});
}
