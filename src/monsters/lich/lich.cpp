/*
 * Runs a caster as a state machine: count() raises the readiness counts and act() runs the handler
 * of the current state. Standing and walking both go through decide(), which tries a cast, a heal,
 * a blink and a turn in that order and enters the first that applies. It leaves heal_target, or
 * tp_x and tp_y, for the state that will use them. Casting, healing and blinking are timed by
 * state_counter, take effect at a fixed step and return to standing.
 */
#include "monsters/lich/lich.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(lich, monster)
MK_CLASS(lich_tp, monster_teleport)
MK_CLASS(lich_appear0, monster_appear)
MK_CLASS(lich_appear1, monster_appear)

namespace {
const rt::Sprite spr_lich_idle{"spr_lich_idle"}, spr_lich_idle_w{"spr_lich_idle_w"};
const rt::Sprite spr_lich_walk{"spr_lich_walk"}, spr_lich_walk_w{"spr_lich_walk_w"};
const rt::Sprite spr_lich_turn{"spr_lich_turn"}, spr_lich_turn_w{"spr_lich_turn_w"};
const rt::Sprite spr_lich_cast{"spr_lich_cast"}, spr_lich_cast_w{"spr_lich_cast_w"};
const rt::Sprite spr_lich_heal{"spr_lich_heal"}, spr_lich_heal_w{"spr_lich_heal_w"};
const rt::Sprite spr_lich_teleport{"spr_lich_teleport"}, spr_lich_teleport_w{"spr_lich_teleport_w"};
const rt::Sprite spr_lich_appear1{"spr_lich_appear1"};
constexpr std::size_t points_max = 29;
const rt::Sound punch_sound{"snd_zombie_punch"};
} // namespace

lich::lich() { sprite = spr_lich_idle; }

// The counts start part full, so a plain lich can cast within 60 steps, heal within 60 and blink
// within 120, and liches made together fall out of step. elite_type is tested only after
// elite_create(), and the plain values are in place before that call.
void lich::on_create()
{
    monster::on_create();
    hp_max = hp = 4;
    corpse = rt::Class::of<lich_corpse>();
    corpse_palette = 0;
    x_speed = 0.25;
    turning_rate = 6;
    state = standing;
    attack_mod = 92;
    attack_cd_max = 180;
    attack_cd = 180 - rt::irandom(60);
    heal_cd_max = 120;
    heal_cd = 60 + rt::irandom(60);
    heal_target = {};
    heal_amount = 0;
    tp_cd_max = 360;
    tp_cd = 360 - rt::irandom(120);
    tp_speed = 4;
    tp_x = tp_y = 0;
    // A pair's position is its state number: healing is state 6 and uses the seventh pair. The
    // empty pairs only hold places, so removing one would shift the sprites of the states after
    // it.
    sprite_array = {{spr_lich_idle, spr_lich_idle_w},
                    {spr_lich_walk, spr_lich_walk_w},
                    {spr_lich_turn, spr_lich_turn_w},
                    {},
                    {},
                    {spr_lich_cast, spr_lich_cast_w},
                    {spr_lich_heal, spr_lich_heal_w},
                    {},
                    {},
                    {spr_lich_teleport, spr_lich_teleport_w}};
    elite_create();
    if (elite_type == elite::armour) heal_cd_max = 30; // an armoured lich mends its shielded allies quickly
}

// A step under a hit adds 31 to the cast count and 41 to the blink count, so a struck lich soon
// answers or leaves. The heal count gains 1 either way.
void lich::count()
{
    // Not clipped: a hit may carry a count past its limit.
    if (attack_cd < attack_cd_max) attack_cd += 1 + 30 * hit;
    if (heal_cd < heal_cd_max) heal_cd += 1;
    if (tp_cd < tp_cd_max) tp_cd += 1 + 40 * hit;
}

void lich::act()
{
    switch (state) {
    case standing: stand(); break;
    case walking: walk(); break;
    case turning:
        enemy_image_index(0, turning_rate + 1, 0, frame_count() - 1);
        enemy_turn(heal_target ? healing : standing);
        break;
    case casting: cast(); break;
    case healing: heal(); break;
    case teleporting: teleport(); break;
    default: break;
    }
}

