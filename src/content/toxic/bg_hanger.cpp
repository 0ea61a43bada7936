/*
 * Runs a monster's four-state cycle, the bones it throws and the remains it leaves. act()
 * dispatches on state: wait() picks the next action, and the other three states hand back to idle
 * when their time is up. Throwing and biting are timed off state_counter and end by clearing
 * attack_cd, which count() refills. release() spawns the bones and gives them their speeds and
 * landing height, after which each moves and bursts on its own. When the hanger is destroyed it
 * frees the door under it before the base class finishes.
 */
#include "content/toxic/bg_hanger.hpp"

#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/door_pairs.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(bg_hanger, monster)
MK_CLASS(bg_hanger_shot, monster_projectile)
MK_CLASS(bg_hanger_corpse, rt::Instance)

namespace {
const rt::Sound snd_caco_attack{"snd_caco_attack"};
const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
const rt::Sound snd_enemy_sweep{"snd_enemy_sweep"};
const rt::Sprite spr_bg_hanger_idle{"spr_bg_hanger_idle"}, spr_bg_hanger_idle_w{"spr_bg_hanger_idle_w"};
const rt::Sprite spr_bg_hanger_idle_l{"spr_bg_hanger_idle_l"}, spr_bg_hanger_idle_lw{"spr_bg_hanger_idle_lw"};
const rt::Sprite spr_bg_hanger_throw{"spr_bg_hanger_throw"}, spr_bg_hanger_throw_w{"spr_bg_hanger_throw_w"};
const rt::Sprite spr_bg_hanger_throw_l{"spr_bg_hanger_throw_l"}, spr_bg_hanger_throw_lw{"spr_bg_hanger_throw_lw"};
const rt::Sprite spr_bg_hanger_turn{"spr_bg_hanger_turn"}, spr_bg_hanger_turn_w{"spr_bg_hanger_turn_w"};
const rt::Sprite spr_bg_hanger_bite{"spr_bg_hanger_bite"}, spr_bg_hanger_bite_w{"spr_bg_hanger_bite_w"};
const rt::Sprite spr_bg_hanger_shot{"spr_bg_hanger_shot"};
const rt::Sprite spr_bg_hanger_corpse{"spr_bg_hanger_corpse"};

constexpr int frame_steps = 5; // throwing and biting both play at 5 steps a frame

// Speeds of the three bones for a hanger facing right; release() mirrors h for the left side.
// Negative v is upward.
struct Volley {
    double h[3], v[3];
    double aim; // the particles' aim when facing right
};
// Level, above and below, by the sector of the hero's direction at the release.
constexpr Volley level{{5, 4, 4}, {-2, -1, 0}, 0};
constexpr Volley above{{3, 2, 4}, {-2, -3, -1}, 45};
constexpr Volley below{{3, 2, 4}, {3, 4, 2}, 315};
} // namespace

bg_hanger::bg_hanger() { sprite = spr_bg_hanger_idle; }

void bg_hanger::on_create()
{
    // The base runs first so that the values below stand over its own. attack_cd starts at its
    // maximum, which wait() reads as ready, so the first throw has no cooldown to sit out.
    monster::on_create();
    hp_max = hp = 8;
    attack_cd_max = attack_cd = 120;
    corpse = rt::Class::of<bg_hanger_corpse>();
    in_background = true;
    state = idle;
    elite_create();
}

// Counts up, not down: 0 means an attack has just ended, and attack_cd_max means the next throw is
// allowed.
void bg_hanger::count() { attack_cd = std::min(attack_cd + 1, attack_cd_max); }

void bg_hanger::set_look(rt::Sprite r, rt::Sprite rw, rt::Sprite l, rt::Sprite lw)
{
    sprite = side == right ? (wounded() ? rw : r) : (wounded() ? lw : l);
}

void bg_hanger::act()
{
    switch (state) {
    case idle: wait(); break;
    case throwing: throw_bones(); break;
    case biting: bite(); break;
    case turning_state: turn(); break;
    default: break;
    }
}

