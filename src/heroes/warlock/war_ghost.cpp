#include "heroes/warlock/war_ghost.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/warlock/warlock.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <vector>

namespace {
const rt::Sprite spr_war_ult_start{"spr_war_ult_start"}, spr_war_ghost{"spr_war_ghost"},
    spr_war_ghost_idle{"spr_war_ghost_idle"}, spr_war_ghost_turn{"spr_war_ghost_turn"},
    spr_war_ghost_move{"spr_war_ghost_move"}, spr_war_ghost_blur{"spr_war_ghost_blur"},
    spr_war_ghost_attack{"spr_war_ghost_attack"}, spr_war_ghost_out{"spr_war_ghost_out"};
const rt::Sound snd_beast_attack_confirm{"snd_beast_attack_confirm"};
// The start animation calls the spectre at its 53rd step and loops frames 5 to 8 until it has appeared.
enum Summon { summon_at = 53, loop_back = 30 };
enum Strike { first_blow = 30, second_chance = 54, second_blow = 60 };
constexpr int columns = 12, rows = 7;

bool eligible(const breakable& b) { return (!b.summoned || b.summoned_target); }
bool strictly_in_view(double px, double py)
{
    const rt::View& v = rt::view();
    return px > v.x && px < v.right() && py > v.y && py < v.bottom();
}
} // namespace

// ---- The warlock's Retribution start

void warlock::retribution_start()
{
    ult_charge = 0;
    if (action_timer < 0) action_timer = 0;
    sprite = spr_war_ult_start;
    image = rt::div(action_timer, ult_speed);
    const int k = ++action_timer;
    if (k == summon_at) {
        war_ghost* g = rt::first<war_ghost>();
        if (!g) {
            if (auto* n = rt::create_at_depth<war_ghost>(x, y - 10, depth() - 2)) n->xscale = facing();
            action_timer = loop_back;
        } else if (g->state == war_ghost::appearing) {
            action_timer = loop_back;
        }
    }
    if (k == 1) {
        ghost_attacks = ghost_attacks_max;
        rt::create_at_depth<ult_pause>(rt::view().x, rt::view().y, 15);
        rt::Box b = box();
        ult_se = rt::particle_emitter_create(g::se_system2);
        rt::particle_emitter_region(ult_se, b.left - 3, b.right + 3, b.top - 10, b.bottom, rt::RegionShape::rectangle,
                                    rt::RegionDistribution::linear);
    }
    if (rt::particle_emitter_exists(ult_se)) rt::particle_emitter_burst(ult_se, pt::cow_ult, 3);
    if (action_timer >= ult_speed * frames_of(spr_war_ult_start) - 1) {
        action_timer = 0;
        ult_start = false;
        ult_on = true;
        rt::particle_emitter_destroy(ult_se);
        ult_se = {};
    }
}

// ---- The spectre

war_ghost::war_ghost() { sprite = spr_war_ghost; }

void war_ghost::on_create()
{
    my_parent = rt::first<warlock>();
    move_x = dest_x = float_x = x;
    move_y = dest_y = float_y = y;
    if (warlock* h = my_parent.get()) x_buffer = h->x, y_buffer = h->y;
    image_speed = 0;
    attack_se = rt::particle_emitter_create(g::se_system2);
}

void war_ghost::on_clean_up() { rt::particle_emitter_destroy(attack_se); }

void war_ghost::put(double px, double py)
{
    float_x = px, float_y = py;
    x = rt::round(px), y = rt::round(py);
}

void war_ghost::on_step()
{
    warlock* h = my_parent.get();
    ++frame;
    if (frame % 2 == 0) {
        rt::particle_emitter_region(attack_se, x - 8, x + 8, y - 12, y + 6, rt::RegionShape::rectangle,
                                    rt::RegionDistribution::linear);
        rt::particle_emitter_burst(attack_se, pt::war_ghost1, 1);
    }
    if (!h) return;
    switch (state) {
    case appearing:
        sprite = spr_war_ghost;
        image = rt::div(frame, appear_speed);
        if (image >= frame_count() - 1) {
            image = frame_count() - 1;
            state = following, frame = 0;
        }
        break;
    case following:
        if (!h->ult_start) set_layer(rt::layer_or_create("Player_Effects", 40));
        if (attack_cd <= 0 && !g::player_pause) {
            if (choose_cell()) return;
        } else {
            --attack_cd;
        }
        follow();
        break;
    case gliding: glide(); break;
    case turning:
        sprite = spr_war_ghost_turn;
        if (frame >= turn_rate) {
            xscale = -xscale;
            state = gliding, frame = 0;
        }
        break;
    case striking: strike(); break;
    case fading:
        sprite = spr_war_ghost_out;
        image = rt::div(frame, appear_speed);
        if (frame >= appear_speed * frame_count()) {
            h->ult_on = false;
            destroy();
        }
        break;
    default: break;
    }
}

