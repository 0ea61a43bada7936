/*
 * Gives the shared beast hero the werewolf's numbers, poses, swings and hit boxes, and ties its
 * claws to the Retribution. A landed swing hands its target to the werewolf_ult_control, if there
 * is one, which then keeps it as a mark. The Retribution lives on ult_bites: spend_bites takes
 * from it and clears ult_on when it runs out, and the control reads that flag to end itself.
 */
#include "heroes/werewolf/werewolf.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "heroes/werewolf/werewolf_ult.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include "effects/particles/player_types.hpp"

using combat::artifact;

MK_CLASS(werewolf, beast_hero)
MK_CLASS(ww_swing, beast_swing)
MK_CLASS(ww_dash_se, reptile_dash_se)

namespace {
const rt::Sprite spr_ww_idle0{"spr_ww_idle0"};
const rt::Sprite spr_ww_idle1{"spr_ww_idle1"};
const rt::Sprite spr_ww_idle2{"spr_ww_idle2"};
const rt::Sound snd_werewolf_wrath_attack{"snd_werewolf_wrath_attack"};
rt::Sound wrath_sound() { return snd_werewolf_wrath_attack; }

const beast_looks ww_looks{
    .stand = rt::Sprite{"spr_ww_stand"},
    .stand_up = rt::Sprite{"spr_ww_stand_up"},
    .stand_down = rt::Sprite{"spr_ww_stand_down"},
    .jump = rt::Sprite{"spr_ww_jump"},
    .jump_up = rt::Sprite{"spr_ww_jump_up"},
    .jump_down = rt::Sprite{"spr_ww_jump_down"},
    .walk = rt::Sprite{"spr_ww_walk"},
    .dash = rt::Sprite{"spr_ww_dash"},
    .attack = rt::Sprite{"spr_ww_attack"},
    .jump_attack = rt::Sprite{"spr_ww_jump_attack"},
    .charge = rt::Sprite{"spr_ww_charge"},
    .charge_dash = rt::Sprite{"spr_ww_charge_dash"},
    .charge_attack = rt::Sprite{"spr_ww_charge_attack"},
    .charge_release = rt::Sprite{"spr_ww_charge_release"},
};
} // namespace

werewolf::werewolf() { sprite = ww_looks.stand; }

void werewolf::on_create()
{
    beast_hero::on_create();
    // Set after the base has run, so these values win. With each artifact counting 1, the cooldown
    // is 24 plain, 18 with quicksilver, 32 with the tiger claw and 26 with both.
    attack_cd = static_cast<int>(24 - 6 * artifact(art::quicksilver) + 8 * artifact(art::tiger_claw));
    charge_damage_speed = static_cast<int>(9 - 2 * artifact(combat::quick_maul));
    tooth_up = 4 + 4 * artifact(combat::quick_teeth);
    ult_bites = 0;
    ult_bites_max = 300;
    ult_speed = 8;
}

void werewolf::on_room_start()
{
    beast_hero::on_room_start();
    // The control of the last room went with it, and its marks too.
    if (ult_on) rt::create<werewolf_ult_control>(x, y, player_effects_layer);
}

const beast_looks& werewolf::looks() const { return ww_looks; }

// Three frames of 6 steps open the idle, then a long second part runs on stand_timer instead of c,
// and a third part of 160 steps shows frames 0 to 15.
void werewolf::idle_pose(int c)
{
    if (c < 18) {
        sprite = spr_ww_idle0;
        image = c / 6;
    } else if (c < 738) {
        sprite = spr_ww_idle1;
        image = rt::div(stand_timer, idle_cycle_speed);
    } else {
        sprite = spr_ww_idle2;
        image = (c - 738) / 10;
        // The test is for one exact count, 897, so the function has to be called on that count for
        // the loop to close.
        if (c == 897) idle_timer = idle_start + 18; // the loop resumes with the second idle
    }
}

void werewolf::walk_pose()
{
    if (attacking) return;
    sprite = looks().walk;
    walking_timer += 2;
    // The timer gains 2 a step and a frame takes 5, so a frame lasts two or three steps. The wrap
    // leaves out the last frame: a sprite of 9 frames wraps at 40 and shows frames 0 to 7.
    const int wrap = std::max(1, (frames_of(sprite) - 1) * 5);
    if (walking_timer >= wrap) walking_timer = 0;
    image = rt::div(walking_timer, 5);
}