void lich::walk()
{
    // Taken before decide() moves the animation on. The body shifts only while image 3 shows, 0.25
    // px a step, so the walk is a series of short drags.
    const int shown = static_cast<int>(image);
    enemy_turn_check(false);
    if (state == turning) { // a wall, a ledge or a hit from behind: it stops rather than turn
        enter(standing);
        tp_cd += 60;
        return;
    }
    if (shown == 3) {
        float_x += x_speed * facing();
        x = rt::round(float_x);
    }
    rt::Instance* h = combat::hero();
    if (state_counter > 120 && h && std::abs(h->x - x) < 280) return enter(standing);
    decide();
}

void lich::stand()
{
    if (decide()) return;
    rt::Instance* h = combat::hero();
    if (!h || !facing_player_check() || state_counter <= 30 || std::abs(h->x - x) <= 270) return;
    // The hero is far: it walks to him unless a wall or a drop lies just ahead.
    const rt::Box b = box();
    const double f = facing(), lead = f > 0 ? b.right - 1 : b.left;
    if (combat::wall_at(lead + 2 * f, y) ||
        (!combat::wall_at(lead, b.bottom + 1) && !combat::platform_at(lead, b.bottom + 1)))
        tp_cd += 30;
    else
        enter(walking);
}

bool lich::decide()
{
    enemy_image_index_cycle(60);
    rt::Instance* h = combat::hero();
    if (!h) return false;
    const double ahead = facing() * (h->x - x);
    // The draw includes both 0 and 100, so with attack_mod at 92 it passes on 93 to 100, 8 values
    // of 101. A ready lich with the hero in its sights therefore still waits about 13 steps on
    // average.
    if (attack_cd >= attack_cd_max && ahead > 24 && ahead < 360 && h->y <= y + 24 && h->y > y - 32 &&
        !combat::wall_on_line(x, y, h->x, h->y) && rt::irandom(100) > attack_mod) {
        enter(casting);
        return true;
    }
    if (heal_cd >= heal_cd_max) {
        if (monster* t = heal_choice(360, false)) {
            heal_target = t;
            enter(facing() * (t->x - x) > 0 ? healing : turning);
            return true;
        }
        // With nobody to mend, the next search comes 30 steps later instead of on the next step.
        heal_cd -= 30;
    }
    if (tp_cd >= tp_cd_max) {
        const auto points = teleport_points();
        if (!points.empty()) {
            const auto& p = points[static_cast<std::size_t>(rt::irandom(static_cast<double>(points.size()) - 1))];
            tp_x = p.first;
            // The point is a floor height but tp_y places the origin: with feet 20 px below the
            // origin, a floor at 300 gives 280.
            tp_y = p.second - (feet() - y);
            enter(teleporting);
            tp_cd = rt::irandom(60);
            return true;
        }
        tp_cd -= 30;
    }
    if (!facing_player_check() && state_counter > 30) {
        enter(turning);
        return true;
    }
    return false;
}

monster* lich::heal_choice(double radius, bool small_and_summoned_too)
{
    monster* best = nullptr;
    double most = 0;
    rt::each<monster>([&](monster& m) {
        if (&m == this || (!small_and_summoned_too && (m.small || m.summoned))) return;
        const double missing = m.hp_max - m.hp;
        if (missing <= 0 || rt::point_distance(x, y, m.x, m.y) > radius || combat::wall_on_line(x, y, m.x, m.y)) return;
        if (missing > most) best = &m, most = missing; // between equals the first met stays
    });
    heal_amount = most;
    return best;
}

