// The chest: the rib cage with its laser skulls, and the trunk and legs behind it.
#include "combat/hero_link.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/sparkle.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

// The dragon's chest follows the head's height, fades in and out, and fires laser skulls from
// eight spots in the rib cage as a digit string dictates. The cage consumes that string in its
// step, creates a skull per shot and carries the living ones along as it moves; each skull then
// aims, strikes and destroys itself. The spot table and the list of living skulls share one index,
// running from the rightmost target to the leftmost. The trunk follows the head on its own, but
// the cage switches its visibility halfway through a fade.
MK_CLASS(bonedragon_ribs, rt::Instance)
MK_CLASS(bonedragon_rib_skull, rt::Instance)
MK_CLASS(bonedragon_body, rt::Instance)

namespace {
constexpr rt::Colour laser_red = rt::make_colour(255, 85, 85);
const rt::Sound snd_zap_attack_1_rib{"snd_zap_attack_1"};
constexpr double cage_half_width = 80; // where the cage's picture begins left of its middle, when it has none

// With no target, or one at -500 or higher up, the caller's own resting height comes back, so its
// offset becomes 0 and the part stays put.
double followed_y(const rt::Ref<rt::Instance>& target, double fallback)
{
    const rt::Instance* t = target.get();
    return t && t->y > -500 ? t->y : fallback; // a head waiting above the room is not followed up there
}
} // namespace

// ---- The cage

bonedragon_ribs::bonedragon_ribs()
{
    sprite = spr_bonedragon_ribs;
    image_speed = 0;
}

double bonedragon_ribs::left_edge_offset() const
{
    const rt::Box b = box();
    return b.empty() ? cage_half_width : x - b.left;
}

void bonedragon_ribs::on_create()
{
    attack_sequence.clear();
    attack_speed = 0;
    speed_multiplier = 20;
    default_y = y;
    target_y = bone_dragon::head();
    active = false;
    // 60 is fully faded out and 0 fully shown, so the cage begins hidden.
    pattern_frames = pattern_frame = 60;
    const double e = left_edge_offset();
    const rt::Sprite looks[4] = {spr_bonedragon_skull1, spr_bonedragon_skull2, spr_bonedragon_skull3,
                                 spr_bonedragon_skull4};
    const double dx[4] = {69, 63, 53, 43}, dy[4] = {36, 25, 16, 10};
    const double right_targets[4] = {280, 248, 216, 200}, left_targets[4] = {184, 168, 136, 102};
    for (int i = 0; i < 4; ++i) {
        // Spots 0 to 3 lie right of the middle and 4 to 7 mirror them in reverse order. With an
        // edge offset of 80, spot 0 is at 80 - 69 = 11 and spot 7 at 69 - 80 = -11, both 36 px
        // down.
        skull_array[i] = {e - dx[i], dy[i], looks[i], right_targets[i]};
        skull_array[4 + i] = {dx[3 - i] - e, dy[3 - i], looks[3 - i], left_targets[i]};
    }
}

int bonedragon_ribs::nearest_spot(double hero_x, double room_width)
{
    const double c = room_width / 2;
    const int k = static_cast<int>(rt::div(hero_x - (c - 80), 16));
    // A hero in mid-room gives k = 80 / 16 = 5 and spot 7 - 4 = 3. One 48 px further left gives k
    // = 2 and 7 - 2 = 5, which the next line raises to 6. That raise means spot 4 is not chosen by
    // aiming, only by its own digit.
    int p = 7 - static_cast<int>(std::ceil(0.8 * k));
    if (p > 3) ++p;
    return std::clamp(p, 0, 7);
}

double bonedragon_ribs::followed_shift() const
{
    // The cage leans sideways by a quarter of the head's shift, and not at all when the target is
    // missing or is not a head.
    if (const auto* h = dynamic_cast<const bonedragon_head*>(target_y.get())) return rt::round(0.25 * h->x_shift);
    return 0;
}