// The order sets the priority: bite on contact, then turn, then throw. A bite needs neither the
// cooldown nor the right facing.
void bg_hanger::wait()
{
    set_look(spr_bg_hanger_idle, spr_bg_hanger_idle_w, spr_bg_hanger_idle_l, spr_bg_hanger_idle_lw);
    // Four images of 24 steps each. The wrap also restarts the idle_cd delay below, so idle_cd
    // must stay under 96 or the hanger would never act.
    if (state_counter >= 96) state_counter = 0;
    image = state_counter / 24;
    if (state_counter < idle_cd) return;
    rt::Instance* h = combat::hero();
    if (!h) return;
    if (overlaps(*h) && !combat::facts(*h).invul) {
        enter(biting);
        return;
    }
    const double hx = h->x, hy = h->y;
    const double dir = rt::point_direction(x, y, hx, hy);
    // Straight up or down (90 or 270) counts as the right side only, so a hero directly above
    // cannot make it turn back and forth.
    if ((side == right && dir > 90 && dir < 270) || (side == left && (dir >= 270 || dir <= 90))) {
        enter(turning_state);
        return;
    }
    // The cone reaches 75 degrees either side of the facing. The wall check comes last, so it runs
    // only when the other tests pass.
    const bool in_cone = side == right ? (dir < 75 || dir > 285) : (dir > 105 && dir < 255);
    if (attack_cd >= attack_cd_max && on_screen_check_other(*this, 20, 0) && std::abs(hx - x) <= 320 &&
        std::abs(hy - y) <= 96 && in_cone && !combat::wall_on_line(x, y, hx, hy))
        enter(throwing);
}

void bg_hanger::throw_bones()
{
    // These steps are matched by equality, so each fires once per throw. The animation needs at
    // least 11 frames of 5 steps, or the state would end before step 55.
    constexpr int hiss = 25, growl = 50, release_step = 55;
    set_look(spr_bg_hanger_throw, spr_bg_hanger_throw_w, spr_bg_hanger_throw_l, spr_bg_hanger_throw_lw);
    // On the last step the division gives one past the final image, hence the clamp.
    image = std::min(state_counter / frame_steps, frame_count() - 1);
    if (state_counter == hiss) rt::play_sound_on(monster_emitter, snd_caco_attack, {.priority = 50});
    if (state_counter == growl) rt::play_sound_on(monster_emitter, snd_imp_fireball, {.priority = 50});
    if (state_counter == release_step) release();
    if (state_counter >= frame_count() * frame_steps) {
        enter(idle);
        attack_cd = 0;
    }
}

void bg_hanger::release()
{
    rt::Instance* h = combat::hero();
    // With no hero left at the release, the bones still fly: a level volley with the hanger's own
    // y as landing height.
    double dir = 0, feet = y;
    if (h) {
        dir = rt::point_direction(x, y, h->x, h->y);
        feet = h->box().bottom;
    }
    // Adding 30 centres the sectors on multiples of 60 degrees. A direction of 45 gives 75 / 60 =
    // 1, above; 350 gives 6, which falls through to level, as do 0 and 3.
    const int sector = static_cast<int>((dir + 30) / 60);
    const Volley& v = (sector == 1 || sector == 2) ? above : (sector == 4 || sector == 5) ? below : level;
    const double s = side_sign();
    for (int i = 0; i < 3; ++i)
        rt::create<bg_hanger_shot>(x, y, monster_effects_layer, [&](bg_hanger_shot& b) {
            b.h_move = v.h[i] * s;
            b.v_move = v.v[i];
            // Fixed at the release, so a hero who jumps or drops later does not change where the
            // bone may land.
            b.destination = feet;
            b.xscale = s;
        });
    // Mirrors the aim about the vertical: 45 becomes 135.
    const double aim = s > 0 ? v.aim : 180 - v.aim;
    // The bite uses the same particle type with a full circle, so the direction must be set again
    // before each burst.
    pt::bg_hanger_bone->set_direction(aim - 40, aim + 40);
    fx::burst(blood, fx::rectangle(x - 1, y + 3, x + 1, y + 5), pt::bg_hanger_bone, 16);
}

void bg_hanger::bite()
{
    constexpr int snap = 10;
    sprite = wounded() ? spr_bg_hanger_bite_w : spr_bg_hanger_bite;
    image = std::min(state_counter / frame_steps, frame_count() - 1);
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_sweep, {.priority = 10});
    // The hitbox appears 10 steps in, whether or not the hero is still there, which gives him that
    // long to back off.
    if (state_counter == snap) {
        pt::bg_hanger_bone->set_direction(0, 360);
        fx::burst(blood, fx::rectangle(x - 2, y - 2, x + 2, y + 2), {{pt::bg_hanger_bone, 8}, {pt::blood3, 20}});
        rt::create<monster_hitbox>(x - 8, y - 12, monster_effects_layer, [](monster_hitbox& b) { b.yscale = 2; });
    }
    if (state_counter >= frame_count() * frame_steps) {
        enter(idle);
        attack_cd = 0;
    }
}