bool war_ghost::choose_cell()
{
    warlock* h = my_parent.get();
    const rt::View& v = rt::view();
    attack_cd = attack_cd_max;
    if (!mage_screen::objects_on_screen(16)) return false;
    std::vector<double> score(columns * rows, 0);
    bool any = false;
    rt::each<breakable>([&](breakable& b) {
        if (!strictly_in_view(b.x, b.y) || !eligible(b) || b.armor >= 2) return;
        const int c = static_cast<int>((b.x - v.x) / screen_div), r = static_cast<int>((b.y - v.y) / screen_div);
        if (c < 0 || c >= columns || r < 0 || r >= rows) return;
        any = true;
        double add = b.summoned ? b.hp : 3 * b.hp;
        const double d = rt::point_distance(h->x, h->y, b.x, b.y);
        if (rt::div(d, 16) < 5) add += rt::div(d, 4);
        score[static_cast<std::size_t>(c * rows + r)] += add;
    });
    int best_c = -1, best_r = -1;
    double best = 0;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows - 1; ++r)
            if (score[static_cast<std::size_t>(c * rows + r)] > best)
                best = score[static_cast<std::size_t>(c * rows + r)], best_c = c, best_r = r;
    if (!any || best_c < 0) return false;
    attack_side = best_c <= attack_side_border             ? -1
                  : best_c >= columns - attack_side_border ? 1
                                                           : static_cast<int>(h->facing());
    dest_x = v.x + best_c * screen_div - 10 * attack_side;
    dest_y = v.y + best_r * screen_div + 16;
    frame = 0;
    attacking = true;
    const bool facing_right_way = (xscale < 0 ? -1 : 1) == attack_side;
    if (std::abs(dest_x - x) <= 8 && std::abs(dest_y - y) <= 8 && facing_right_way)
        state = striking;
    else
        state = facing_right_way ? gliding : turning;
    return true;
}

void war_ghost::follow()
{
    warlock* h = my_parent.get();
    if (std::abs(x - h->x) <= 8) {
        sprite = spr_war_ghost_turn, image = 0;
    } else {
        sprite = spr_war_ghost_idle, image = rt::div(frame, idle_speed);
    }
    xscale = x > h->x ? -1 : 1;
    const double wanted = x_buffer - h->facing() * x_shift;
    if (std::abs(wanted - x) >= 160 || std::abs(y_buffer - y) >= 120) {
        glide_to(h->x - h->facing() * x_shift, h->y - y_shift);
    } else {
        float_x += 0.1 * (wanted - x);
        const double bob = static_cast<int>(rt::div(frame, idle_speed)) % 2 == 1 ? 1 : 0;
        float_y += 0.1 * (y_buffer - y_shift - y + bob);
        x = rt::round(float_x), y = rt::round(float_y);
    }
    x_buffer = h->x, y_buffer = h->y;
}

void war_ghost::glide_to(double tx, double ty)
{
    state = gliding, frame = 0;
    dest_x = tx, dest_y = ty;
}