void bonedragon_ribs::on_step()
{
    if (g::monster_pause) return;
    auto* body = rt::first<bonedragon_body>();
    // An inactive cage only finishes its fade: it neither follows the head nor reads the attack
    // string.
    if (!active) {
        if (pattern_frame < 60 && ++pattern_frame == 30 && body) body->visible = false;
        return;
    }
    if (pattern_frame > 0 && --pattern_frame == 30 && body) body->visible = true;
    y = default_y + rt::round(y_mult1 * (followed_y(target_y, default_y) - default_y));
    // Living skulls are carried along vertically, and references to finished ones are cleared.
    for (int i = 0; i < 8; ++i) {
        if (bonedragon_rib_skull* s = skull[i].get())
            s->y = y + skull_array[i].dy;
        else
            skull[i] = {};
    }
    if (attack_speed != 0) {
        // This is an equality test, so frame must start below the period, or the shot would never
        // come.
        if (++frame == speed_multiplier * attack_speed) fire();
    } else if (attack_sequence.size() >= 2) {
        // The first digit is the pace, and each later digit is a skull counted from 1, with 9
        // meaning the spot nearest the hero. For "2159", the pace is 2 * 20 = 40 steps: spot 0
        // fires on the next step, spot 4 after 40 more, and the aimed one 40 after that.
        attack_speed = attack_sequence[0] - '0';
        attack_skull = attack_sequence[1] - '1';
        attack_sequence.erase(0, 2);
        // Starting one short of the period lets the first shot go on the next step instead of
        // after a full wait.
        frame = speed_multiplier * attack_speed - 1;
    } else {
        attack_sequence.clear();
    }
}

void bonedragon_ribs::fire()
{
    int spot_index = attack_skull;
    if (spot_index == 8) {
        const rt::Instance* h = combat::hero();
        spot_index = nearest_spot(h ? h->x : x, rt::world().room_width());
    }
    // Digits outside the table fall back to the nearest end of it.
    spot_index = std::clamp(spot_index, 0, 7);
    const spot& s = skull_array[spot_index];
    auto* rs = rt::create_at_depth<bonedragon_rib_skull>(x + s.dx, y + s.dy, 140);
    if (rs) {
        // These are set after creation because the skull's on_create gives target_x and snd_pitch
        // defaults of its own.
        rs->xscale = s.dx < 0 ? -1 : 1;
        rs->sprite = s.skull;
        rs->target_x = s.target_x;
        rs->snd_pitch = 0.85 + 0.05 * std::abs(3 - spot_index);
        skull[spot_index] = rs;
    }
    frame = 0;
    // The pace stays until the string is used up; setting it to 0 then lets the next string bring
    // a new one.
    if (!attack_sequence.empty()) {
        attack_skull = attack_sequence[0] - '1';
        attack_sequence.erase(0, 1);
    } else {
        attack_speed = 0;
    }
}

void bonedragon_ribs::on_user(int n)
{
    if (n != stop_lasers_op) return;
    attack_sequence.clear();
    attack_speed = 0;
    for (auto& s : skull) s.destroy();
}

void bonedragon_ribs::on_draw()
{
    const double e = left_edge_offset();
    const double s = y - default_y;
    const double xs = followed_shift();
    rt::Look plain, mirrored{.xscale = -1};
    if (pattern_frame > 0) plain.palette = mirrored.palette = bone_dragon::fade_row(pattern_frame);
    // The arm has eight poses over a travel of 56 px: a shift of -4 gives pose 0, 20 gives 3 and
    // 52 gives 7.
    const int arm_frame = std::clamp(static_cast<int>(rt::round(7 * (s + 4) / 56)), 0, 7);
    const double arm_y = y + 40 - rt::round(0.1 * s);
    rt::draw_sprite(spr_bonedragon_arm, arm_frame, x - (82 - e) + xs, arm_y, mirrored);
    rt::draw_sprite(spr_bonedragon_arm, arm_frame, x + (82 - e) + xs, arm_y, plain);
    const struct {
        rt::Sprite sprite;
        double dx, top, share;
    } pairs[] = {{spr_bonedragon_rib4, 6, 30, y_mult4},
                 {spr_bonedragon_rib3, 8, 30, y_mult3},
                 {spr_bonedragon_rib2, 13, 13, y_mult2}};
    for (const auto& p : pairs) {
        // The rib pairs hang from ystart and take different shares of the cage's shift, so they
        // spread or close as it moves.
        const double py = ystart + p.top + rt::round(s * p.share);
        rt::draw_sprite(p.sprite, 0, x - (p.dx - e), py, mirrored);
        rt::draw_sprite(p.sprite, 0, x + (p.dx - e), py, plain);
    }
    rt::draw_sprite(sprite, image, x + xs, y, plain);
}

// ---- A laser skull