void bg_hanger::turn()
{
    sprite = wounded() ? spr_bg_hanger_turn_w : spr_bg_hanger_turn;
    // With turning_speed 16, a turn from the right shows image 1 for steps 0 to 7, then image 0.
    // side flips only at the end, since an earlier flip would swap the two images midway.
    const int from = side == right ? 1 : 0;
    image = state_counter < turning_speed / 2 ? from : 1 - from;
    if (state_counter >= turning_speed) {
        enter(idle);
        side = side == right ? left : right;
    }
}

// The door it hung over is free: a shown door opens on its hinges, a hidden one is simply usable.
void bg_hanger::on_destroy()
{
    if (rt::Instance* door = world::door_under(*this)) {
        if (door->visible)
            door->on_user(exit_door::open_op);
        else
            door->on_timer(exit_door::opened);
    }
    monster::on_destroy();
}

// ---- The bone

bg_hanger_shot::bg_hanger_shot() { sprite = spr_bg_hanger_shot; }

// The contact handlers only set a flag or a timer; on_step() does the bursting, so there is one
// place where effects and destruction happen.
void bg_hanger_shot::setup(rt::ClassSetup& c)
{
    c.collides<&bg_hanger_shot::touch_wall>();
    c.collides<&bg_hanger_shot::touch_hero>();
}

void bg_hanger_shot::on_create()
{
    // on_step() moves these and copies them to x and y, so they must start at the spawn point.
    float_x = x;
    float_y = y;
    se = rt::particle_emitter_create(g::se_system1);
}

void bg_hanger_shot::on_step()
{
    if (g::monster_pause) return;
    fx::burst(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::bg_hanger_trail, 1);
    if (v_move < 4) v_move += v_gravity;
    // Lands only while falling and once the next position reaches destination, so platforms higher
    // than the hero's feet are passed through.
    if (v_move > 0 && destination <= y + v_move &&
        rt::collision_rectangle<platform>(x - 4, y - 4 + v_move, x + 3, y + 3 + v_move)) {
        y = float_y = y + v_move;
        explode = true;
    }
    if (explode) {
        fx::burst(se, fx::rectangle(x - 2, y - 2, x + 2, y + 2),
                  {{pt::boneshard_big, 2}, {pt::boneshard_small, 12}, {pt::blood3, 20}});
        destroy();
        return;
    }
    float_x += h_move;
    float_y += v_move;
    x = float_x;
    y = float_y;
    frame += 1;
    image = frame / 8;
    // An upper bound on the life of a bone that meets nothing.
    if (frame >= 1200) destroy();
}

void bg_hanger_shot::touch_wall(wall&) { explode = true; }

void bg_hanger_shot::touch_hero(player& hero)
{
    // The timer is not restarted while it runs; otherwise a lasting overlap could keep putting the
    // burst off. An invulnerable hero does not set it off.
    if (!hero.invul && timers[touched] <= 0) timers[touched] = 2;
}

void bg_hanger_shot::on_timer(int n)
{
    if (n == touched) explode = true;
    monster_projectile::on_timer(n);
}

void bg_hanger_shot::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The remains

bg_hanger_corpse::bg_hanger_corpse() { sprite = spr_bg_hanger_corpse; }

void bg_hanger_corpse::on_create()
{
    // Lifts the remains so that their bottom edge sits at the old y: with y 100 and bottom 112, y
    // becomes 88. The stain and the gibs use the new y, so this comes first.
    y -= box().bottom - y;
    gib_piece::stain(sprite, 0, x, y);
    struct Gib {
        double ox, oy, h, v;
    };
    auto r = [](double a, double b) { return rt::random_range(a, b); };
    auto whole = [](double a, double b) { return static_cast<double>(rt::irandom_range(a, b)); };
    // One piece flies up and left, one up and right, one either way, and the last rises fastest,
    // at 4 to 6 a step from the centre.
    const Gib gibs[] = {
        {-whole(0, 4), -whole(0, 4), -1 - r(0, 2), -1 - r(0, 2)},
        {whole(0, 4), -whole(0, 4), 1 + r(0, 2), -2 - r(0, 2)},
        {-whole(0, 4), whole(0, 4), 3 - r(0, 6), -2 + r(0, 3)},
        {0, 0, -2 + r(0, 4), -4 - r(0, 2)},
    };
    for (const Gib& g : gibs)
        rt::create<meat_gib>(x + g.ox, y + g.oy, layer(), [&](meat_gib& m) {
            m.h_move = g.h;
            m.v_move = g.v;
        });
    // Only the stain and the gibs remain; the corpse never outlives its own creation.
    destroy();
}