// The grid is centred on the lich's own x and feet and is scanned column by column from the left.
// Reaching points_max ends the scan at once, so where spots are plentiful the columns on the right
// are never looked at.
std::vector<std::pair<double, double>> lich::teleport_points() const
{
    std::vector<std::pair<double, double>> points;
    rt::Instance* h = combat::hero();
    if (!h) return points;
    const rt::View& v = rt::view();
    auto floor_at = [](double px, double py) {
        return combat::wall_at(px, py) || rt::collision_point<platform_stable>(px, py);
    };
    for (int i = -14; i <= 14; ++i)
        for (int j = -9; j <= 9; ++j) {
            if (points.size() >= points_max) return points;
            const double px = x + 16 * i, py = feet() + 16 * j;
            const double to_hero = rt::point_distance(px, py, h->x, h->y);
            if (rt::point_distance(px, py, x, y) <= 60 || py <= v.y || py >= v.y + 216 || to_hero <= 100 ||
                to_hero >= 320)
                continue;
            if (!floor_at(px - 10, py) || !floor_at(px + 10, py)) continue;
            if (rt::collision_rectangle<wall>(px - 10, py - 40, px + 9, py - 1)) continue;
            if (combat::wall_on_line(x, y, px, py - 1) || rt::collision_point<breakable>(px, py)) continue;
            if (place_meeting<hazard>(px, py)) continue;
            points.emplace_back(px, py);
        }
    return points;
}

void lich::cast()
{
    constexpr int sound = 1, release = 56;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, snd_lich_cast);
    image = state_counter / 4;
    if (state_counter == release) {
        rt::play_sound_on(monster_emitter, snd_lich_impact);
        spawn_ahead<lich_fireball>(24, 2);
    }
    if (state_counter >= frame_count() * 4) {
        attack_cd = rt::irandom(attack_cd_max * 0.5);
        tp_cd = tp_cd_max * 0.5;
        enter(standing);
    }
}

void lich::heal()
{
    constexpr int sound = 1, moment = 36, done = 75;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, punch_sound);
    enemy_image_index(0, moment, 0, 12);
    enemy_image_index(moment + 1, 6, 13, 14);
    enemy_image_index(moment + 7, done - moment - 7, 10, 0);
    // The target picked earlier may be gone or out of reach by now. Then a new one is sought
    // within 320 px, this time with small and summoned monsters allowed. If none is found, the
    // counter jumps from 36 to 45 and the gesture ends 9 steps early.
    if (state_counter == moment) {
        monster* t = heal_target.get();
        if (!t || rt::point_distance(x, y, t->x, t->y) > 320) t = heal_choice(320, true);
        heal_target = t;
        if (!t) {
            state_counter += 9;
        } else if (auto* m = rt::create<monster_heal>(x, y, monster_effects_layer)) {
            m->target = t;
        }
    }
    if (state_counter >= done) {
        enter(standing);
        heal_target = {};
        heal_amount = 0;
        heal_cd = 0;
    }
}

// The strip runs backward for 24 steps, then forward at the new place. With 6 images of 4 steps,
// step 1 shows image 5 and step 24 image 0; step 25 gives 25 / 4 = 6, which wraps to image 0, and
// step 47 shows image 5.
void lich::teleport()
{
    constexpr int gone = 24, back = 47;
    if (state_counter >= 1 && state_counter <= gone)
        image = (frame_count() - 1) - (state_counter - 1) / tp_speed;
    else if (state_counter > gone)
        image = (state_counter / tp_speed) % frame_count();
    if (state_counter == gone && hp > 0) teleport_through<lich_tp>(tp_x, tp_y); // a dying one stays and falls
    if (state_counter >= back) {
        enter(standing);
        tp_x = tp_y = 0;
    }
}

// ---- the teleport and the markers

lich_tp::lich_tp() { sprite = spr_lich_teleport; }

// The fields are set before the base on_create runs, so they are already in place for it.
void lich_tp::on_create()
{
    teleport_sound = rt::Sound{"snd_fiend_teleport"};
    tp_frames = 6;
    tp_particle = pt::lich_tp_particle;
    monster_teleport::on_create();
}

lich_appear1::lich_appear1() { sprite = spr_lich_appear1; }

void lich_appear1::on_draw()
{
    if (!visible) return;
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale,
                     .yscale = yscale,
                     .palette = elite_type > 0 ? rt::PaletteRow{spr_elite_palette, elite_type} : rt::PaletteRow{}});
}