void war_ghost::glide()
{
    const double ox = x, oy = y;
    if (frame == 1) {
        move_x = (dest_x - x) / move_speed;
        move_y = (dest_y - y) / move_speed;
        blink = std::abs(move_x) + std::abs(move_y) > 6;
        if (blink) {
            double dir = rt::point_direction(x, y, dest_x, dest_y);
            if (dir >= 348.75) dir = 0;
            const int step = static_cast<int>(rt::round(dir / 22.5)) % 16;
            // Mirror images share a pair: 90/270 -> 0, 67.5/112.5 -> 1, ... 0/180 -> 4, 202.5/337.5 -> 5 ...
            const int fold = step <= 4 ? 4 - step : step <= 8 ? step - 4 : step <= 12 ? 12 - step : step - 12;
            blink_frame = step <= 8 ? 2 * (4 - fold) : 2 * (4 + (4 - fold));
            if (step == 4 || step == 12) blink_frame = 0;
            if (step == 0 || step == 8) blink_frame = 8;
        }
    }
    if (blink) {
        sprite = spr_war_ghost_blur;
        image = blink_frame + (frame == 1 || frame == move_speed ? 0 : 1);
    } else {
        sprite = spr_war_ghost_move, image = 0;
    }
    put(float_x + move_x, float_y + move_y);
    if (frame >= move_speed) {
        put(dest_x, dest_y);
        state = attacking ? striking : following;
        frame = 0;
        blink = false;
    }
    for (double shift : {-12.0, 0.0, 12.0}) {
        rt::particle_emitter_region(attack_se, ox, x, oy + shift, y + shift, rt::RegionShape::line,
                                    rt::RegionDistribution::linear);
        rt::particle_emitter_burst(attack_se, pt::war_fire1_trail, 2);
    }
}

breakable* war_ghost::in_reach(double reach, double half) const
{
    return rt::collision_rectangle<breakable>(x, y - half, x + reach * (xscale < 0 ? -1 : 1), y + half);
}

void war_ghost::break_off()
{
    attacking = false;
    state = following, frame = 0;
}

void war_ghost::strike()
{
    warlock* h = my_parent.get();
    const double f = xscale < 0 ? -1 : 1;
    sprite = spr_war_ghost_attack;
    image = rt::div(frame, attack_speed);
    if (frame < first_blow && !in_reach(32, 16)) {
        if (!mage_screen::objects_on_screen(16)) return break_off();
        breakable *best = nullptr, *fallback = nullptr;
        double bd = 0, fd = 0;
        rt::each<breakable>([&](breakable& b) {
            if (!strictly_in_view(b.x, b.y) || b.armor > 1) return;
            const double d = rt::point_distance(x, y, b.x, b.y);
            if (!b.summoned) {
                if (!best || d < bd) best = &b, bd = d;
            } else if (b.summoned_target) {
                if (!fallback || d < fd) fallback = &b, fd = d;
            }
        });
        breakable* t = best ? best : fallback;
        if (!t) return break_off();
        if ((best ? bd : fd) > 128) {
            attack_cd = 1;
            return break_off();
        }
        double face = f;
        if ((t->x - x) * f < 0) {
            sprite = spr_war_ghost_turn, image = 0;
            xscale = -xscale;
            face = -f;
            attack_side = static_cast<int>(face);
        }
        move_x = rt::sign(t->x - x) * rt::clamp(std::abs(t->x - 16 * face - x) / 10, 3, 16);
        move_y = rt::sign(t->y - y) * rt::clamp(std::abs(t->y - y) / 10, 2, 16);
        put(float_x + move_x, float_y + move_y);
    }
    if (frame == first_blow || frame == second_blow) {
        rt::play_sound_at(snd_beast_attack_confirm, x, y, {120, 400, 1});
        if (f > 0)
            pt::war_melee->set_direction(345, 420, 0, 5);
        else
            pt::war_melee->set_direction(120, 195, 0, 5);
        rt::particle_emitter_region(attack_se, x + 4 * f, x + 12 * f, y - 4, y + 4, rt::RegionShape::rectangle,
                                    rt::RegionDistribution::linear);
        rt::particle_emitter_burst(attack_se, pt::war_melee, 12);
        put(float_x + 4 * attack_side, float_y);
        if (auto* hb = rt::create<ghost_hitbox>(x - 10 * f, y - 16, layer())) {
            hb->xscale = 3 * f;
            hb->yscale = 2;
        }
        if (--h->ghost_attacks <= 0) {
            state = fading, frame = 0;
            return;
        }
    }
    const int last = attack_speed * frame_count() - 1;
    if (frame == second_chance && !in_reach(32, 16)) frame = last;
    if (frame >= last) {
        breakable* b = in_reach(48, 20);
        if (b && b->armor < 2)
            frame = 0;
        else
            break_off();
    }
}

void ghost_hitbox::on_create()
{
    charged_hitbox::on_create();
    damage = 1.5;
}

MK_CLASS(war_ghost, rt::Instance)
MK_CLASS(ghost_hitbox, charged_hitbox)
