/*
 * Runs a hovering caster that alternates between drifting near the hero and two timed spells, a
 * bomb and a snare. hover() moves it, remembers where the hero last stood, and chooses a spell
 * once its cooldown is full. The two cast methods then work from the stored target and fire their
 * effects at fixed values of state_counter. A spell ends by returning to hovering with its
 * cooldown set back by a random amount, and a refused spell lowers its cooldown a little so that
 * it is tried again soon.
 */
#include "monsters/heretic/heretic.hpp"

#include "combat/elite_effects.hpp"
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "effects/lightning.hpp"
#include "effects/sparkle.hpp"
#include "effects/zaps.hpp"
#include "monsters/heretic/heretic_shots.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(heretic, monster)
MK_CLASS(heretic_appear0, monster_appear)

namespace {
const rt::Sprite spr_heretic_hover{"spr_heretic_hover"}, spr_heretic_hover_w{"spr_heretic_hover_w"};
const rt::Sprite spr_heretic_hover34{"spr_heretic_hover34"}, spr_heretic_hover34_w{"spr_heretic_hover34_w"};
const rt::Sprite spr_heretic_cast{"spr_heretic_cast"}, spr_heretic_cast_w{"spr_heretic_cast_w"};
const rt::Sprite spr_heretic_cast34{"spr_heretic_cast34"}, spr_heretic_cast34_w{"spr_heretic_cast34_w"};
constexpr rt::Colour hex_red = rt::palette_colours[rt::ega::light_red];
constexpr rt::Colour hex_white = rt::palette_colours[rt::ega::white];
} // namespace

heretic::heretic() { sprite = spr_heretic_hover; }

void heretic::on_create()
{
    monster::on_create();
    float_ = true;
    corpse = rt::Class::of<human_corpse>();
    corpse_palette = 6;
    hp_max = hp = 5;
    idle_min = 30;
    attack_cd_max = 300;
    // The start value lies between 150 and 300, so the first bomb is ready after 0 to 150 counts;
    // the first snare needs 30.
    attack_cd = 150 + rt::irandom(150);
    trap_cd_max = 450, trap_cd = 420;
    trap_x = trap_y = 0;
    traps_max = 10, traps_min = 3;
    attack_x = attack_y = 0;
    attack_speed = 6, attack2_speed = 4;
    a_dir = 0;
    attacks = 0;
    state = hovering;
    x_speed = 0.5;
    rt::Instance* h = combat::hero();
    x_dir = h && x < h->x ? -1 : 1; // it sets off away from the hero
    dir_change_max = dir_change = 120;
    y_speed_max = 0.2;
    y_float_cd = 0;
    looks = {};
    looks[hovering] = {spr_heretic_hover, spr_heretic_hover_w, spr_heretic_hover34, spr_heretic_hover34_w};
    looks[bomb_casting] = {spr_heretic_cast, spr_heretic_cast_w, spr_heretic_cast34, spr_heretic_cast34_w};
    looks[snare_casting] = looks[bomb_casting];
    elite_create();
}

// True for directions within 30 degrees of straight up or down. The bounds are excluded: 60 gives
// the three-quarter view, 61 the front.
bool heretic::front_view(double direction)
{
    return (direction > 60 && direction < 120) || (direction > 240 && direction < 300);
}

void heretic::show(int st, double direction)
{
    const int view = front_view(direction) ? front : three_quarter;
    // Whole and wounded looks are neighbours in Look, so adding 1 picks the wounded one. With
    // hp_max at 5, the wounded look starts at 2 hit points.
    sprite = looks[static_cast<std::size_t>(st)][static_cast<std::size_t>(view + (hp <= hp_max / 2 ? 1 : 0))];
}

void heretic::count()
{
    // A hit brings both spells closer, the bomb by 60 extra counts and the snare by 30 when hit is
    // 1.
    attack_cd = std::min(attack_cd + 1 + 60 * hit, attack_cd_max);
    trap_cd = std::min(trap_cd + 1 + 30 * hit, 450.0);
    dir_change = std::min(dir_change + 1, 120);
}

void heretic::act()
{
    switch (state) {
    case hovering: hover(); break;
    case bomb_casting: cast_bomb(); break;
    case snare_casting: cast_snare(); break;
    default: break;
    }
}