void werewolf::spend_bites(double n)
{
    ult_bites -= n;
    // The budget may end below zero, as when a cost of 12 meets 5 left; the Retribution ends all
    // the same.
    if (ult_bites <= 0) ult_on = false;
}

void werewolf::maul_tick_paid()
{
    if (ult_on) spend_bites(1);
}

void werewolf::beast_melee_landed(breakable& target)
{
    beast_hero::beast_melee_landed(target);
    werewolf_ult_control* control = rt::first<werewolf_ult_control>();
    if (!control) return;
    // A monster with 1 hp or less is worth a mark only if it is still alive and has armor left.
    const bool lasting = target.hp > 1 || (target.hp > 0 && target.armor > 0);
    const bool markable = !target.summoned || target.summoned_target;
    // The target has to be in target_temp before the call below, because mark_target reads it from
    // there.
    if (lasting && target.armor < 2 && markable) control->target_temp = &target;
    control->on_user(werewolf_ult_control::mark_target_op);
}

void werewolf::make_swing()
{
    if (auto* s = rt::create<ww_swing>(x, y, player_effects_layer)) {
        s->attack_dir = attack_charge_dir;
        s->attack_even = attack_even;
    }
}

void werewolf::make_dash_se()
{
    if (auto* se = rt::create<ww_dash_se>(x, y, player_effects_layer)) se->xscale = evade_side;
}

void ww_dash_se::on_create()
{
    reptile_dash_se::on_create();
    // Set after the base on_create, so the werewolf's class is the one that stays.
    beast = rt::Class::of<werewolf>();
}

const swing_row& ww_swing::row() const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const swing_row r{
        .wrath_sound = wrath_sound,
        .wrath_side = rt::Sprite{"spr_ww_attack_wrath_se1"},
        .wrath_diagonal = rt::Sprite{"spr_ww_attack_wrath_se2"},
        .plain_side = rt::Sprite{"spr_ww_attack_se1"},
        .plain_diagonal_first = rt::Sprite{"spr_ww_attack_se2"},
        .plain_diagonal_second = rt::Sprite{"spr_ww_attack_se3"},
        .burst = &pt::empower_burst_ww,
        .trail = &pt::empower_trail_ww,
        .burst_count = 16,
        .trail_count = 6,
        .burst_wiggle = 15,
        .burst_exact_angle = true,
        .side_speed = 1,
        .diagonal_speed = 1,
        .diagonal_rise = 1,
    };
    return r;
}

// Builds the box that does the damage: a charged_hitbox for an empowered swing, a melee_hitbox
// otherwise. Code 1 is the level swing, 4 the upper diagonal and 7 the lower one. The offsets are
// multiplied by the facing, so -7 becomes +7 when he looks left. Returns null when the box could
// not be created.
rt::Instance* ww_swing::make_hitbox()
{
    const double fx = f();
    const int c = code();
    if (empower) {
        // One long thin slash for every code, turned for the diagonals.
        const double ox[] = {0, -11, 1}, oy[] = {-12, -4, -18};
        const int i = c == 1 ? 0 : c == 4 ? 1 : 2;
        auto* box = rt::create<charged_hitbox>(x + ox[i] * fx, y + oy[i], layer());
        if (!box) return nullptr;
        box->xscale = 8.5 * fx;
        box->yscale = 1.5;
        if (c == 4) box->angle = fx > 0 ? 45 : 315;
        if (c == 7) box->angle = fx > 0 ? 315 : 45;
        box->damage = 3 + artifact(combat::fire_claws);
        box->status = 0;
        box->timers[0] = 4;
        return box;
    }
    const double ox[] = {0, -7, -7}, oy[] = {-16, -28, -2};
    const int i = c == 1 ? 0 : c == 4 ? 1 : 2;
    auto* box = rt::create<melee_hitbox>(x + ox[i] * fx, y + oy[i], layer());
    if (!box) return nullptr;
    box->xscale = 2 * fx;
    box->yscale = 2;
    // Every second swing hits harder: 1 and 1.5 plain, 2 and 2.5 with a tiger claw that counts 1.
    box->damage = 1 + artifact(art::tiger_claw) + (attack_even ? 0.5 : 0);
    box->status = 0;
    box->beast = rt::Class::of<werewolf>();
    box->timers[0] = static_cast<int>(4 + artifact(combat::long_claws));
    return box;
}