bonedragon_rib_skull::bonedragon_rib_skull()
{
    sprite = spr_bonedragon_skull1;
    image_speed = 0;
}

void bonedragon_rib_skull::on_create()
{
    target_x = 0;
    target_y = rt::world().room_height() - 33;
    frame = 0;
    frame_speed = 8;
    snd_pitch = 1;
    se1 = rt::particle_emitter_create(g::se_system1);
    se2 = rt::particle_emitter_create(g::se_system1);
}

void bonedragon_rib_skull::on_step()
{
    if (g::monster_pause) return;
    ++frame;
    // Frames rise by one until the strike, so this value is met exactly once and the effects play
    // once. Doubling the count earlier could step over it.
    if (frame == strike) {
        create_sparkle_x(line_x(), line_y(), target_x, target_y, 16, laser_red, 3);
        create_lightning({.from = {line_x(), line_y()},
                          .to = {target_x, target_y},
                          .cycles = 3,
                          .duration = 2,
                          .colour = rt::c_white,
                          .segment = 28});
        rt::play_sound_at(snd_zap_attack_1_rib, x, y, {120, 450, 1}, {.priority = 30, .pitch = snd_pitch});
        if (pt::bonedragon_lightning)
            fx::burst(se2, fx::line(target_x - 2, target_y, target_x + 2, target_y + 1), pt::bonedragon_lightning, 30);
    }
    if (frame >= strike) {
        ++frame; // the strike runs twice as fast as the aim
        // The line is tested again on each step from the strike until the skull is gone, so
        // walking into it late also hurts.
        if (rt::Instance* h = combat::hero(); h && h->meets_line(line_x(), line_y(), target_x, target_y))
            combat::hurt_hero(*h);
    }
    // The aim holds each image for 16 frames, then every image lasts 4: frame 40 shows 2 + 8 / 4 =
    // 4.
    image = frame < 32 ? frame / 16 : 2 + (frame - 32) / 4;
    if (frame >= frame_speed * std::max(1, frame_count())) destroy();
}

void bonedragon_rib_skull::on_draw()
{
    const double dx = target_x - line_x(), dy = target_y - line_y();
    const double length = std::hypot(dx, dy);
    // The number of points grows with the frame until the strike: a 160 px line has one point per
    // frame. At 0 the loop is skipped, so the division by points is never by zero.
    const int points = static_cast<int>(rt::round(std::min(frame, strike) * length / 160));
    for (int k = 1; k <= points; ++k) {
        const double t = static_cast<double>(k) / points;
        // Every eighth point is measured from the target end. As points are added, its share t
        // shrinks, so these sprites close in on the target while the plain dots draw back toward
        // the skull.
        if (k % 8 == 0)
            rt::draw_sprite(spr_bonedragon_targetting_particle, 0, target_x - t * dx, target_y - t * dy);
        else
            rt::draw_point(line_x() + t * dx, line_y() + t * dy, laser_red);
    }
    draw_self();
}

void bonedragon_rib_skull::on_clean_up()
{
    rt::particle_emitter_destroy(se1);
    rt::particle_emitter_destroy(se2);
}

// ---- The trunk

bonedragon_body::bonedragon_body()
{
    sprite = spr_bonedragon_body;
    image_speed = 0;
}

void bonedragon_body::on_create()
{
    default_y = y;
    target_y = bone_dragon::head();
    floor_y = rt::world().room_height() - 33;
    y_mult_b = 0.4;
    visible = false;
}

// The trunk takes 0.4 of the head's offset, so an offset of 50 px moves it 20.
void bonedragon_body::on_step() { y = default_y + rt::round(y_mult_b * (followed_y(target_y, default_y) - default_y)); }

void bonedragon_body::on_draw()
{
    const rt::Look mirrored{.xscale = -1};
    // The legs use floor_y and not y, so they stay planted while the trunk rises and sinks. Each
    // picture is half of the body, drawn once mirrored and once plain.
    rt::draw_sprite(spr_bonedragon_leg, 0, x, floor_y, mirrored);
    rt::draw_sprite(spr_bonedragon_leg, 0, x, floor_y);
    rt::draw_sprite(spr_bonedragon_back2, 0, x, y, mirrored);
    rt::draw_sprite(spr_bonedragon_back2, 0, x + 1, y);
    rt::draw_sprite(sprite, 0, x, y, mirrored);
    rt::draw_sprite(sprite, 0, x, y);
}
