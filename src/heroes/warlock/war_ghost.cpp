/*
 * Moves the warlock's spectre through its states, from appearing to fading out. on_step counts
 * frame up and then runs the current state; a state hands over by setting state and zeroing frame,
 * so the next one starts with frame at 1. While following, choose_cell looks for prey and sends
 * the spectre there by way of turning and gliding, or straight into striking. float_x and float_y
 * carry the unrounded position behind x and y.
 */
#include "heroes/warlock/war_ghost.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/warlock/warlock.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <array>
#include <cmath>
#include <vector>

namespace {
const rt::Sprite spr_war_ghost{"spr_war_ghost"}, spr_war_ghost_idle{"spr_war_ghost_idle"},
    spr_war_ghost_turn{"spr_war_ghost_turn"}, spr_war_ghost_move{"spr_war_ghost_move"},
    spr_war_ghost_blur{"spr_war_ghost_blur"}, spr_war_ghost_out{"spr_war_ghost_out"};
constexpr int columns = 12, rows = 7;
// The first blur frame of a blink by its direction in 22.5-degree steps: mirror images share a pair.
constexpr std::array<int, 16> blur_pair{8, 6, 4, 2, 0, 2, 4, 6, 8, 10, 12, 14, 0, 14, 12, 10};

bool eligible(const breakable& b) { return (!b.summoned || b.summoned_target); }
bool strictly_in_view(double px, double py)
{
    const rt::View& v = rt::view();
    return px > v.x && px < v.right() && py > v.y && py < v.bottom();
}
} // namespace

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

// Rounding only x and y keeps the fractions in float_x and float_y; otherwise a run of moves of
// 0.4 would never add up to a pixel.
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
        fx::burst(attack_se, fx::rectangle(x - 8, y - 12, x + 8, y + 6), pt::war_ghost1, 1);
    }
    // Without the hero the trail goes on but no state runs, which lets the state methods use
    // my_parent without a null test.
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
        // The cooldown counts down in this state only. A successful choice returns at once, since
        // the state has changed and follow() must not move the spectre as well.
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
    // Reset before any test can fail, so a fruitless search is not repeated on the very next step.
    attack_cd = attack_cd_max;
    if (!mage_screen::objects_on_screen(16)) return false;
    std::vector<double> score(columns * rows, 0);
    bool any = false;
    rt::each<breakable>([&](breakable& b) {
        if (!strictly_in_view(b.x, b.y) || !eligible(b) || b.armor >= 2) return;
        const int c = static_cast<int>((b.x - v.x) / screen_div), r = static_cast<int>((b.y - v.y) / screen_div);
        if (c < 0 || c >= columns || r < 0 || r >= rows) return;
        any = true;
        // Prey that was not summoned counts three times its hp, a summoned target once, and all
        // prey in a cell adds up. Within 80 px of the hero a quarter of the distance is added: 72
        // px gives 18.
        double add = b.summoned ? b.hp : 3 * b.hp;
        const double d = rt::point_distance(h->x, h->y, b.x, b.y);
        if (rt::div(d, 16) < 5) add += rt::div(d, 4);
        score[static_cast<std::size_t>(c * rows + r)] += add;
    });
    // The last row is scored but not searched, so prey there alone yields no cell. The strict
    // comparison leaves out cells worth 0 and gives a tie to the leftmost column, then the topmost
    // row.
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
    // For column 5, row 3 and side 1 this is 160 - 10 = 150 px right of the view's corner and 96 +
    // 16 = 112 px below it.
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
    // Far from him it glides to his present place; nearer, it closes a tenth of the gap each step,
    // 5 px for a gap of 50.
    if (std::abs(wanted - x) >= 160 || std::abs(y_buffer - y) >= 120) {
        glide_to(h->x - h->facing() * x_shift, h->y - y_shift);
    } else {
        float_x += 0.1 * (wanted - x);
        const double bob = static_cast<int>(rt::div(frame, idle_speed)) % 2 == 1 ? 1 : 0;
        float_y += 0.1 * (y_buffer - y_shift - y + bob);
        x = rt::round(float_x), y = rt::round(float_y);
    }
    // Stored last, so the next step eases toward where he was one step earlier.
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
    // The pace is fixed on the first step for the whole glide: 80 px over move_speed = 8 steps is
    // 10 px a step. A sum of both axes above 6 makes it a blink.
    if (frame == 1) {
        move_x = (dest_x - x) / move_speed;
        move_y = (dest_y - y) / move_speed;
        blink = std::abs(move_x) + std::abs(move_y) > 6;
        if (blink) {
            double dir = rt::point_direction(x, y, dest_x, dest_y);
            if (dir >= 348.75) dir = 0;
            const int step = static_cast<int>(rt::round(dir / 22.5)) % 16;
            blink_frame = blur_pair[static_cast<std::size_t>(step)];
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
        // Landing exactly on the target removes what the repeated additions left over. attacking
        // then tells a hunt, which goes on to strike, from mere catching up with the hero.
        put(dest_x, dest_y);
        state = attacking ? striking : following;
        frame = 0;
        blink = false;
    }
    for (double shift : {-12.0, 0.0, 12.0}) {
        fx::burst(attack_se, fx::line(ox, oy + shift, x, y + shift), pt::war_fire1_trail, 2);
    }
}

MK_CLASS(war_ghost, rt::Instance)
MK_CLASS(ghost_hitbox, charged_hitbox)