void heretic::hover()
{
    rt::Instance* h = combat::hero();
    if (!h) return;
    const double to_hero = rt::point_direction(x, y, h->x, h->y);
    show(hovering, to_hero);
    // Only the three-quarter view is mirrored; the front view keeps a scale of 1.
    xscale = !front_view(to_hero) && x > h->x ? -1 : 1;
    drift();
    enemy_image_index_cycle(80);
    const bool grounded = combat::facts(*h).grounded > 0;
    // Kept up to date while the hero stands, because cast_snare() falls back on this spot when no
    // floor cell is free.
    if (grounded) trap_x = h->x, trap_y = h->box().bottom;
    if (state_counter <= idle_min || !on_screen_check_other(*this, 24, 16)) return;
    // The snare is tried before the bomb. With traps_max snares in view it is put off by 60
    // counts, and the bomb gets its chance in this same step.
    if (trap_cd >= trap_cd_max) {
        if (objects_on_screen<heretic_trap>() < traps_max) return enter(snare_casting);
        trap_cd -= 60;
    }
    if (attack_cd < attack_cd_max) return;
    // An airborne hero puts the bomb off by 10 counts rather than cancelling it.
    if (!grounded) {
        attack_cd -= 10;
        return;
    }
    // The target lies 54 to 96 px to a random side of the hero, so the bomb does not land right on
    // him.
    const double sx = h->x + rt::choose({-1.0, 1.0}) * rt::irandom_range(54, 96);
    if (bomb_spot(sx, h->y) && sx > g::view_l && sx < g::view_r && rt::point_distance(x, y, sx, h->y) < 300) {
        attack_x = sx;
        attack_y = h->y - 36 - rt::irandom(8);
        a_dir = rt::point_direction(x, y, attack_x, attack_y);
        enter(bomb_casting);
    } else {
        attack_cd -= 15;
    }
}

// Relies on hover() having returned already when there is no hero; the pointer is not tested again
// here.
void heretic::drift()
{
    rt::Instance* h = combat::hero();
    // With hp_max at 5, 3 hit points give a factor of 2 and 1 hit point gives 3, so the speed of
    // 0.5 becomes 1 and 1.5 px a step. The inner minimum keeps the factor from dropping below 1.
    double m = 1 + (hp_max - std::min(hp, hp_max)) / 2;
    if (hit) m *= 2;
    float_x += x_dir * x_speed * m;
    const rt::Box b = box();
    if (rt::Instance* w = rt::collision_rectangle<wall>(b.left - 4, y - 4, b.right + 3, y + 4)) {
        x_dir = w->box().left < b.left ? 1 : -1;
        // Restarting the count holds off the turns by distance below for 120 counts, so they
        // cannot send it straight back into the wall.
        dir_change = 0;
    }
    const double dx = std::abs(x - h->x);
    // Reads x_dir afresh at each call. If the random turn beyond 180 px has just happened, the
    // sure turn beyond 280 px sees the new direction and does not undo it.
    auto away = [&] { return rt::sign(x - h->x) == x_dir; };
    if (dir_change >= dir_change_max) {
        if (dx > 180 && away() && rt::irandom(60) == 60) x_dir = -x_dir;
        if (dx > 280 && away()) x_dir = -x_dir;
        if (dx < 80 && rt::irandom(120) == 120) x_dir = -x_dir;
    }
    // It keeps 32 px above the hero, sinks toward him from afar, and otherwise settles back to its own height.
    if (h->y - 32 <= y && !combat::wall_meets(*this, x, y - 1)) {
        y_float_cd = 30;
        float_y -= y_speed_max;
    } else if (dx > 120 && y < h->y - 60 && !combat::wall_meets(*this, x, y + 1)) {
        y_float_cd = 30;
        float_y += y_speed_max;
    } else if (y != ystart && !combat::wall_meets(*this, x, y + rt::sign(ystart - y))) {
        // Settling waits until 30 steps have passed without rising or sinking, then moves 0.02 px
        // a step, a tenth of the other vertical speed.
        if (y_float_cd == 0)
            float_y += 0.02 * rt::sign(ystart - float_y);
        else
            y_float_cd -= 1;
    }
    // The fractions stay in float_x and float_y; adding 0.2 to an already rounded place would
    // never move it.
    x = rt::round(float_x);
    y = rt::round(float_y);
}

bool heretic::bomb_spot(double sx, double hero_y) const
{
    return !rt::collision_rectangle<wall>(sx - 8, hero_y - 40, sx + 8, hero_y);
}

void heretic::cast_bomb()
{
    constexpr int charge = 24, release = 54, chain_from = 12;
    const bool front_on = front_view(a_dir);
    show(bomb_casting, a_dir);
    xscale = x < attack_x ? 1 : -1;
    const double f = facing();
    // The cast lasts as long as its pictures, 6 steps for each image after the first. The fireball
    // leaves at step 54, so the sprite needs at least 10 images for the cast to reach it.
    const int length = (frame_count() - 1) * attack_speed;
    enemy_image_index(0, length, 0, frame_count() - 1);
    if (state_counter == charge) {
        const double d = depth() + 5;
        if (front_on) {
            rt::play_sound_on(monster_emitter, snd_zap_attack_2);
            for (auto [sx, sy] :
                 {std::pair{x - 120, y - 8}, {x + 120, y - 8}, {x - 80, y - 64}, {x + 80, y - 64}, {x, y - 120}})
                create_sparkle(sx, sy, x, y - 6, 20, hex_red, d);
        } else {
            for (auto [sx, sy] :
                 {std::pair{x - 160 * f, y - 16}, {x - 100 * f, y - 48}, {x - 48 * f, y - 96}, {x + 48 * f, y - 96}})
                create_sparkle(sx, sy, x, y - 6, 20, hex_red, d);
        }
    }
    if (state_counter == release) {
        rt::play_sound_on(monster_emitter, snd_zap_attack_1);
        if (auto* b = rt::create<heretic_fireball>(front_on ? x : x + 12 * f, y + 6, monster_effects_layer)) {
            // Setting the destination after creation is early enough, because the bomb reads it
            // when its wake timer fires.
            b->dest_x = attack_x;
            b->dest_y = attack_y;
        }
    }
    if (state_counter < length) return;
    rt::Instance* h = combat::hero();
    // At half its hit points or less, each finished throw has an even chance of another, up to two
    // more. The counter goes back to 12, before the charge at 24, so sparkles and fireball both
    // come again.
    if (h && hp <= hp_max * 0.5 && rt::irandom(1) == 0 && attacks < 2) {
        const double sx = h->x + rt::choose({-1.0, 1.0}) * rt::irandom_range(60, 96);
        if (bomb_spot(sx, h->y)) {
            attack_x = sx;
            attack_y = h->y - 36 - rt::irandom(8);
            attacks += 1;
            state_counter = chain_from;
            return;
        }
    }
    enter(hovering);
    attack_cd = rt::irandom(attack_cd_max * 0.5);
    // Leaves at least 60 counts between a bomb and the next snare.
    trap_cd = std::min(trap_cd, 390.0);
    attacks = 0;
}

// Gathers the free cells of a 16 px grid inside the view and picks one at random. A cell needs
// floor at its top edge, no wall just above and no snare there already. When there is none, cx and
// cy are left as they were, which cast_snare() depends on.
bool heretic::snare_cell(double& cx, double& cy) const
{
    const rt::View& v = rt::view();
    // Rounds up to the next grid line inside the view: a view at x = 100 gives 112, so the first
    // column tested is centred on 136.
    const double gx = 16 * (rt::div(v.x, 16) + 1), gy = 16 * (rt::div(v.y, 16) + 1);
    std::vector<std::pair<double, double>> cells;
    for (double c = gx + 16; c < gx + 352; c += 16)
        for (double r = gy + 32; r < gy + 200; r += 16) {
            const double px = c + 8;
            if (combat::wall_at(px, r - 1) || rt::collision_point<heretic_trap>(px, r)) continue;
            if (rt::collision_point<wall_stable>(px, r) || rt::collision_point<platform_stable>(px, r))
                cells.emplace_back(px, r);
        }
    if (cells.empty()) return false;
    // The upper bound is the last index, since irandom() can return its bound.
    const auto& pick = cells[static_cast<std::size_t>(rt::irandom(static_cast<double>(cells.size()) - 1))];
    cx = pick.first, cy = pick.second;
    return true;
}

void heretic::cast_snare()
{
    constexpr int choose_cell = 1, summon = 20, release = 36;
    if (state_counter == choose_cell) {
        snare_cell(trap_x, trap_y); // with no free cell, the hero's last floor spot stays the target
        a_dir = rt::point_direction(x, y, trap_x, trap_y);
    }
    const bool front_on = front_view(a_dir);
    show(snare_casting, a_dir);
    xscale = x < trap_x ? 1 : -1;
    const double f = facing();
    const int length = (frame_count() - 1) * attack2_speed;
    enemy_image_index(0, length, 0, frame_count() - 1);
    if (state_counter == summon) {
        rt::play_sound_on(monster_emitter, snd_zap_attack_3);
        // The bolts start 32 px above the view, so their upper ends are out of sight, and meet at
        // the caster.
        const double top = rt::view().y - 32, d = depth() + 5;
        const double a = front_on ? x - 96 : x - 108 * f, b = front_on ? x + 96 : x + 48 * f;
        const double c = front_on ? x : x - 48 * f;
        bolt arc{.from = {a, top},
                 .to = {x, y - 6},
                 .cycles = 4,
                 .duration = 4,
                 .colour = hex_red,
                 .segment = 24,
                 .depth = d};
        create_lightning(arc);
        arc.from.x = b;
        create_lightning(arc);
        arc.from.x = c, arc.colour = hex_white;
        create_lightning(arc);
    }
    if (state_counter == release) {
        rt::play_sound_on(monster_emitter, snd_zap_attack_1);
        const double hand = front_on ? x : x + 12 * f;
        bolt arc{.from = {hand, y + 6},
                 .to = {trap_x, trap_y},
                 .cycles = 2,
                 .duration = 4,
                 .colour = hex_red,
                 .segment = 32,
                 .depth = depth() + 5};
        create_lightning(arc);
        arc.colour = hex_white, arc.depth = depth() + 6;
        create_lightning(arc);
        rt::create<heretic_trap>(trap_x, trap_y, monster_effects_layer);
    }
    if (state_counter < length) return;
    // Starts the cast over, with a new cell at step 1, until traps_min snares are in view. From an
    // empty view that takes three rounds; with three or more already there, one.
    state_counter = 0;
    if (objects_on_screen<heretic_trap>() >= traps_min) {
        enter(hovering);
        trap_cd = rt::irandom(225);
    }
}
